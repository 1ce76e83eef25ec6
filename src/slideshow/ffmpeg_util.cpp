// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg_util.hpp"

#include <cstdarg>

namespace tarnquill {
namespace {

// Per thread: encoders run on worker threads, and a failure must be
// explained by the message of its own thread.
thread_local std::string last_message;

void keep_error_lines(void* context, int level, const char* format, va_list args) {
    if (level > AV_LOG_ERROR) return;
    char line[512];
    int print_prefix = 0;
    av_log_format_line2(context, level, format, args, line, sizeof line, &print_prefix);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (text.empty()) return;
    last_message = text;
}

}  // namespace

void keep_ffmpeg_messages() {
    av_log_set_callback(keep_error_lines);
    take_ffmpeg_message();
}

std::string take_ffmpeg_message() {
    std::string taken;
    taken.swap(last_message);
    return taken;
}

}  // namespace tarnquill
