// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/memory_budget.hpp"

namespace tarnquill {

// Keeps one count of free bytes that take lowers and give raises under the same mutex, so a
// request sleeps until enough has come back.
bool memory_budget::take(std::uint64_t bytes, const stop_flag* stop) {
    if (bytes > total_) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    if (!wait_unless_stopped(changed_, lock, stop, [&] { return bytes <= free_; })) throw work_stopped();
    free_ -= bytes;
    return true;
}

void memory_budget::give(std::uint64_t bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        free_ += bytes;
    }
    // Wakes every waiter, since each one waits for its own amount.
    changed_.notify_all();
}

}  // namespace tarnquill
