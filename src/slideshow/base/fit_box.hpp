// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting photos into a box: each is scaled, keeping its aspect ratio, to
// the largest size that fits inside it (down for a larger photo, up for a
// smaller one), so it fills the box's width or its height.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tarnquill {

// 0 x 0: no box, photos keep their size.
struct fit_box {
    int width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const fit_box&) const = default;
};

// The size a width x height photo is shown at inside `box` (sides rounded to
// the nearest pixel, at least 1).
inline void fitted_size(int& width, int& height, const fit_box& box) {
    if (box.empty() || width <= 0 || height <= 0) return;
    const std::int64_t w = width, h = height;
    if (w * box.height >= h * box.width) {  // the width is what binds
        height = static_cast<int>(std::clamp<std::int64_t>((h * box.width + w / 2) / w, 1, box.height));
        width = box.width;
    } else {
        width = static_cast<int>(std::clamp<std::int64_t>((w * box.height + h / 2) / h, 1, box.width));
        height = box.height;
    }
}

}  // namespace tarnquill
