// SPDX-License-Identifier: GPL-3.0-or-later
// Every line the two programs write on standard output and standard error,
// in the terminal's character set (its converter opened once): a failure's
// reason, the lines of a batch, each program's own lines.
#pragma once

#include <string>
#include <string_view>

#include "messages/terminal_text.hpp"

namespace tarnquill::messages {

class line_writer {
public:
    line_writer();

    void out(std::string_view line);
    void err(std::string_view line);
    // Text written as it is (a progress line that rewrites itself), then
    // flushed.
    void err_raw(std::string_view text);

    // Whether every line reached its stream.
    bool all_written();

private:
    terminal_text terminal_;
};

}  // namespace tarnquill::messages
