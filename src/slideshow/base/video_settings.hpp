// SPDX-License-Identifier: GPL-3.0-or-later
// How a video's frame is made, as the user chose it: the box that is its
// frame, each photo fitted into it (none: the frame is as large as the
// largest photos, and photos keep their size), what fills the frame around
// a photo, how one photo gives way to the next, and whether photos move. With them, the choices
// the programs offer, in the order they offer them: the window's drop-downs
// are these, item for item, and the command's words name them.
#pragma once

#include <cstddef>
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

enum class photo_motion {
    none,
    // Each photo a slow zoom in or out about a point of it (photo_move.hpp).
    pan_zoom,
};

struct video_settings {
    fit_box box;
    frame_background background = frame_background::black;
    photo_transition transition = photo_transition::cut;
    photo_motion motion = photo_motion::none;
    bool operator==(const video_settings&) const = default;
};

// The video sizes: the photos' own (no box), Full HD, Vertical Full HD
// (for clips watched upright) and 4K.
inline constexpr fit_box offered_video_sizes[] = {{}, {1920, 1080}, {1080, 1920}, {3840, 2160}};

// A choice the programs offer, with the word that names it on the command
// line (--background black).
template <typename Choice>
struct offered {
    Choice choice;
    std::string_view word;
};
inline constexpr offered<frame_background> offered_backgrounds[] = {{frame_background::black, "black"},
                                                                    {frame_background::blurred_photo, "blur"}};
inline constexpr offered<photo_transition> offered_transitions[] = {{photo_transition::cut, "cut"},
                                                                    {photo_transition::crossfade, "crossfade"}};
inline constexpr offered<photo_motion> offered_motions[] = {{photo_motion::none, "none"},
                                                            {photo_motion::pan_zoom, "pan-zoom"}};

// The choice `word` names among `choices`, or none.
template <typename Choice, std::size_t count>
constexpr const Choice* choice_named(const offered<Choice> (&choices)[count], std::string_view word) {
    for (const offered<Choice>& c : choices)
        if (c.word == word) return &c.choice;
    return nullptr;
}
// The word that names `choice` among `choices`.
template <typename Choice, std::size_t count>
constexpr std::string_view word_for(const offered<Choice> (&choices)[count], Choice choice) {
    for (const offered<Choice>& c : choices)
        if (c.choice == choice) return c.word;
    return {};
}

}  // namespace tarnquill
