// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/time_left.hpp"

#include <gtest/gtest.h>

using namespace tarnquill;

// The estimate of the time left counts on reuse: once every photo's key
// picture is made, a video costs only what every video costs.
TEST(TimeLeft, CountsOnKeyPicturesBeingReused) {
    // The first video: 10 s, 8 of them making its 10 key pictures.
    time_left_estimate estimate(11, 10);
    EXPECT_FALSE(estimate.seconds_left());
    estimate.video_done(10, 8, 10, 0);
    // Every photo is made: ten more videos at 2 s each, not at 10 s.
    EXPECT_NEAR(*estimate.seconds_left(), 20, 1e-9);

    // 20 photos, 10 made by the first video: the second makes about half
    // of its photos, the third a quarter, and so on.
    time_left_estimate half(4, 20);
    half.video_done(10, 8, 10, 0);
    EXPECT_NEAR(*half.seconds_left(), 3 * 2 + 0.8 * 10 * (1 - 0.125), 1e-9);
    half.video_done(6, 4, 5, 5);  // as reckoned
    EXPECT_NEAR(*half.seconds_left(), 2 * 2 + 0.8 * 5 * (1 - 0.25), 1e-9);
}
