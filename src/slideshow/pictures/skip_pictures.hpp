// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures in which every macroblock is skipped, written without the
// encoder. A skipped P picture repeats its reference picture exactly, so a
// still photo needs the encoder only once: its key picture, then these, a
// few bytes each. A skipped B picture predicted from two reference
// pictures with explicit weights shows their weighted mean, computed the
// same by every decoder: a step of a dissolve from one photo to the next.
//
// Without dissolves they are written for streams whose pictures each refer
// to the one before and are shown in the order they are coded, as the key
// pictures' fixed settings make them (encoder_settings.hpp: no B-frames,
// one reference frame): picture `index` after the IDR picture takes
// frame_num `index` and picture order count 2 * `index`, and refers to the
// picture just before it. With dissolves, the stream's parameter sets are
// those of dissolves.hpp and the writer numbers each picture.
#pragma once

#include <cstdint>
#include <vector>

#include "slideshow/pictures/h264_headers.hpp"

namespace tarnquill {

// Where a picture sits in its stream: its frame_num (counting reference
// pictures since the IDR picture) and its picture order count (2 per frame
// shown, from the IDR picture's 0); each is written modulo its range.
struct picture_numbers {
    std::int64_t frame_num = 0, order = 0;
};

// The `index`-th picture after an IDR picture (index >= 1), as one NAL unit
// framed as the stream's packets are: a reference P picture, every
// macroblock skipped.
std::vector<std::uint8_t> make_skip_picture(const h264_parameters& params, std::int64_t index);
// The same picture at `numbers`.
std::vector<std::uint8_t> make_skip_picture(const h264_parameters& params, const picture_numbers& numbers);

// A non-reference B picture at `numbers`, every macroblock skipped, showing
// (128 - weight) / 128 of the reference picture shown before it and
// weight / 128 of the one shown after it (weight 1 to 127): explicit
// weighted bi-prediction, so the parameter sets must allow it
// (weighted_bipred_idc 1) and two reference frames.
std::vector<std::uint8_t> make_dissolve_picture(const h264_parameters& params, const picture_numbers& numbers,
                                                int weight);

}  // namespace tarnquill
