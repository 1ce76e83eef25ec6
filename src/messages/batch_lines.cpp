// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/batch_lines.hpp"

#include "messages/batch_messages.hpp"
#include "messages/video_messages.hpp"

namespace tarnquill::messages {

// Plans and warnings go through the writer's err, the closing line through out; the writer is held
// by reference, so it must outlive this object.
batch_lines::batch_lines(line_writer& lines, std::string level_advice)
    : lines_(lines), level_advice_(std::move(level_advice)) {}

void batch_lines::video_made(const made_video& video) {
    lines_.err(describe_video(video));
    // An empty text means no warning, and then no line is written.
    if (const std::string warning = level_warning(video, level_advice_); !warning.empty()) lines_.err(warning);
}

void batch_lines::batch_ended(const batch_summary&) { lines_.out(videos_created()); }

}  // namespace tarnquill::messages
