// SPDX-License-Identifier: GPL-3.0-or-later
// Memory shared by work that runs at the same time: each piece takes what it
// needs before it starts and gives it back when it is done. A piece that
// would exceed what is free waits for others to finish; one that could never
// fit is refused at once.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "slideshow/base/stop.hpp"

namespace tarnquill {

// Bytes in whole megabytes (MiB), rounded.
constexpr std::uint64_t megabytes(std::uint64_t bytes) { return (bytes + (1 << 19)) >> 20; }

class memory_budget {
public:
    explicit memory_budget(std::uint64_t bytes) : total_(bytes), free_(bytes) {}
    memory_budget(const memory_budget&) = delete;
    memory_budget& operator=(const memory_budget&) = delete;

    std::uint64_t total() const { return total_; }

    // Takes `bytes`, waiting while others hold too much; false (nothing
    // taken) when they are more than the whole budget. Throws work_stopped
    // when `stop` is requested while it waits.
    bool take(std::uint64_t bytes, const stop_flag* stop = nullptr);
    void give(std::uint64_t bytes);

private:
    std::uint64_t total_, free_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
};

}  // namespace tarnquill
