// SPDX-License-Identifier: GPL-3.0-or-later
// Every line the two programs write on standard output and standard error,
// in the user's language and the terminal's character set: the lines of a
// batch as it goes (each video's plan and level warning, "Videos created."),
// a failure's reason, and each program's own lines.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "slideshow/slideshow.hpp"

namespace tarnquill::messages {

class printer : public batch_observer {
public:
    // `failure_prefix` goes before a failure's reason ("tarnquill-batch: ");
    // `level_advice` ends the warning of a video too large for devices: what
    // the program offers to make it smaller.
    printer(std::string failure_prefix, std::string level_advice);

    // After each video: its plan, and a warning when its frame is beyond
    // what devices play.
    void video_made(const made_video& video) override;
    // "Videos created." on standard output.
    void batch_ended(const batch_summary& made) override;

    // Why the batch failed, on standard error.
    void failed(const std::exception& failure);
    // A line of the program's own.
    void out(std::string_view line);
    void err(std::string_view line);
    // Text written as it is (a progress line that rewrites itself), then
    // flushed.
    void err_raw(std::string_view text);

    // Whether every line reached its stream.
    bool all_written();

private:
    std::string failure_prefix_, level_advice_;
};

}  // namespace tarnquill::messages
