// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/parallel.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace tarnquill;
// Work on helper threads: a failure in it, or the caller's stop requested
// while it waits, comes out of the call once every helper is joined.
TEST(Parallel, FailuresAndStopsComeOutAfterEveryHelperIsJoined) {
    // Four helpers take the first four pieces: the fourth fails, the others
    // go on until they are told to stop, and no further piece is started.
    std::atomic<int> finished{0};
    EXPECT_THROW(run_in_parallel(
                     8, 4,
                     [&](std::size_t i, const stop_flag& stop) {
                         if (i == 3) throw std::logic_error("work failed");
                         while (!stop.requested()) usleep(1000);
                         ++finished;
                     },
                     nullptr),
                 std::logic_error);
    EXPECT_EQ(finished.load(), 3);
    usleep(20000);
    EXPECT_EQ(finished.load(), 3);  // all joined: nothing runs on

    std::atomic<int> stopped{0};
    stop_flag cancel;
    std::thread canceller([&] {
        usleep(20000);
        cancel.request();
    });
    EXPECT_THROW(run_in_parallel(
                     2, 2,
                     [&](std::size_t, const stop_flag& stop) {
                         while (!stop.requested()) usleep(1000);
                         ++stopped;
                     },
                     &cancel),
                 work_stopped);
    canceller.join();
    EXPECT_EQ(stopped.load(), 2);
}
