// SPDX-License-Identifier: GPL-3.0-or-later
// What every stage of one video needs from its caller, made once per video
// and handed down: which video it is, how its frame is made, what the
// machine offers, where its time goes, and how to keep reporting (and stop)
// while it waits for other threads. What a batch keeps between videos is
// each stage's own, handed to it beside this.
#pragma once

#include <functional>
#include <string>

#include "slideshow/base/machine.hpp"
#include "slideshow/base/video_settings.hpp"
#include "slideshow/base/video_timing.hpp"

namespace tarnquill {

struct video_context {
    std::string output_name;  // names the video in errors
    video_settings settings;  // how its frame is made
    machine_resources machine;
    video_timing* timing = nullptr;  // none: nobody measures
    // Called about ten times a second while the video waits for work on
    // other threads; may throw (Cancel, a signal) to stop the video.
    std::function<void()> waiting;

    void keep_reporting() const {
        if (waiting) waiting();
    }
};

}  // namespace tarnquill
