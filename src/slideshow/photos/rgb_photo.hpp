// SPDX-License-Identifier: GPL-3.0-or-later
// A decoded photo: 8-bit RGB.
#pragma once

#include <string>

#include "slideshow/base/pixel_buffers.hpp"

namespace tarnquill {

struct rgb_photo {
    int width = 0;
    int height = 0;
    pixel_bytes pixels;  // width * height * 3, rows top to bottom
    std::string name;    // its file, for errors
};

}  // namespace tarnquill
