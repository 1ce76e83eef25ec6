// SPDX-License-Identifier: GPL-3.0-or-later
// What both programs print of a batch as it goes: after each video its plan,
// and a warning when its frame is beyond what devices play; "Videos
// created." on standard output at the end. Each program owns one and hands
// it the reports it wants printed.
#pragma once

#include <string>

#include "messages/line_writer.hpp"
#include "slideshow/slideshow.hpp"

namespace tarnquill::messages {

class batch_lines : public batch_observer {
public:
    // `level_advice` ends the warning of a video too large for devices:
    // what the program offers to make it smaller.
    batch_lines(line_writer& lines, std::string level_advice);

    void video_made(const made_video& video) override;
    void batch_ended(const batch_summary& made) override;

private:
    line_writer& lines_;
    std::string level_advice_;
};

}  // namespace tarnquill::messages
