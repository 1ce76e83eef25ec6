// SPDX-License-Identifier: GPL-3.0-or-later
// One video file being written. It is written in a hidden folder of its own
// beside its final name (".<final name>.XXXXXX", mode 0700, locked while it
// is written), through the descriptors opened there and never by name, so
// nobody else who may write in the output folder can redirect the writing.
// Nothing appears under the final name until commit(), which finishes the
// file, flushes it to disk and moves it over the final name; a video_output
// destroyed before that removes its file and its folder.
#pragma once

#include <string>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/base/unique_fd.hpp"
#include "slideshow/files/descriptor_io.hpp"

namespace tarnquill {

class video_output {
public:
    // `container`: FFmpeg's name of the file format.
    // `timing`: where the time of muxing, writing and flushing is added.
    explicit video_output(const std::string& output_name, const char* container = "mp4",
                          video_timing* timing = nullptr);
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
    // Writes the container header (index at the front).
    void begin();
    // Writes one packet of `stream`; its timestamps are in `time_base`.
    void write(AVStream* stream, AVPacket* packet, AVRational time_base);
    // Finishes the file and puts it in place under its final name.
    void commit();
    // The finished file's size in bytes (0 before commit).
    std::uint64_t bytes() const { return bytes_; }

private:
    // Removes an entry of a folder when it goes, unless `folder` was reset.
    struct entry_removal {
        int folder = -1;
        std::string name;
        int flags = 0;
        entry_removal() = default;
        entry_removal(const entry_removal&) = delete;
        entry_removal& operator=(const entry_removal&) = delete;
        ~entry_removal();
    };
    // The hidden folder beside the final name, made, checked and locked.
    void make_hidden_folder();
    // The muxer, writing through our descriptor.
    void open_muxer(const char* container);
    static int open_for_reading(AVFormatContext* muxer, AVIOContext** io, const char* url, int flags,
                                AVDictionary** options);
    static int close_reading(AVFormatContext* muxer, AVIOContext* io);

    // Members go in reverse order of declaration, and that order is what
    // makes an unfinished video leave nothing: the muxer and its I/O first
    // (they may still write), then the file's name is removed (while the
    // hidden folder is open and locked), the file closed, the hidden
    // folder removed (now empty) and its lock released as it is closed,
    // and the output folder closed last.
    std::string output_name_;
    unique_fd folder_;        // the output folder
    std::string final_name_;  // the video's name in it
    unique_fd hidden_;        // the hidden folder, locked while the file is ours and unfinished
    entry_removal hidden_removal_;
    unique_fd file_;  // the video, in the hidden folder
    entry_removal file_removal_;
    video_timing* timing_;
    double writing_before_ = 0;  // timing_'s writing when this file began
    descriptor_io_ptr io_;
    output_format_ptr muxer_;
    std::uint64_t bytes_ = 0;
};

}  // namespace tarnquill
