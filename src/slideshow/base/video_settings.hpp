// SPDX-License-Identifier: GPL-3.0-or-later
// How a video's frame is made, as the user chose it: the box that is its
// frame, each photo fitted into it (none: the frame is as large as the
// largest photos, and photos keep their size), what fills the frame around
// a photo, and how one photo gives way to the next. With them, the choices
// the programs offer, in the order they offer them: the window's drop-downs
// are these, item for item, and the command's words name them.
#pragma once

#include <string_view>

#include "slideshow/base/fit_box.hpp"
#include "slideshow/base/transitions.hpp"

namespace tarnquill {

enum class frame_background {
    black,
    // The photo itself, scaled to cover the frame, blurred and darkened.
    blurred_photo,
};

// Every video's frame rate.
constexpr int frames_per_second = 24;

struct video_settings {
    fit_box box;
    frame_background background = frame_background::black;
    photo_transition transition = photo_transition::cut;
    bool operator==(const video_settings&) const = default;
};

// The video sizes: the photos' own (no box), Full HD, Vertical Full HD
// (for clips watched upright) and 4K.
inline constexpr fit_box offered_video_sizes[] = {{}, {1920, 1080}, {1080, 1920}, {3840, 2160}};

// The backgrounds, each with the word that names it (--background).
struct offered_background {
    frame_background background;
    std::string_view word;
};
inline constexpr offered_background offered_backgrounds[] = {{frame_background::black, "black"},
                                                             {frame_background::blurred_photo, "blur"}};

// The transitions, each with the word that names it (--transition).
struct offered_transition {
    photo_transition transition;
    std::string_view word;
};
inline constexpr offered_transition offered_transitions[] = {{photo_transition::cut, "cut"},
                                                             {photo_transition::crossfade, "crossfade"}};

constexpr std::string_view word_for(frame_background background) {
    for (const offered_background& offered : offered_backgrounds)
        if (offered.background == background) return offered.word;
    return {};
}

}  // namespace tarnquill
