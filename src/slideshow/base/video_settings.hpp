// SPDX-License-Identifier: GPL-3.0-or-later
// How a video's frame is made, as the user chose it: the box its photos are
// fitted into (none: the photos' own size).
#pragma once

#include "slideshow/base/fit_box.hpp"

namespace tarnquill {

struct video_settings {
    fit_box fit;
    bool operator==(const video_settings&) const = default;
};

}  // namespace tarnquill
