// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/parallel.hpp"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tarnquill {
namespace {

// Stops and joins the helpers whichever way the caller leaves.
struct joined_on_exit {
    std::vector<std::thread>& helpers;
    stop_flag& stop;
    ~joined_on_exit() {
        // Helpers that are still running draw no further index after this, so the joins below wait
        // only for the bodies already started.
        stop.request();
        for (std::thread& helper : helpers)
            if (helper.joinable()) helper.join();
    }
};

}  // namespace

void run_in_parallel(std::size_t count, int threads, const std::function<void(std::size_t, const stop_flag&)>& body,
                     const stop_flag* stop) {
    if (count == 0) return;
    stop_flag helpers_stop(stop);
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t running = 0;
    std::exception_ptr escaped;
    // Each helper draws indices from the shared counter until it passes `count` or a stop is
    // requested, so a slow body holds up only its own thread.
    auto run = [&] {
        try {
            for (std::size_t i = next++; i < count && !helpers_stop.requested(); i = next++) body(i, helpers_stop);
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex);
            // Only the first exception is kept; later ones, often just the others reacting to the
            // stop, are dropped.
            if (!escaped) escaped = std::current_exception();
            helpers_stop.request();
        }
        std::lock_guard<std::mutex> lock(mutex);
        --running;
        finished.notify_all();
    };

    std::vector<std::thread> helpers;
    const auto wanted = static_cast<std::size_t>(std::max(1, threads));
    // No more helpers than items: count 3 with threads 8 starts 3.
    helpers.reserve(std::min(count, wanted));
    {
        // Declared after everything `run` refers to, so the helpers are joined before any of it is
        // destroyed and before `escaped` is read below.
        joined_on_exit join{helpers, helpers_stop};
        for (std::size_t t = 0; t < std::min(count, wanted); ++t) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Counted before the thread starts, or a quick helper could lower `running` before
                // it was raised.
                ++running;
            }
            try {
                helpers.emplace_back(run);
            } catch (const std::system_error&) {
                std::lock_guard<std::mutex> lock(mutex);
                --running;
                break;  // fewer threads: the work still gets done
            }
        }
        if (helpers.empty()) {
            ++running;
            run();
        } else {
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&] { return running == 0; });
        }
    }
    // Comes first, so the caller's stop wins over an exception from a body.
    throw_if_stopped(stop);
    if (escaped) std::rethrow_exception(escaped);
}

}  // namespace tarnquill
