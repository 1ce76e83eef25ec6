// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/photo_memory.hpp"

#include <stdexcept>

#include "slideshow/base/names.hpp"

namespace tarnquill {

std::string memory_text(std::uint64_t bytes) { return std::to_string((bytes + (1 << 19)) >> 20) + " MB"; }

std::uint64_t photo_check_memory(const machine_resources& machine, std::uint64_t photo_file_bytes,
                                 const std::string& output_name) {
    const std::uint64_t available = usable_memory(machine);
    const std::uint64_t held = video_fixed_memory + photo_file_bytes;
    if (available <= held) {
        throw std::runtime_error("cannot make video " + quoted_name(output_name) + ": its photos' files take " +
                                 memory_text(photo_file_bytes) + ", and with the rest of the video that is more than " +
                                 "the " + memory_text(available) + " of memory available");
    }
    return available - held;
}

}  // namespace tarnquill
