// SPDX-License-Identifier: GPL-3.0-or-later
// How one photo gives way to the next: the transitions the programs offer,
// and for each, what it is, in one table. Every stage asks the table (through
// the video's context) and none asks which transition it is: the schedule
// of a video's pictures, the music's fade, what the sound keeps. To change
// a dissolve's length or add a transition, change the table.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tarnquill {

enum class photo_transition {
    cut,
    // Each change of photo a dissolve of half a second centred on it, the
    // video fading in from black and out to black, its music fading out.
    crossfade,
};

// What a transition is, in frames of the video.
struct transition_plan {
    // The frames mixed at each change of photo, from the photo before to
    // the photo after: centred on the change, the later photo's share
    // growing a step each frame. 0: a cut.
    int dissolve_frames = 0;
    // The frames from black at the start: the first frame is black, the
    // first photo whole from frame `fade_in_frames` on. 0: none.
    int fade_in_frames = 0;
    // The frames to black at the end, the last of them black. 0: none.
    int fade_out_frames = 0;
    // The music fades out over the video's last seconds. 0: no fade.
    double music_fade_seconds = 0;

    // Whether frames mix two pictures.
    constexpr bool mixes() const { return dissolve_frames > 0 || fade_in_frames > 0 || fade_out_frames > 0; }
    // Whether the frame turns black at either end.
    constexpr bool fades() const { return fade_in_frames > 0 || fade_out_frames > 0; }
    // The music's samples are kept as they are read, for its fade.
    constexpr bool keeps_music_samples() const { return music_fade_seconds > 0; }

    // The fewest frames each photo of a video of `photos` may be shown for:
    // its mixed frames and a frame of its own between them (the first photo
    // fades in and dissolves out, the last dissolves in and fades out, one
    // alone fades in and out).
    constexpr std::int64_t shortest_photo_frames(std::int64_t photos) const {
        const int before = dissolve_frames / 2, after = dissolve_frames - before;  // around a change
        if (photos <= 1) return fade_in_frames + fade_out_frames + 1;
        return std::max({std::int64_t{fade_in_frames} + before + 1, std::int64_t{dissolve_frames} + 1,
                         std::int64_t{after} + fade_out_frames + 1});
    }
    // The most frames between a picture and the reference picture before
    // it in coding order: a photo's key picture comes right after the
    // photo before's last frame of its own, and is shown after the
    // dissolve or fade that leads to it.
    constexpr std::int64_t longest_reference_step() const {
        return std::max({dissolve_frames > 0 ? dissolve_frames + 1 : 0, fade_in_frames, fade_out_frames});
    }
};

// The table: what each transition is.
struct transition_entry {
    photo_transition transition;
    transition_plan plan;
};
inline constexpr transition_entry transition_plans[] = {
    {photo_transition::cut, {}},
    {photo_transition::crossfade,
     {.dissolve_frames = 12, .fade_in_frames = 12, .fade_out_frames = 12, .music_fade_seconds = 1.5}},
};

constexpr const transition_plan& transition_plan_for(photo_transition transition) {
    for (const transition_entry& entry : transition_plans)
        if (entry.transition == transition) return entry.plan;
    return transition_plans[0].plan;
}

}  // namespace tarnquill
