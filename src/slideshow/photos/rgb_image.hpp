// SPDX-License-Identifier: GPL-3.0-or-later
// A decoded photo: 8-bit RGB.
#pragma once

#include "slideshow/base/picture_memory.hpp"

namespace tarnquill {

struct rgb_image {
    int width = 0;
    int height = 0;
    picture_bytes pixels;  // width * height * 3, rows top to bottom
};

}  // namespace tarnquill
