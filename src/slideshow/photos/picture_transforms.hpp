// SPDX-License-Identifier: GPL-3.0-or-later
// What happens to a decoded photo before it is shown: scaled to the size
// that fits the box, turned upright by its EXIF orientation.
#pragma once

#include <string>

#include "slideshow/photos/rgb_image.hpp"

namespace tarnquill {

// Scales RGB to exactly width x height with a Lanczos filter; `name` names
// the photo in errors.
rgb_image resize_picture(rgb_image image, int width, int height, const std::string& name);

// The picture turned as EXIF orientation 1..8 says (others: as it is).
rgb_image apply_orientation(const rgb_image& image, int orientation);

}  // namespace tarnquill
