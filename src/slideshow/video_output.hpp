// SPDX-License-Identifier: GPL-3.0-or-later
// One video file being written: a hidden temporary file beside its final
// name, the MP4 muxer and its streams. Nothing appears under the final name
// until commit(), which finishes the file, flushes it to disk and renames it
// over the final name; a video_output destroyed before that removes its
// temporary file.
#pragma once

#include <string>

#include "ffmpeg_util.hpp"

namespace tarnquill {

// Hidden name of the temporary files: ".<final name>.XXXXXX".
bool is_temporary_video_name(const std::string& file_name);

// Removes the temporary video files in `folder` that no running batch is
// writing (left by a batch that was killed or lost its machine); only names
// of our own pattern, only in that folder. Returns how many were removed.
int remove_stale_temporary_videos(const std::string& folder);

class video_output {
public:
    explicit video_output(const std::string& output_name);
    video_output(const video_output&) = delete;
    video_output& operator=(const video_output&) = delete;
    ~video_output();

    const std::string& name() const { return output_name_; }
    // True when the streams' encoders must put their headers in the stream
    // parameters rather than in the packets.
    bool wants_global_headers() const;
    // A stream with the encoder's parameters.
    AVStream* add_stream(const AVCodecContext* encoder);
    // A stream whose parameters the caller fills in.
    AVStream* add_stream(AVRational time_base);
    // Opens the file and writes the container header (index at the front).
    void begin();
    // Writes one packet of `stream`; its timestamps are in `time_base`.
    void write(AVStream* stream, AVPacket* packet, AVRational time_base);
    // Finishes the file and puts it in place under its final name.
    void commit();

private:
    std::string output_name_;
    std::string temporary_path_;
    int lock_fd_ = -1;  // open and locked while the file is ours and unfinished
    output_format_ptr muxer_;
    bool committed_ = false;
};

}  // namespace tarnquill
