// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/video_messages.hpp"

#include "slideshow/base/names.hpp"

namespace tarnquill::messages {

std::string describe_video(const made_video& video) {
    const slideshow_plan& plan = video.plan;
    std::string line = printable(video.name) + ": " + std::to_string(plan.random_images) + " images x " +
                       std::to_string(plan.random_time) + " s, music " + printable(file_name(plan.selected_audio)) +
                       ", images";
    for (std::size_t i = 0; i < plan.selected_images.size(); ++i)
        line += (i ? ", " : " ") + printable(file_name(plan.selected_images[i]));
    return line;
}

std::string level_name(int level) {
    if (level == beyond_every_h264_level) return "beyond " + level_name(h264_level_6_2);
    return std::to_string(level / 10) + "." + std::to_string(level % 10);
}

std::string level_warning(const made_video& video) {
    if (video.plays_on_devices()) return {};
    const std::string start = "warning: " + printable(video.name) + ": the frame is " + std::to_string(video.width) +
                              "x" + std::to_string(video.height) + ", ";
    if (video.level == beyond_every_h264_level)
        return start + "beyond every H.264 level (" + level_name(h264_level_6_2) +
               " is the highest): most players, and all hardware decoders, will refuse it";
    return start + "H.264 level " + level_name(video.level) + ", beyond the " + level_name(h264_level_5_1) +
           " that phones, TVs and hardware decoders play";
}

}  // namespace tarnquill::messages
