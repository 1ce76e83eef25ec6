// SPDX-License-Identifier: GPL-3.0-or-later
// What every stage of one video needs from its caller, made once per video
// and handed down: which video it is, how photos are fitted, what the
// machine offers, what the batch keeps between videos, where its time goes,
// and how to keep reporting (and stop) while it waits for other threads.
#pragma once

#include <functional>
#include <string>

#include "slideshow/base/fit_box.hpp"
#include "slideshow/base/machine.hpp"
#include "slideshow/base/video_timing.hpp"

namespace tarnquill {

class photo_records;
class key_picture_store;
class sound_store;

struct video_context {
    std::string output_name;  // names the video in errors
    fit_box fit;              // photos larger than this are scaled down into it
    machine_resources machine;
    // What the batch keeps from one video to the next (none: the video
    // reads and makes everything itself).
    photo_records* photos = nullptr;
    key_picture_store* pictures = nullptr;
    sound_store* sounds = nullptr;
    video_timing* timing = nullptr;  // none: nobody measures
    // Called about ten times a second while the video waits for work on
    // other threads; may throw (Cancel, a signal) to stop the video.
    std::function<void()> waiting;

    void keep_reporting() const {
        if (waiting) waiting();
    }
};

}  // namespace tarnquill
