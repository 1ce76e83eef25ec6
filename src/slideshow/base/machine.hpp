// SPDX-License-Identifier: GPL-3.0-or-later
// What the machine offers a video: cores and memory.
#pragma once

#include <cstdint>

namespace tarnquill {

// Zero means "what the machine has"; tests set smaller figures.
struct machine_resources {
    int threads = 0;                    // threads for parallel work
    std::uint64_t memory_available = 0; // bytes the video may use
};

// The threads to use: `machine.threads`, or the cores.
int usable_threads(const machine_resources& machine);

// Memory the process can still take, in bytes: `machine.memory_available`,
// or the kernel's estimate of available memory lowered to what a control
// group's limit leaves.
std::uint64_t usable_memory(const machine_resources& machine);

}  // namespace tarnquill
