// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping work early. A stop flag is requested once (Cancel, a signal, a
// failure elsewhere) and stays so. Work looks at it at each step and ends
// with work_stopped; a wait wakes when it is requested. A flag may follow
// another (or a std::stop_token): it is requested when that one is, so the
// batch's stop reaches every stage and each stage can still stop its own
// helpers alone.
#pragma once

#include <condition_variable>
#include <stdexcept>
#include <stop_token>

namespace tarnquill {

struct work_stopped : std::runtime_error {
    work_stopped() : std::runtime_error("stopped") {}
};

class stop_flag {
public:
    stop_flag() = default;
    // Requested when `follows` is (at once, when it already is).
    explicit stop_flag(std::stop_token follows) : follow_(std::move(follows), requester{source_}) {}
    explicit stop_flag(const stop_flag* follows) : stop_flag(follows ? follows->token() : std::stop_token{}) {}
    stop_flag(const stop_flag&) = delete;
    stop_flag& operator=(const stop_flag&) = delete;

    void request() noexcept { source_.request_stop(); }
    bool requested() const noexcept { return source_.stop_requested(); }
    std::stop_token token() const noexcept { return source_.get_token(); }

private:
    struct requester {
        std::stop_source source;
        void operator()() noexcept { source.request_stop(); }
    };
    std::stop_source source_;
    std::stop_callback<requester> follow_{std::stop_token{}, requester{source_}};
};

inline bool stop_requested(const stop_flag* stop) { return stop && stop->requested(); }

inline void throw_if_stopped(const stop_flag* stop) {
    if (stop_requested(stop)) throw work_stopped();
}

// One wait: until `ready()` holds (true), or `stop` is requested first
// (false). `lock` holds the mutex that guards what `ready` reads.
template <typename Lock, typename Ready>
bool wait_unless_stopped(std::condition_variable_any& changed, Lock& lock, const stop_flag* stop, Ready ready) {
    if (!stop) {
        changed.wait(lock, ready);
        return true;
    }
    return changed.wait(lock, stop->token(), ready);
}

}  // namespace tarnquill
