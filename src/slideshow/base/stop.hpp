// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping work early. When the batch stops (Cancel, a signal), the thread
// that noticed sets a stop flag; work on other threads looks at it at each
// step and ends with work_stopped, which the noticing thread discards in
// favour of its own reason.
#pragma once

#include <atomic>
#include <stdexcept>

namespace tarnquill {

using stop_flag = std::atomic<bool>;

struct work_stopped : std::runtime_error {
    work_stopped() : std::runtime_error("stopped") {}
};

inline bool stop_requested(const stop_flag* stop) { return stop && stop->load(std::memory_order_relaxed); }

inline void throw_if_stopped(const stop_flag* stop) {
    if (stop_requested(stop)) throw work_stopped();
}

}  // namespace tarnquill
