// SPDX-License-Identifier: GPL-3.0-or-later
// Frames: each photo centred on a black canvas, converted once to yuv420p.
#pragma once

#include <cstdint>
#include <vector>

#include "ffmpeg_util.hpp"
#include "image.hpp"

namespace tarnquill {

struct picture_size {
    int width, height;
};

// The video's frame for a set of photos: the largest width by the largest
// height; an odd side gains one black column on the right or one black row at
// the bottom (yuv420p needs even sides).
struct frame_geometry {
    int width = 0, height = 0;            // largest photo width and height
    int even_width = 0, even_height = 0;  // the video's
};
frame_geometry frame_for(const std::vector<picture_size>& sizes);

// The photo centred on black (an odd margin puts the extra pixel right or
// below), as one colour-tagged limited-range yuv420p frame. Safe to call from
// several threads at once.
frame_ptr compose_frame(const frame_geometry& frame, const rgb_image& image);

}  // namespace tarnquill
