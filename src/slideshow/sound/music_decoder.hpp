// SPDX-License-Identifier: GPL-3.0-or-later
// Music in: a music file opened and decoded, read only through the
// descriptor that was checked (a regular file within the size limit), and
// only that file: a container that names other files or addresses gets
// none of them opened.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/base/stop.hpp"
#include "slideshow/files/descriptor_io.hpp"
#include "slideshow/files/source_file.hpp"

namespace tarnquill {

// Music files up to 1 GB (an hour of lossless stereo); larger ones are
// refused before anything is read.
constexpr std::int64_t max_music_file_bytes = std::int64_t{1} << 30;
// A file that gives no sound in its first 64 MB is taken to have none, and a
// stretch of 64 MB without sound inside a file is taken as its end.
constexpr std::int64_t max_music_bytes_without_sound = std::int64_t{64} << 20;

// A music file opened for decoding. Members are destroyed bottom up: the
// decoder and the demuxer before the I/O context and the file under them.
struct music_source {
    std::string path;
    // Follows the flag it was opened with: requested, reading ends at its
    // next step. Its own, so its address holds while the source moves.
    std::unique_ptr<stop_flag> stop;
    std::unique_ptr<source_file> file;
    descriptor_io_ptr io;
    input_format_ptr format;
    codec_context_ptr decoder;
    int stream_index = -1;
    packet_ptr packet = make_packet();
    frame_ptr frame = make_frame();
    bool have_frame = false;  // `frame` holds decoded samples not yet handed on
    bool input_done = false;
    bool drained = false;
};

// Opens the music (already opened as `file`) and decodes its first sound;
// fails naming the file when it can't be read or gives no sound. When
// `stop` is requested, the opening, and later reading, end at their next
// step.
music_source open_music_file(std::unique_ptr<source_file> file, const stop_flag* stop);

// The next decoded frame into source.frame; false at the end of the music.
// Damaged frames in the middle of a track are skipped, as players do.
bool next_music_frame(music_source& source);

}  // namespace tarnquill
