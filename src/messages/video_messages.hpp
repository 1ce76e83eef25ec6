// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' words for what the library reports of a video, in the
// user's language (language.hpp). Both the window and the batch command
// print these lines; each gives its own advice where a user can act (the
// window names its Video size, the batch command its --fit option).
#pragma once

#include <string>

#include "slideshow/slideshow.hpp"

namespace tarnquill::messages {

// "created_video_0.mp4: 9 photos x 3 s, music song.mp3, photos a.jpg, b.jpg, ..."
std::string describe_video(const made_video& video);

// "6.0", or "beyond 6.2" for a frame beyond every level.
std::string level_name(int level);

// A warning for a video whose frame hardware players may not play (beyond
// level 5.1), ending in `advice`: "warning: created_video_0.mp4: the frame
// is 4032x4032, H.264 level 6.0, beyond the 5.1 that phones, TVs and
// hardware decoders play; <advice>". Empty for a video within level 5.1.
std::string level_warning(const made_video& video, const std::string& advice);

}  // namespace tarnquill::messages
