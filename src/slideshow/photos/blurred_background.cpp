// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/blurred_background.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/photos/photo_transforms.hpp"

namespace tarnquill {
namespace {

// The background is made at an eighth of the frame's sides.
constexpr int reduction = 8;
// The blur: three passes of a box this wide (as a fraction of the small
// picture's shorter side) on each side of a pixel, close to a Gaussian of
// that radius: at a 1080-pixel side, about 90 pixels of the frame.
constexpr double blur_radius = 0.085;
// What is left of the photo's brightness.
constexpr int darkening_percent = 60;

// One pass of a box blur of `radius` along a line of `count` pixels `step`
// bytes apart (each of 3 channels), its ends held.
void blur_line(std::uint8_t* line, int count, std::size_t step, int radius, std::vector<int>& scratch) {
    scratch.assign(static_cast<std::size_t>(count) * 3, 0);
    const int width = 2 * radius + 1;
    for (int c = 0; c < 3; ++c) {
        const auto at = [&](int i) { return line[static_cast<std::size_t>(std::clamp(i, 0, count - 1)) * step + c]; };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < count; ++i) {
            scratch[static_cast<std::size_t>(i) * 3 + c] = sum;
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c)
            line[static_cast<std::size_t>(i) * step + c] =
                static_cast<std::uint8_t>((scratch[static_cast<std::size_t>(i) * 3 + c] + width / 2) / width);
}

}  // namespace

void paint_blurred_background(std::uint8_t* canvas, std::size_t stride, int width, int height, const rgb_photo& photo) {
    const int small_width = std::max(2, (width + reduction - 1) / reduction);
    const int small_height = std::max(2, (height + reduction - 1) / reduction);
    // The middle of the photo with the frame's shape, which scaled covers it.
    const double frame_shape = static_cast<double>(width) / height;
    int crop_width = photo.width, crop_height = photo.height;
    if (static_cast<double>(photo.width) / photo.height > frame_shape)
        crop_width = std::max(1, static_cast<int>(std::lround(photo.height * frame_shape)));
    else
        crop_height = std::max(1, static_cast<int>(std::lround(photo.width / frame_shape)));
    const std::size_t photo_stride = static_cast<std::size_t>(photo.width) * 3;
    const std::uint8_t* crop = photo.pixels.data() +
                               static_cast<std::size_t>((photo.height - crop_height) / 2) * photo_stride +
                               static_cast<std::size_t>((photo.width - crop_width) / 2) * 3;
    const std::size_t small_stride = static_cast<std::size_t>(small_width) * 3;
    pixel_bytes small(small_stride * static_cast<std::size_t>(small_height));
    scale_rgb({crop, static_cast<int>(photo_stride), crop_width, crop_height},
              {small.data(), static_cast<int>(small_stride), small_width, small_height}, SWS_AREA, photo.name);

    const int radius = std::max(1, static_cast<int>(std::lround(blur_radius * std::min(small_width, small_height))));
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < small_height; ++y)
            blur_line(small.data() + static_cast<std::size_t>(y) * small_stride, small_width, 3, radius, scratch);
        for (int x = 0; x < small_width; ++x)
            blur_line(small.data() + static_cast<std::size_t>(x) * 3, small_height, small_stride, radius, scratch);
    }
    for (std::uint8_t& value : small) value = static_cast<std::uint8_t>((value * darkening_percent + 50) / 100);

    scale_rgb({small.data(), static_cast<int>(small_stride), small_width, small_height},
              {canvas, static_cast<int>(stride), width, height}, SWS_BICUBIC, photo.name);
}

}  // namespace tarnquill
