// SPDX-License-Identifier: GPL-3.0-or-later
// Frames: each photo centred on the frame, black around it or a blurred
// copy of itself, converted once to yuv420p.
#pragma once

#include <cstdint>
#include <vector>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/base/video_settings.hpp"
#include "slideshow/photos/jpeg_photo.hpp"

namespace tarnquill {

struct picture_size {
    int width, height;
};

// The video's frame: the box of its settings, or without one the largest
// width of its photos (as shown) by the largest height; an odd side gains
// one column on the right or one row at the bottom (yuv420p needs even
// sides). What fills it around a photo is the settings' too.
struct video_frame {
    int width = 0, height = 0;            // the box, or the largest photo width and height
    int even_width = 0, even_height = 0;  // the video's
    frame_background background = frame_background::black;
    // The size of a box the user chose: photos sit on even rows and
    // columns, so none shares its colour samples (one for 2x2 pixels) with
    // what surrounds it. At the photos' own size, they are centred exactly.
    bool boxed = false;
    // The video's pixels.
    std::uint64_t pixels() const {
        return static_cast<std::uint64_t>(even_width) * static_cast<std::uint64_t>(even_height);
    }
};
video_frame frame_for(const std::vector<picture_size>& sizes, const video_settings& settings = {});

// Where a width x height photo's top-left corner sits on the frame.
struct photo_corner_at {
    int left, top;
};
photo_corner_at photo_corner(const video_frame& frame, int width, int height);

// A photo converted for one frame: the part of the frame around it (the
// photo and a black border; on a blurred background, the whole frame), in
// the frame's colours and at its place. The rest of the frame is plain
// black.
struct converted_photo {
    int left = 0, top = 0;  // where the part sits in the frame (even)
    frame_ptr part;         // yuv420p
};

// The photo centred on the frame (an odd margin puts the extra pixel right
// or below; in a box, the photo moves up or left to an even row or column)
// over its background, converted. Safe to call from several
// threads at once.
converted_photo convert_photo(const video_frame& frame, const rgb_photo& image);

// Bytes convert_photo keeps for a width x height photo on `frame`, and what
// it takes while it works.
std::uint64_t converted_photo_bytes(const video_frame& frame, int width, int height);
std::uint64_t conversion_work_bytes(const video_frame& frame, int width, int height);

// The whole frame: black, with the converted part at its place; one
// colour-tagged limited-range yuv420p frame.
frame_ptr compose_frame(const video_frame& frame, const converted_photo& photo);
frame_ptr compose_frame(const video_frame& frame, const rgb_photo& image);
// The frame all black, as a fade begins from and ends in.
frame_ptr black_frame(const video_frame& frame);

}  // namespace tarnquill
