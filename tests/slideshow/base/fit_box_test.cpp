// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/fit_box.hpp"

#include <gtest/gtest.h>

using namespace tarnquill;
// A photo fills the box's width or height, its aspect kept: scaled down
// when larger, up when smaller.
TEST(FitBox, SizesKeepTheAspectAndFillTheBox) {
    struct fit_case {
        int width, height;
        fit_box box;
        int fitted_width, fitted_height;
    };
    const fit_case cases[] = {
        {4000, 3000, {1920, 1080}, 1440, 1080},                                          // the height binds
        {3000, 4000, {1920, 1080}, 810, 1080},  {4000, 1000, {1920, 1080}, 1920, 480},   // the width binds
        {4032, 3024, {3840, 2160}, 2880, 2160}, {1920, 1080, {1920, 1080}, 1920, 1080},  // exactly the box
        {800, 600, {1920, 1080}, 1440, 1080},   {640, 480, {1080, 1920}, 1080, 810},     // smaller: scaled up
        {1080, 1920, {1080, 1920}, 1080, 1920}, {17, 16, {1920, 1080}, 1148, 1080},
        {1921, 1081, {1920, 1080}, 1919, 1080},  // 1919.2: a hair narrower than the box
        {3001, 4001, {1920, 1080}, 810, 1080},   // 809.8 rounds to 810
        {100000, 10, {1920, 1080}, 1920, 1},     // never below one pixel
        {4000, 3000, {}, 4000, 3000},            // no box
    };
    for (const fit_case& c : cases) {
        int w = c.width, h = c.height;
        fitted_size(w, h, c.box);
        EXPECT_EQ(w, c.fitted_width) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.fitted_height) << c.width << "x" << c.height;
    }
}
