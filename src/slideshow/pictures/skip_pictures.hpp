// SPDX-License-Identifier: GPL-3.0-or-later
// P pictures in which every macroblock is skipped. A skipped picture repeats
// its reference picture exactly, so a still photo needs the encoder only
// once: its key picture, then these, a few bytes each.
//
// They are written for streams whose pictures each refer to the one before
// and are shown in the order they are coded, as the key pictures' fixed
// settings make them (encoder_settings.hpp: no B-frames, one reference
// frame): picture `index` after the IDR picture takes frame_num `index` and
// picture order count 2 * `index`, and refers to the picture just before
// it. With B-frames (reordered pictures) or several references, these
// numbers would be wrong and decoders would show the frames out of order.
#pragma once

#include <cstdint>
#include <vector>

#include "slideshow/pictures/h264_headers.hpp"

namespace tarnquill {

// The `index`-th picture after an IDR picture (index >= 1), as one NAL unit
// framed as the stream's packets are: a reference P picture, every
// macroblock skipped.
std::vector<std::uint8_t> make_skip_picture(const h264_parameters& params, std::int64_t index);

}  // namespace tarnquill
