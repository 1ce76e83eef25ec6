// SPDX-License-Identifier: GPL-3.0-or-later
// How a video's frame is made, as the user chose it: the box that is its
// frame, each photo fitted into it (none: the frame is as large as the
// largest photos, and photos keep their size), and what fills the frame
// around a photo.
#pragma once

#include "slideshow/base/fit_box.hpp"

namespace tarnquill {

enum class frame_background {
    black,
    // The photo itself, scaled to cover the frame, blurred and darkened.
    blurred_photo,
};

struct video_settings {
    fit_box fit;
    frame_background background = frame_background::black;
    bool operator==(const video_settings&) const = default;
};

}  // namespace tarnquill
