// SPDX-License-Identifier: GPL-3.0-or-later
// A photo's slow camera move (Motion: Pan and zoom): the frame's window
// zooms, at a constant pace, in from the whole frame or out to it, about a
// point of the photo, which stays where it is on the screen while the rest
// drifts away from it or toward it. The window is always the frame's shape
// and inside the frame (the photo and its background as composed for the
// video), so no new content is ever needed. Each photo draws its move once
// per batch; every showing of it, whatever its length, is the start of the
// same move.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace tarnquill {

// The closest a move's window comes: 1/1.2 of the frame.
constexpr double closest_zoom_at_most = 1.2;

struct photo_move {
    bool zoom_in = true;
    double closest = 1.15;                // the zoom at its closest (up to closest_zoom_at_most)
    double focus_x = 0.5, focus_y = 0.5;  // the point zoomed about, as fractions of the photo's width and height
    // The move's frames from the whole frame to its closest: the longest
    // showing it is for. A shorter one ends on the way.
    int frames = 96;

    // The zoom at move time t (frames from the move's start).
    double zoom_at(double t) const {
        const double share = std::clamp(t / frames, 0.0, 1.0);
        return std::pow(closest, zoom_in ? share : 1 - share);
    }
    // Text that differs whenever the move's frames would.
    std::string id() const;
    bool operator==(const photo_move&) const = default;
};

// Where a frame of the move looks, in pixels of the composed frame: its
// pixel x (a continuous coordinate, pixel i covering [i, i + 1)) shows the
// composed frame's point left + scale * x, and likewise down.
struct move_window {
    double left = 0, top = 0, scale = 1;
};

// The photo's place in the composed frame, in its pixels.
struct photo_place {
    double left = 0, top = 0, width = 0, height = 0;
};

// The window at move time t, for the photo at `place`.
move_window window_at(const photo_move& move, double t, const photo_place& place);

// A photo of a video that moves, and where it is on the video's frame.
struct moving_photo {
    photo_move move;
    photo_place place;
};

}  // namespace tarnquill
