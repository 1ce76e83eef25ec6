// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/ffmpeg.hpp"

#include <cstdarg>
#include <map>
#include <mutex>

namespace tarnquill {
namespace {

// Per thread: a failure must be explained by the message of its own
// thread, not by one another thread logged meanwhile.
thread_local std::string last_message;

// And per FFmpeg object: an encoder may log from threads of its own
// (libx264's), and its failure surfaces on the thread that called it.
struct object_messages {
    std::mutex mutex;
    std::map<const void*, std::string> last;
};

object_messages& by_object() {
    static object_messages* messages = new object_messages;  // used until the process ends
    return *messages;
}

// Messages of objects nobody asked about are dropped beyond this many.
constexpr std::size_t kept_objects = 64;

}  // namespace

void keep_ffmpeg_message(void* context, int level, const char* format, va_list args) {
    if (level > AV_LOG_ERROR) return;
    char line[512];
    int print_prefix = 0;
    av_log_format_line2(context, level, format, args, line, sizeof line, &print_prefix);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (text.empty()) return;
    last_message = text;
    if (!context) return;
    object_messages& objects = by_object();
    std::lock_guard<std::mutex> lock(objects.mutex);
    if (objects.last.size() >= kept_objects && !objects.last.count(context)) objects.last.erase(objects.last.begin());
    objects.last[context] = std::move(text);
}

void keep_ffmpeg_messages() {
    av_log_set_callback(keep_ffmpeg_message);
    take_ffmpeg_message();
}

std::string take_ffmpeg_message(const void* context) {
    std::string taken;
    taken.swap(last_message);
    if (!context) return taken;
    object_messages& objects = by_object();
    std::lock_guard<std::mutex> lock(objects.mutex);
    const auto found = objects.last.find(context);
    if (found == objects.last.end()) return taken;
    if (taken.empty()) taken = std::move(found->second);
    objects.last.erase(found);
    return taken;
}

}  // namespace tarnquill
