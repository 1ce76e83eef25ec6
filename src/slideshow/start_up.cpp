// SPDX-License-Identifier: GPL-3.0-or-later
// What a program does once before it uses the library.
#include <pthread.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/base/machine.hpp"
#include "slideshow/files/standard_streams.hpp"
#include "slideshow/slideshow.hpp"

namespace tarnquill {

void set_up_process() {
    ensure_standard_descriptors();
    keep_ffmpeg_messages();
    fit_allocator_to_memory();
}

void end_by_signal(int signal) {
    if (signal == SIGQUIT) {
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
    }
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    std::_Exit(128 + signal);  // not reached
}

}  // namespace tarnquill
