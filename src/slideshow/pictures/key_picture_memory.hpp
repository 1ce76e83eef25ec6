// SPDX-License-Identifier: GPL-3.0-or-later
// What one key picture takes to make, for the video's memory plan
// (photos/video_memory.hpp).
#pragma once

#include <cstdint>

#include "slideshow/photos/frame.hpp"
#include "slideshow/photos/video_memory.hpp"

namespace tarnquill {

// Bytes one worker needs to make one key picture: decoding the photo, the
// canvas, the frame and libx264's buffers at this frame size.
std::uint64_t key_picture_memory(const video_frame& frame, std::uint64_t photo_decode_memory);

// Bytes a moving photo's pictures take once made, at this frame size.
std::uint64_t move_pictures_memory(const video_frame& frame);

}  // namespace tarnquill
