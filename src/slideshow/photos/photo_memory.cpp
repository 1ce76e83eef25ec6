// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/photo_memory.hpp"

namespace tarnquill {

// Memory arithmetic for a video, in bytes: rounding to the nearest MiB, and what remains beside
// the held part.
std::uint64_t megabytes(std::uint64_t bytes) { return (bytes + (1 << 19)) >> 20; }

std::uint64_t memory_beside_files(const machine_resources& machine, std::uint64_t photo_file_bytes) {
    const std::uint64_t available = usable_memory(machine);
    const std::uint64_t held = video_fixed_memory + photo_file_bytes;
    // Compared before subtracting, as the unsigned difference would wrap around.
    return available > held ? available - held : 0;
}

}  // namespace tarnquill
