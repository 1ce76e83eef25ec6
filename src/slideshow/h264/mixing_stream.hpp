// SPDX-License-Identifier: GPL-3.0-or-later
// A stream that mixes pictures without the encoder (the mixed B pictures
// of written_pictures.hpp) needs what the encoder's stills don't have: two
// reference frames (the picture before and the picture after), a picture
// shown after those coded behind it (a photo's key picture comes before
// the dissolve that leads to it), so picture order counts of type 0 and
// pictures reordered, and explicit weighted bi-prediction. The key
// pictures keep their slice data as the encoder coded it; only their
// parameter sets and slice headers are written again.
#pragma once

#include <cstdint>

#include "slideshow/h264/parameter_sets.hpp"

namespace tarnquill::h264 {

// The picture order count's bits in such a stream's slices. A decoder
// finds a picture's order count from the reference picture decoded before
// it, so the two may be fewer than half the range apart: 2 a frame, so
// fewer than this many frames.
constexpr int mixing_order_bits = 8;
constexpr std::int64_t mixing_frames_apart_limit = (std::int64_t{1} << (mixing_order_bits - 1)) / 2;

// The encoder's parameter sets (`coded`) as such a stream needs them:
// picture order count type 0, two reference frames, `reordered` pictures
// reordered at most (and a buffer for the reference frames) and explicit
// weighted bi-prediction; the rest as it was, the level too.
stream_parameters mixing_stream(const stream_parameters& coded, int reordered);

}  // namespace tarnquill::h264
