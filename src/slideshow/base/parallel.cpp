// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/parallel.hpp"

#include <algorithm>
#include <chrono>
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
        stop = true;
        for (std::thread& helper : helpers)
            if (helper.joinable()) helper.join();
    }
};

}  // namespace

void run_in_parallel(std::size_t count, int threads, const std::function<void(std::size_t, const stop_flag&)>& body,
                     const std::function<void()>& waiting) {
    if (count == 0) return;
    stop_flag stop{false};
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t running = 0;
    std::exception_ptr escaped;
    auto run = [&] {
        try {
            for (std::size_t i = next++; i < count && !stop_requested(&stop); i = next++) body(i, stop);
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex);
            if (!escaped) escaped = std::current_exception();
            stop = true;
        }
        std::lock_guard<std::mutex> lock(mutex);
        --running;
        finished.notify_all();
    };

    std::vector<std::thread> helpers;
    const auto wanted = static_cast<std::size_t>(std::max(1, threads));
    helpers.reserve(std::min(count, wanted));
    joined_on_exit join{helpers, stop};
    for (std::size_t t = 0; t < std::min(count, wanted); ++t) {
        {
            std::lock_guard<std::mutex> lock(mutex);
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
        while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; })) {
            lock.unlock();
            if (waiting) waiting();
            lock.lock();
        }
    }
    if (escaped) std::rethrow_exception(escaped);
}

}  // namespace tarnquill
