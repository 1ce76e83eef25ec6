// SPDX-License-Identifier: GPL-3.0-or-later
// Overrides of the video encoder's settings, for tests and benchmarks. The
// defaults (all zero or empty) give the settings the program ships with.
#pragma once

#include <string>

namespace tarnquill {

struct encoder_tuning {
    // GOP limit (0: the default). A small value gives a small frame_num range
    // in the stream headers.
    int keyint = 0;
    // Entropy coder: -1 the default, 0 CAVLC, 1 CABAC.
    int cabac = -1;
    // libx264 CRF (0: the mode's own setting).
    double crf = 0;
    // Key pictures: a fixed quantiser instead of CRF (0: none), another
    // preset (empty: the default), x264 options added after the fixed ones,
    // refinement pictures (-1: the default), slices (0: the default).
    int qp = 0;
    std::string preset;
    std::string x264_params;
    int refinement_pictures = -1;
    int slices = 0;
    // A moving photo's pictures: x264 options in place of the shipped ones
    // for them (empty: the shipped), another preset and another CRF (0: the
    // shipped).
    std::string move_params, move_preset;
    double move_crf = 0;
    // A moving photo's anchors' spacing, in frames (0: the shipped).
    int move_spacing = 0;
};

}  // namespace tarnquill
