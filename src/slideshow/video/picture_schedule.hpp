// SPDX-License-Identifier: GPL-3.0-or-later
// What each of a video's pictures is, frame by frame: the one place that
// says it. A pure function of the photos' count, their frames each, the
// transition and whether the photos move; the writer
// (write_scheduled_pictures.cpp) follows it.
//
// Each photo is its key picture, made by the encoder, then pictures written
// without it: skipped pictures that repeat it, and where the transition
// mixes, pictures that mix the reference picture shown before with the one
// shown after. A mixed picture needs both coded before it, so the later
// photo's key picture is coded ahead of the dissolve that leads to it: it
// is shown one picture later than it is decoded, and so is every picture.
//
// A photo that moves is its move's pictures made by the encoder: its key
// picture, then anchors every few frames (`move_anchor_spacing`), each
// coded ahead of the frames before it; every other frame is predicted from
// the two around it by the move's own vectors (and in a dissolve, from a
// picture of each photo). The anchors' times in the move are the same for
// every showing of the photo, a longer one taking more of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "slideshow/base/transitions.hpp"
#include "slideshow/h264/written_pictures.hpp"

namespace tarnquill {

struct scheduled_picture {
    enum kind_of {
        key,      // photo `photo`'s key picture, its picture `part` (the IDR picture, then refinements)
        skipped,  // repeats the reference picture before it
        mixed,    // (128 - weight) / 128 of the reference shown before, weight / 128 of the one after
        predicted,  // the same, each moved by its photo's move (`views`); or list 0's alone (`single`)
    } kind = key;
    // The key picture's photo; `black` for the black frame of the fades.
    static constexpr std::size_t black = SIZE_MAX;
    std::size_t photo = 0;
    // Which of the photo's pictures: its key picture, then its refinements or
    // its move's anchors.
    int part = 0;
    bool idr = false;  // a key picture's first part that begins the stream anew
    int weight = 0;
    // What each list of a predicted picture shows: a photo (or the black
    // frame) at its move's time `time`, moved from its reference picture's
    // time `from` there.
    struct view {
        std::size_t photo = black;
        std::int64_t time = 0, from = 0;
    };
    view views[2];
    bool single = false;
    std::int64_t shown = 0, decoded = 0;  // in frames: its presentation and decoding times
    h264::picture_numbers numbers;
    // Which photo's turn it is when it is written: the writer takes that
    // photo's key picture first and, after its turn, writes the music up to
    // the photo's end. The turn after the last photo's is the ending.
    std::size_t turn = 0;
};

struct picture_schedule {
    std::vector<scheduled_picture> pictures;  // in coding order
    // How many pictures a picture may wait behind later ones it is shown
    // before: 1 where frames mix, else 0.
    int reordered = 0;
    // Whether the stream needs the parameter sets of mixed pictures
    // (h264/mixing_stream.hpp); else it is the encoder's as it made it.
    bool mixes = false;
};

// A move's anchors are this many frames apart. It divides 24, so the last
// frame of every showing of whole seconds is one. Chosen by bench/motion.sh
// (docs/benchmarks.md): the frames between predict as well from anchors
// a second apart as from closer ones, which cost the encoder more.
constexpr int move_anchor_spacing = 24;

// `photos` photos (at least 1), each on `frames_per_photo` frames (at least
// `transition.shortest_photo_frames(photos)`), each key picture of
// `key_parts` pictures (1 where frames mix or photos move); with a
// `move_spacing`, every photo moves, its anchors that many frames apart.
picture_schedule schedule_pictures(std::size_t photos, std::int64_t frames_per_photo, const transition_plan& transition,
                                   int key_parts = 1, int move_spacing = 0);

// The times in its move of the pictures a moving photo's showing of
// `frames_per_photo` frames needs made by the encoder: its key picture's,
// then its anchors'. The key picture is at the move's time
// `move_lead(transition)`: the frames the photo is seen before it.
std::vector<std::int64_t> move_picture_times(std::int64_t frames_per_photo, const transition_plan& transition,
                                             int spacing = move_anchor_spacing);
std::int64_t move_lead(const transition_plan& transition);
// The latest time in its move of a moving photo's whole frames, in a
// showing of `frames_per_photo` frames.
std::int64_t move_whole_until(std::int64_t frames_per_photo, const transition_plan& transition);

}  // namespace tarnquill
