// SPDX-License-Identifier: GPL-3.0-or-later
// A stream that dissolves from photo to photo without the encoder (the
// skipped B pictures of skip_pictures.hpp) needs what libx264's stills
// don't have: two reference frames (the photo before and the photo after),
// a picture shown after those coded behind it (the next photo's key
// picture comes before the dissolve that leads to it), so picture order
// counts of type 0 and one picture of reordering, and explicit weighted
// bi-prediction. The key pictures keep their slice data as libx264 coded
// it; only their parameter sets and slice headers are written again.
#pragma once

#include <cstdint>
#include <vector>

#include "slideshow/pictures/h264_headers.hpp"
#include "slideshow/pictures/skip_pictures.hpp"

namespace tarnquill {

// The picture order count's bits in the stream's slices: a picture is at
// most 26 from the reference picture before it (a key picture shown after
// its 12-frame dissolve, behind the photo before's last repeat).
constexpr int dissolve_poc_lsb_bits = 8;

// libx264's parameter sets (SPS and PPS, Annex B as in a key picture's
// headers) as a stream with dissolves needs them: picture order count type
// 0, two reference frames, one picture reordered at most (VUI
// max_num_reorder_frames 1, max_dec_frame_buffering 2) and explicit
// weighted bi-prediction (weighted_bipred_idc 1); the rest as it was, the
// level too. Throws std::runtime_error on headers it can't follow.
std::vector<std::uint8_t> dissolve_headers(const std::vector<std::uint8_t>& headers);

// A key picture (Annex B, as libx264 gave it with `coded`'s parameter sets)
// at `numbers` in a stream of `stream`'s (dissolve_headers): an IDR picture
// when `idr`, else a reference I picture that is not one, so the pictures
// before it stay references. Its slice data is as it was; units that are
// not slices (libx264's SEI) pass as they are. Framed as `stream` says.
std::vector<std::uint8_t> renumbered_key_picture(const std::vector<std::uint8_t>& picture, const h264_parameters& coded,
                                                 const h264_parameters& stream, const picture_numbers& numbers,
                                                 bool idr);

}  // namespace tarnquill
