// SPDX-License-Identifier: GPL-3.0-or-later
// The vectors that make a moving photo's frame out of its reference
// pictures: for each macroblock, where the point at its centre was in each
// reference, as the photo's move says (its window at the frame's time and
// at the reference's), to a quarter of a pixel. A macroblock whose block in
// one reference would reach past that picture's edges (where a move shows
// what the reference does not) is predicted from the other reference alone,
// when both are of the same photo.
#pragma once

#include <cstdint>

#include "slideshow/base/photo_move.hpp"
#include "slideshow/h264/macroblocks.hpp"

namespace tarnquill {

// What one list of a predicted picture shows: a moving photo at its move's
// time `time`, its reference picture at `from`; or (no photo) the black
// frame, which does not move.
struct moved_view {
    const moving_photo* photo = nullptr;
    std::int64_t time = 0, from = 0;
};

// The motion of a width x height picture predicted from `first` (list 0)
// and `second` (list 1), or from `first` alone when `single`. `same_photo`:
// both are pictures of one photo.
h264::motion_field move_vectors(const moved_view& first, const moved_view& second, bool single, bool same_photo,
                                int width, int height);

}  // namespace tarnquill
