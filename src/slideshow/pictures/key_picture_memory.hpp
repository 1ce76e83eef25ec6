// SPDX-License-Identifier: GPL-3.0-or-later
// How the key pictures' work is fitted into the memory the machine has
// (see photo_memory.hpp for the rest of a video): how many are made at once,
// and how much the photo checks may keep for them.
#pragma once

#include <cstdint>
#include <string>

#include "slideshow/photos/frame.hpp"
#include "slideshow/photos/photo_memory.hpp"
#include "slideshow/base/machine.hpp"

namespace tarnquill {

// Bytes one worker needs to make one key picture: decoding the photo, the
// canvas, the frame and libx264's buffers at this frame size.
std::uint64_t key_picture_memory(const frame_geometry& frame, std::uint64_t photo_decode_memory);

// Memory in which the photo checks may keep the photos they decoded,
// converted for the frame, until their key pictures are made: what the
// machine has beside the video's fixed part, its photos' files, the checks'
// own work (`largest_check` each, on as many threads as there are cores)
// and the key pictures' work. 0 when nothing is left.
std::uint64_t photo_keep_memory(const machine_resources& machine, std::uint64_t photo_file_bytes,
                                const frame_geometry& frame, std::uint64_t largest_decode_memory,
                                std::uint64_t largest_check, int jobs);

// How many threads make the key pictures of `output_name`: as many as there
// are cores and jobs, fewer where memory is short. Throws, naming the video,
// when even one would need more memory than is available.
int threads_for_key_pictures(const frame_geometry& frame, std::uint64_t largest_decode_memory, int jobs,
                             std::uint64_t photo_file_bytes, const machine_resources& machine,
                             const std::string& output_name);

}  // namespace tarnquill
