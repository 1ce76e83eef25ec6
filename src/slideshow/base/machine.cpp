// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/machine.hpp"

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace tarnquill {
namespace {

constexpr std::uint64_t unknown = UINT64_MAX;

// The first word of a file as a number; `unknown` for "max", a missing file
// or anything else.
std::uint64_t read_number(const std::string& path) {
    std::ifstream in(path);
    std::string text;
    if (!(in >> text) || text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return unknown;
    try {
        return std::stoull(text);
    } catch (const std::exception&) {
        return unknown;
    }
}

// The value of `key` in a file of "key value" lines (memory.stat); 0 when
// it is not there.
std::uint64_t read_stat(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    std::string name;
    std::uint64_t value = 0;
    while (in >> name >> value)
        if (name == key) return value;
    return 0;
}

// The names of a group's memory.stat figures.
struct stat_keys {
    const char *inactive_file, *active_file, *dirty, *writeback;
};
constexpr stat_keys v2_keys{"inactive_file", "active_file", "file_dirty", "file_writeback"};
constexpr stat_keys v1_keys{"total_inactive_file", "total_active_file", "total_dirty", "total_writeback"};

// What one group's limit leaves: the limit less its working set, the usage
// without the clean page cache the kernel takes back when the group needs
// room, active or not. The videos a batch wrote and read back (to move
// their index ahead) are such cache; counting them as used refused a video
// that a fresh process made at the same limit.
std::uint64_t left_in_group(const std::string& folder, const char* limit_file, const char* usage_file,
                            const stat_keys& keys) {
    const std::uint64_t limit = read_number(folder + "/" + limit_file);
    const std::uint64_t usage = read_number(folder + "/" + usage_file);
    // cgroup v1 writes "no limit" as the largest page-aligned number.
    if (limit == unknown || usage == unknown || limit >= (std::uint64_t{1} << 62)) return unknown;
    const std::string stat = folder + "/memory.stat";
    const std::uint64_t cache = read_stat(stat, keys.inactive_file) + read_stat(stat, keys.active_file);
    const std::uint64_t unwritten = read_stat(stat, keys.dirty) + read_stat(stat, keys.writeback);
    const std::uint64_t reclaimable = cache > unwritten ? cache - unwritten : 0;
    const std::uint64_t working_set = usage > reclaimable ? usage - reclaimable : 0;
    return limit > working_set ? limit - working_set : 0;
}

// The least any group from `group` (a path under `mount`) up to the mount's
// root leaves.
std::uint64_t least_left(const std::string& mount, std::string group, const char* limit_file, const char* usage_file,
                         const stat_keys& keys) {
    std::uint64_t least = unknown;
    for (;;) {
        while (group.size() > 1 && group.back() == '/') group.pop_back();
        least = std::min(least, left_in_group(mount + (group == "/" ? "" : group), limit_file, usage_file, keys));
        if (group.empty() || group == "/") return least;
        const std::size_t slash = group.rfind('/');
        group = slash == std::string::npos || slash == 0 ? "/" : group.substr(0, slash);
    }
}

}  // namespace

std::uint64_t memory_available_in(const std::string& meminfo) {
    std::ifstream in(meminfo);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        std::uint64_t kilobytes = 0;
        if (fields >> name >> kilobytes && name == "MemAvailable:")
            // Saturated: a figure beyond what bytes can count means plenty.
            return kilobytes > unknown / 1024 ? unknown : kilobytes * 1024;
    }
    return unknown;
}

std::uint64_t memory_left_in_groups(const std::string& proc_cgroup, const std::string& cgroup_root) {
    std::ifstream cgroup(proc_cgroup);
    std::string line;
    std::uint64_t least = unknown;
    while (std::getline(cgroup, line)) {
        // "hierarchy:controllers:path"
        const std::size_t first = line.find(':'), second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string group = line.substr(second + 1);
        if (line.compare(0, first, "0") == 0 && controllers.empty()) {
            // cgroup v2: one hierarchy for every controller.
            least = std::min(least, least_left(cgroup_root, group, "memory.max", "memory.current", v2_keys));
            continue;
        }
        std::istringstream names(controllers);
        std::string name;
        while (std::getline(names, name, ','))
            if (name == "memory")
                least = std::min(least, least_left(cgroup_root + "/memory", group, "memory.limit_in_bytes",
                                                   "memory.usage_in_bytes", v1_keys));
    }
    return least;
}

void return_freed_memory() { malloc_trim(0); }

void fit_allocator_to_memory() {
    constexpr std::uint64_t scarce = std::uint64_t{2} << 30;
    if (usable_memory({}) >= scarce) return;
    // A fixed threshold: blocks above it are mapped on their own and
    // unmapped when freed, and each heap's free top is trimmed past it. By
    // default the C library raises both as large blocks are freed, up to
    // 32 and 64 MB, and each thread's heap then keeps its freed memory at
    // its top, where trimming can't reach: after a few videos, tens of
    // megabytes a limit counts as used (a video refused that a fresh
    // process would make), and more at a peak than the video's plan allows
    // (the process killed for memory).
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
}

int usable_threads(const machine_resources& machine) {
    if (machine.threads > 0) return machine.threads;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::uint64_t usable_memory(const machine_resources& machine) {
    if (machine.memory_available) return machine.memory_available;
    return std::min(memory_available_in("/proc/meminfo"), memory_left_in_groups("/proc/self/cgroup", "/sys/fs/cgroup"));
}

}  // namespace tarnquill
