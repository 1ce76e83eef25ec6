// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of a photo's move: the photo composed on its frame as a still
// shows it (black or its blurred copy around it), each frame resampled
// through the move's window straight from the photo as the decoder gave it
// (at least as large as the closest zoom needs), from a source rectangle
// placed to a fraction of a pixel (zimg's Lanczos resizer), its edges as
// covered, and converted to the frame's colours as a still's are.
#pragma once

#include <cstdint>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/base/fit_box.hpp"
#include "slideshow/base/photo_move.hpp"
#include "slideshow/base/pixel_buffers.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/photos/rgb_photo.hpp"

namespace tarnquill {

// Where a still photo of width x height sits on `frame`, as compose_frame
// places it.
photo_place place_on(const video_frame& frame, int width, int height);

// The box to decode a photo into for its move (decode_photo_at_least):
// where the frame's box scales photos, the box grown by the closest zoom a
// move comes to, so the photo keeps its detail as the window closes in;
// else none (its own size).
fit_box move_decode_box(const fit_box& box);
// The bytes of a width x height photo (upright) decoded so.
std::uint64_t move_decode_bytes(int width, int height, const fit_box& box);

class move_canvas {
public:
    // `image`: the whole photo as decoded for the move; shown at width x
    // height on `frame`.
    move_canvas(const video_frame& frame, int width, int height, const rgb_photo& image);
    move_canvas(const move_canvas&) = delete;
    move_canvas& operator=(const move_canvas&) = delete;

    const video_frame& frame() const { return frame_; }
    // The photo's place on the frame.
    const photo_place& place() const { return place_; }
    // The frame through `window`: yuv420p at the frame's even size, limited
    // range, in the frame's colours (BT.601 matrix, as compose_frame).
    frame_ptr render(const move_window& window) const;
    // Bytes it holds for a photo decoded at image_width x image_height, and
    // what rendering a frame takes beside them.
    static std::uint64_t bytes(const video_frame& frame, int image_width, int image_height);

private:
    // Planes of one size, rows and planes on 64-byte boundaries (zimg reads
    // whole vectors).
    struct planes {
        int width = 0, height = 0, count = 0;
        pixel_bytes bytes;
        planes(int w, int h, int n);
        std::size_t stride() const { return (static_cast<std::size_t>(width) + 63) / 64 * 64; }
        std::uint8_t* plane(int i) {
            return bytes.data() + static_cast<std::size_t>(i) * stride() * static_cast<std::size_t>(height);
        }
        const std::uint8_t* plane(int i) const {
            return bytes.data() + static_cast<std::size_t>(i) * stride() * static_cast<std::size_t>(height);
        }
    };

    video_frame frame_;
    photo_place place_;
    double scale_x_ = 1, scale_y_ = 1;  // the photo's pixels to a frame pixel
    int margin_ = 0;                    // black around the photo, in its pixels
    planes photo_;                      // R, G, B and its coverage, with the margin
    planes background_;                 // R, G, B at the frame's size (none: black)
    sws_ptr converter_;                 // to the frame's colours
    // What rendering a frame works in, kept from frame to frame (one thread
    // renders a canvas's frames).
    mutable planes rgb_, part_;
    mutable pixel_bytes scratch_;
};

}  // namespace tarnquill
