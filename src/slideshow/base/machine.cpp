// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/machine.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace tarnquill {
namespace {

std::uint64_t read_number(const std::string& path) {
    std::ifstream in(path);
    std::string text;
    if (!(in >> text) || text == "max") return UINT64_MAX;
    try {
        return std::stoull(text);
    } catch (const std::exception&) {
        return UINT64_MAX;
    }
}

std::uint64_t available_memory() {
    std::uint64_t available = UINT64_MAX;
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string name;
        std::uint64_t kilobytes = 0;
        if (fields >> name >> kilobytes && name == "MemAvailable:") available = kilobytes * 1024;
    }
    // cgroup v2: the limit of the group this process runs in.
    std::ifstream cgroup("/proc/self/cgroup");
    while (std::getline(cgroup, line)) {
        if (line.rfind("0::", 0) != 0) continue;
        const std::string folder = "/sys/fs/cgroup" + line.substr(3);
        const std::uint64_t limit = read_number(folder + "/memory.max");
        const std::uint64_t used = read_number(folder + "/memory.current");
        if (limit != UINT64_MAX && used != UINT64_MAX) available = std::min(available, limit > used ? limit - used : 0);
    }
    return available;
}

}  // namespace

int usable_threads(const machine_resources& machine) {
    if (machine.threads > 0) return machine.threads;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::uint64_t usable_memory(const machine_resources& machine) {
    return machine.memory_available ? machine.memory_available : available_memory();
}

}  // namespace tarnquill
