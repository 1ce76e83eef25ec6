// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/machine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "media_check.hpp"

using namespace tarnquill;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t mib = std::uint64_t{1} << 20;
constexpr std::uint64_t gib = std::uint64_t{1} << 30;

// A fake /sys/fs/cgroup and /proc/self/cgroup.
struct fake_groups {
    check::scratch_folder root;
    std::string proc = root / "cgroup", mount = root / "sys";
    void group(const std::string& folder, const std::map<std::string, std::string>& files) {
        fs::create_directories(mount + folder);
        for (const auto& [name, text] : files) std::ofstream(mount + folder + "/" + name) << text << "\n";
    }
    std::uint64_t left(const std::string& cgroup_lines) {
        std::ofstream(proc) << cgroup_lines;
        return memory_left_in_groups(proc, mount);
    }
};

std::string number(std::uint64_t n) { return std::to_string(n); }

}  // namespace

// cgroup v2: a limit less the working set, which leaves out the clean page
// cache (active or inactive) the kernel takes back on demand, but not what
// is still to be written; the least of the group and its parents.
TEST(Machine, ControlGroupV2LeavesTheLimitLessTheWorkingSet) {
    fake_groups g;
    // 2 GiB limit, 1.9 GiB used, 1.5 GiB of that page cache (0.1 GiB of it
    // not written yet): 1.5 GiB left.
    g.group("/job/task", {{"memory.max", number(2 * gib)},
                          {"memory.current", number(19 * gib / 10)},
                          {"memory.stat", "anon 1000\nactive_file " + number(gib) + "\ninactive_file " +
                                              number(gib / 2) + "\nfile_dirty " + number(gib / 10)}});
    g.group("/job", {{"memory.max", "max"}, {"memory.current", number(3 * gib)}});
    g.group("", {{"memory.current", number(5 * gib)}});  // the root has no limit file
    EXPECT_EQ(g.left("0::/job/task\n"), 2 * gib - (19 * gib / 10 - 15 * gib / 10 + gib / 10));
    // A parent's tighter limit wins.
    g.group("/job", {{"memory.max", number(gib)},
                     {"memory.current", number(900 * mib)},
                     {"memory.stat", "inactive_file " + number(100 * mib)}});
    EXPECT_EQ(g.left("0::/job/task\n"), gib - 800 * mib);
    // Used beyond the limit leaves nothing; no group with a limit leaves all.
    g.group("/job", {{"memory.max", number(gib)}, {"memory.current", number(2 * gib)}, {"memory.stat", ""}});
    EXPECT_EQ(g.left("0::/job/task\n"), 0u);
    EXPECT_EQ(g.left("0::/elsewhere\n"), UINT64_MAX);
    EXPECT_EQ(g.left(""), UINT64_MAX);
}

// cgroup v1's memory controller, in a hierarchy of its own beside others:
// its limit_in_bytes, usage_in_bytes less total_inactive_file, and "no
// limit" written as a huge number.
TEST(Machine, ControlGroupV1MemoryControllerIsHonoured) {
    fake_groups g;
    g.group("/memory/batch/one", {{"memory.limit_in_bytes", number(3 * gib)},
                                  {"memory.usage_in_bytes", number(2 * gib)},
                                  {"memory.stat", "inactive_file 1\ntotal_inactive_file " + number(gib)}});
    g.group("/memory/batch",
            {{"memory.limit_in_bytes", "9223372036854771712"}, {"memory.usage_in_bytes", number(4 * gib)}});
    const std::string lines = "9:name=systemd:/\n4:cpu,memory:/batch/one\n1:cpuset:/\n0::/\n";
    EXPECT_EQ(g.left(lines), 2 * gib);
    g.group("/memory", {{"memory.limit_in_bytes", number(gib)}, {"memory.usage_in_bytes", number(gib / 2)}});
    EXPECT_EQ(g.left(lines), gib / 2);
}

// The kernel's MemAvailable, in kB: read as bytes, saturated where bytes
// can't count it (it must never wrap to a small figure and refuse a video).
TEST(Machine, MemAvailableIsReadAsBytesAndSaturates) {
    check::scratch_folder root;
    const std::string meminfo = root / "meminfo";
    const struct {
        const char* text;
        std::uint64_t bytes;
    } cases[] = {
        {"MemTotal: 16 kB\nMemFree: 1 kB\nMemAvailable:    2048 kB\n", 2 * mib},
        {"MemAvailable: 18014398509481983 kB\n", 18014398509481983ULL * 1024},  // just below 2^64 bytes
        {"MemAvailable: 18014398509481984 kB\n", UINT64_MAX},                   // 2^54 kB: 2^64 bytes
        {"MemAvailable: 18446744073709551615 kB\n", UINT64_MAX},
        {"MemTotal: 16 kB\n", UINT64_MAX},  // an old kernel without the figure
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(meminfo) << c.text;
        EXPECT_EQ(memory_available_in(meminfo), c.bytes);
    }
    EXPECT_EQ(memory_available_in(root / "missing"), UINT64_MAX);
}
