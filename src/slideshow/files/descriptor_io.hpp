// SPDX-License-Identifier: GPL-3.0-or-later
// FFmpeg's reading and writing through a file descriptor we hold, instead of
// letting FFmpeg open a file by name: what was checked (a regular file, our
// own temporary file) is what gets read or written.
#pragma once

#include <memory>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/base/stop.hpp"
#include "slideshow/base/video_timing.hpp"

namespace tarnquill {

struct descriptor_io_deleter {
    void operator()(AVIOContext* io) const;
};
using descriptor_io_ptr = std::unique_ptr<AVIOContext, descriptor_io_deleter>;

// A seekable AVIOContext over `fd` (not owned; it must outlive the context),
// with a position of its own: reads and writes go through pread and pwrite,
// so several contexts over one descriptor don't disturb each other. When
// `stop` is set, reads end with AVERROR_EXIT. The time spent in reads and
// writes is added to `timing`'s writing.
descriptor_io_ptr open_descriptor_io(int fd, bool write, const stop_flag* stop = nullptr,
                                     video_timing* timing = nullptr);

// Reading `io` (made by open_descriptor_io) ends as at the end of the file
// once `bytes` more than it has read so far are read: a demuxer searching
// garbage for a frame stops there instead of reading (and keeping) the
// whole file. A negative `bytes` lifts the limit.
void limit_reading(AVIOContext* io, std::int64_t bytes);
// Whether reading `io` ever ended at such a limit.
bool reading_limit_reached(const AVIOContext* io);

}  // namespace tarnquill
