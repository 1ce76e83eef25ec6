// SPDX-License-Identifier: GPL-3.0-or-later
// How much memory a video needs, and how its photo checks fit into what the
// machine has. A video holds a fixed part (sound, muxer, the libraries' own),
// its photos' files from the moment they are read until their key pictures
// are made, and the work in progress: photos being checked, then key
// pictures being made (pictures/key_picture_memory.hpp).
#pragma once

#include <cstdint>
#include <string>

#include "slideshow/base/machine.hpp"

namespace tarnquill {

// Everything a video holds besides its photos and pictures (sound, muxer,
// the libraries' own, the stores' bookkeeping).
constexpr std::uint64_t video_fixed_memory = std::uint64_t{160} << 20;

// Memory the video's photo checks may share: what the machine has, less the
// fixed part and the photos' files. Throws, naming the video, when that
// leaves nothing.
std::uint64_t photo_check_memory(const machine_resources& machine, std::uint64_t photo_file_bytes,
                                 const std::string& output_name);

// "123 MB"
std::string memory_text(std::uint64_t bytes);

}  // namespace tarnquill
