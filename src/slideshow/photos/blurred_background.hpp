// SPDX-License-Identifier: GPL-3.0-or-later
// The background of a photo on a frame larger than itself, when the user
// chose a blurred one: the photo scaled to cover the whole frame, blurred so
// strongly that no detail competes with the photo, and darkened a little so
// the photo stands out. It is made small (an eighth of the frame's sides),
// where blurring costs little, and scaled up to the frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "slideshow/photos/rgb_photo.hpp"

namespace tarnquill {

// Paints `photo`'s blurred copy over the width x height RGB canvas at
// `canvas` (rows `stride` bytes apart).
void paint_blurred_background(std::uint8_t* canvas, std::size_t stride, int width, int height, const rgb_photo& photo);

}  // namespace tarnquill
