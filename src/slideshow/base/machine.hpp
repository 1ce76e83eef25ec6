// SPDX-License-Identifier: GPL-3.0-or-later
// What the machine offers a video: cores and memory.
#pragma once

#include <cstdint>
#include <string>

namespace tarnquill {

// Zero means "what the machine has"; tests set smaller figures.
struct machine_resources {
    int threads = 0;  // threads for parallel work
    // Bytes the video may use, beside what the batch keeps in memory and
    // can give up for it (a measured figure counts that as used).
    std::uint64_t memory_available = 0;
};

// The threads to use: `machine.threads`, or the cores.
int usable_threads(const machine_resources& machine);

// Memory the process can still take, in bytes: `machine.memory_available`,
// or the kernel's estimate of available memory lowered to what the control
// groups' limits leave.
std::uint64_t usable_memory(const machine_resources& machine);

// Hands the memory the process has freed back to the system: the allocator
// keeps it for reuse otherwise, and the system counts it as ours.
void return_freed_memory();

// Where memory is scarce (less than 2 GiB available, or left by a control
// group's limit), has the allocator hand back what is freed as it is
// freed; elsewhere it keeps it for the next picture, a few percent faster.
// Once, before the process's threads start.
void fit_allocator_to_memory();

// The kernel's estimate of available memory in `meminfo` (/proc/meminfo),
// in bytes; UINT64_MAX when it gives none, or more than bytes can count.
std::uint64_t memory_available_in(const std::string& meminfo);

// What the memory limits of this process's control groups leave, as
// `proc_cgroup` (/proc/self/cgroup) names them under `cgroup_root`
// (/sys/fs/cgroup; cgroup v1's memory controller under its "memory"
// folder): for the group and each group above it, the limit less the
// working set (the usage without the clean page cache, active or inactive,
// which the kernel gives back on demand); the least of them. UINT64_MAX
// when no limit is set.
std::uint64_t memory_left_in_groups(const std::string& proc_cgroup, const std::string& cgroup_root);

}  // namespace tarnquill
