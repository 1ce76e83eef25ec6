// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that end a desktop program from outside (SIGTERM at logout or
// from a service manager, SIGINT, SIGHUP, SIGQUIT), taken on the GUI
// thread: the window stops its batch as Cancel does, then the program ends
// by the signal.
#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace tarnquill {

class stop_signals {
public:
    // `received` runs on the GUI thread, once per signal, with its number.
    // One at a time in a process.
    explicit stop_signals(std::function<void(int)> received);
    stop_signals(const stop_signals&) = delete;
    stop_signals& operator=(const stop_signals&) = delete;
    ~stop_signals();

    // The first signal received, 0 for none.
    int first() const { return first_; }

private:
    std::function<void(int)> received_;
    int first_ = 0;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tarnquill
