// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/printer.hpp"

#include <iostream>

#include "messages/batch_messages.hpp"
#include "messages/failure_messages.hpp"
#include "messages/terminal_text.hpp"
#include "messages/video_messages.hpp"

namespace tarnquill::messages {

// Words each event of a batch and sends it through out or err, where for_terminal converts it and
// the stream is flushed at once. Videos, warnings and failures go to standard error, leaving
// standard output to the closing line and the program's own.
printer::printer(std::string failure_prefix, std::string level_advice)
    : failure_prefix_(std::move(failure_prefix)), level_advice_(std::move(level_advice)) {}

void printer::out(std::string_view line) { std::cout << for_terminal(line) << std::endl; }

void printer::err(std::string_view line) { std::cerr << for_terminal(line) << std::endl; }

void printer::err_raw(std::string_view text) { std::cerr << for_terminal(text) << std::flush; }

void printer::video_made(const made_video& video) {
    err(describe_video(video));
    if (const std::string warning = level_warning(video, level_advice_); !warning.empty()) err(warning);
}

void printer::batch_ended(const batch_summary&) { out(videos_created()); }

void printer::failed(const std::exception& failure) { err(failure_prefix_ + failure_text(failure)); }

// An error state stays set once a write fails, so one check after the last line covers all the
// earlier ones.
bool printer::all_written() {
    std::cout.flush();
    std::cerr.flush();
    return std::cout.good() && std::cerr.good();
}

}  // namespace tarnquill::messages
