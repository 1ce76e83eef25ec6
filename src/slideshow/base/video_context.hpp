// SPDX-License-Identifier: GPL-3.0-or-later
// What every stage of one video needs from its caller, made once per video
// and handed down: which video it is, how its frame is made and what its
// transition is, what the
// machine offers, where its time goes, and the flag that stops it. What a
// batch keeps between videos is each stage's own, handed to it beside this.
#pragma once

#include <string>

#include "slideshow/base/machine.hpp"
#include "slideshow/base/stop.hpp"
#include "slideshow/base/video_settings.hpp"
#include "slideshow/base/video_timing.hpp"

namespace tarnquill {

struct video_context {
    std::string output_name;  // names the video in errors
    video_settings settings;  // how its frame is made
    machine_resources machine;
    video_timing* timing = nullptr;  // none: nobody measures
    // Requested (Cancel, a signal): every stage ends at its next step with
    // work_stopped. None: the video is never stopped.
    const stop_flag* stop = nullptr;
    // What its transition is: the table's (as a test may set it).
    transition_plan transition = transition_plan_for(settings.transition);
};

}  // namespace tarnquill
