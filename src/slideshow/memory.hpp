// SPDX-License-Identifier: GPL-3.0-or-later
// How much memory a video needs, and how its work is fitted into what the
// machine has. A video holds a fixed part (sound, muxer, the libraries' own),
// its photos' files from the moment they are read until their key pictures
// are made, and the work in progress: photos being checked, then key
// pictures being made.
#pragma once

#include <cstdint>
#include <string>

#include "compose.hpp"
#include "machine.hpp"

namespace tarnquill {

// Memory the video's photo checks may share: what the machine has, less the
// fixed part and the photos' files. Throws, naming the video, when that
// leaves nothing.
std::uint64_t photo_check_memory(const machine_resources& machine, std::uint64_t photo_file_bytes,
                                 const std::string& output_name);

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
