// Frames: each photo centred on a black canvas, converted once to yuv420p.
#pragma once

#include <cstdint>
#include <vector>

#include "ffmpeg_util.hpp"
#include "image.hpp"

namespace tarnquill {

struct frame_composer {
    int width = 0, height = 0;            // largest photo width and height
    int even_width = 0, even_height = 0;  // the video's (yuv420p needs even sides)
    std::vector<std::uint8_t> canvas;     // RGB, even_width x even_height
    sws_ptr converter;                    // RGB to BT.709 limited-range yuv420p
};

// Frame size for these photos: the largest width by the largest height; an odd
// side gains one black column on the right or one black row at the bottom.
struct picture_size {
    int width, height;
};
frame_composer make_frame_composer(const std::vector<picture_size>& sizes);

// The photo centred on black (an odd margin puts the extra pixel right or
// below), as one BT.709-tagged yuv420p frame.
frame_ptr compose_frame(frame_composer& composer, const rgb_image& image);

}  // namespace tarnquill
