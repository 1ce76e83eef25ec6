// SPDX-License-Identifier: GPL-3.0-or-later
// What a video holds besides its work: a fixed part (sound, muxer, the
// libraries' own), and its photos' files from the moment they are read
// until their key pictures are made. How the rest is shared between photo
// checks and key pictures is reckoned in pictures/key_picture_memory.hpp.
#pragma once

#include <cstdint>
#include <string>

#include "slideshow/base/machine.hpp"

namespace tarnquill {

// Everything a video holds besides its photos and pictures (sound, muxer,
// the libraries' own, the stores' bookkeeping): with it, the least a video
// says it needs is above what it took at its peak by 10 MB or more, from
// 64x64 frames (14 MB taken) to 6000x4000 (580 MB); see docs/benchmarks.md.
constexpr std::uint64_t video_fixed_memory = std::uint64_t{40} << 20;

// What the machine has beside the video's fixed part and its photos' files
// (0 when nothing).
std::uint64_t memory_beside_files(const machine_resources& machine, std::uint64_t photo_file_bytes);

// Bytes in whole megabytes (MiB), rounded.
std::uint64_t megabytes(std::uint64_t bytes);

}  // namespace tarnquill
