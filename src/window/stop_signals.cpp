// SPDX-License-Identifier: GPL-3.0-or-later
#include "stop_signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace tarnquill {
namespace {

constexpr int taken[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
volatile std::sig_atomic_t write_end = -1;  // the handler's only state: a pipe the GUI thread reads

void on_signal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(write_end, &number, 1);
    errno = saved;
}

}  // namespace

stop_signals::stop_signals(std::function<void(int)> received) : received_(std::move(received)) {
    // Without a pipe (no descriptor left), the signals keep their default
    // action: they end the program at once, as before.
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    write_end = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char number = 0;
        while (read(pipe_[0], &number, 1) == 1) {
            if (first_ == 0) first_ = number;
            received_(number);
        }
    });
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : taken) sigaction(signal, &action, nullptr);
}

stop_signals::~stop_signals() {
    if (pipe_[0] < 0) return;
    for (const int signal : taken) std::signal(signal, SIG_DFL);
    notifier_.reset();
    write_end = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

}  // namespace tarnquill
