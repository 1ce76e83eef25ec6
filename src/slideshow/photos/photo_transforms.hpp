// SPDX-License-Identifier: GPL-3.0-or-later
// What happens to a decoded photo before it is shown: scaled to the size
// that fits the box, turned upright by its EXIF orientation.
#pragma once

#include <cstdint>
#include <string>

#include "slideshow/photos/rgb_photo.hpp"

namespace tarnquill {

// Scales an RGB area of a photo (`width` x `height` pixels at `pixels`,
// rows `stride` bytes apart) to exactly `to`'s size, with swscale's filter
// `flags`; `name` names the photo in errors.
struct rgb_area {
    const std::uint8_t* pixels;
    int stride, width, height;
};
struct rgb_target {
    std::uint8_t* pixels;
    int stride, width, height;
};
void scale_rgb(const rgb_area& from, const rgb_target& to, int flags, const std::string& name);

// The photo scaled to exactly width x height with a Lanczos filter.
rgb_photo resize_photo(rgb_photo photo, int width, int height);

// The photo turned as EXIF orientation 1..8 says (others: as it is).
rgb_photo apply_orientation(const rgb_photo& photo, int orientation);

}  // namespace tarnquill
