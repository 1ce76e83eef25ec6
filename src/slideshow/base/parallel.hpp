// SPDX-License-Identifier: GPL-3.0-or-later
// Work spread over helper threads while the calling thread keeps reporting
// progress: the caller never goes more than a tenth of a second without
// calling `waiting`, which may throw (Cancel, a signal) to stop the work.
#pragma once

#include <cstddef>
#include <functional>

#include "slideshow/base/stop.hpp"

namespace tarnquill {

// Runs body(i, stop) for each i in [0, count) on up to `threads` helper
// threads, and calls `waiting` about ten times a second until all are done.
// When `waiting` throws, `stop` is set, the helpers are joined and its
// exception goes on; an exception that escapes `body` stops the rest and is
// thrown once all are joined. Every helper is joined on every path. If no
// helper thread can be started, the work runs on the calling thread.
void run_in_parallel(std::size_t count, int threads, const std::function<void(std::size_t, const stop_flag&)>& body,
                     const std::function<void()>& waiting);

}  // namespace tarnquill
