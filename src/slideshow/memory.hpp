// SPDX-License-Identifier: GPL-3.0-or-later
// How much memory a video needs, and how many key pictures can be made at
// once in what the machine has.
#pragma once

#include <cstdint>
#include <string>

#include "compose.hpp"
#include "slideshow.hpp"

namespace tarnquill {

// Memory the process can still take, in bytes: the kernel's estimate of
// available memory, lowered to what a control group's limit leaves.
std::uint64_t available_memory();

// Bytes one worker needs to make one key picture: the decoded photo, the
// canvas, the frame and libx264's buffers at this frame size.
std::uint64_t key_picture_memory(const frame_geometry& frame, std::int64_t photo_pixels);

// How many threads make the key pictures of `output_name`: as many as there
// are cores and jobs, fewer where memory is short. Throws, naming the video,
// when even one would need more memory than is available.
int threads_for_key_pictures(const frame_geometry& frame, std::int64_t largest_photo_pixels, int jobs,
                             const render_options& options, const std::string& output_name);

}  // namespace tarnquill
