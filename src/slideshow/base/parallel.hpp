// SPDX-License-Identifier: GPL-3.0-or-later
// Work spread over helper threads; the calling thread waits for them.
#pragma once

#include <cstddef>
#include <functional>

#include "slideshow/base/stop.hpp"

namespace tarnquill {

// Runs body(i, stop) for each i in [0, count) on up to `threads` helper
// threads and waits until all are done. The flag the bodies are given
// follows `stop` (the caller's) and is also requested when a body throws:
// its exception stops the rest and is thrown once all are joined. When the
// caller's `stop` was requested, work_stopped is thrown once all are
// joined. Every helper is joined on every path. If no helper thread can be
// started, the work runs on the calling thread.
void run_in_parallel(std::size_t count, int threads, const std::function<void(std::size_t, const stop_flag&)>& body,
                     const stop_flag* stop);

}  // namespace tarnquill
