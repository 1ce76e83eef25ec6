// SPDX-License-Identifier: GPL-3.0-or-later
// What both ways of writing a video share: the output file with its two
// streams, the sound track, the timeline, progress reports, and the ending.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "compose.hpp"
#include "sound.hpp"
#include "video_output.hpp"
#include "video_timing.hpp"

namespace tarnquill {

// How long a video is: `images` shown `seconds` each.
struct video_length {
    int images = 0, seconds = 0;
};

// Frames and samples of a video.
struct timeline {
    std::int64_t frames_per_image, total_frames, samples_per_image;
    timeline(const video_length& length, int sample_rate);
};

// Whom a video tells how it goes; each may be empty.
struct video_reports {
    std::function<void(std::int64_t done, std::int64_t total)> progress;  // may throw to stop
    std::function<void(const std::string& line)> warning;
    video_timing* timing = nullptr;
};

class slideshow_file {
public:
    slideshow_file(const video_length& length, std::shared_ptr<sound_encoding> music, const frame_geometry& frame,
                   const std::string& output_name, video_reports reports);

    bool wants_global_headers() const { return out_.wants_global_headers(); }
    const timeline& time() const { return time_; }
    const std::string& name() const { return out_.name(); }
    const frame_geometry& frame() const { return frame_; }
    video_timing* timing() const { return reports_.timing; }

    // Adds the video stream (its parameters filled in by `describe_video`)
    // and the sound's, writes the file's header, warns when the frame is
    // beyond what players take, and starts the sound.
    void begin(const std::function<void(AVCodecParameters*)>& describe_video);
    // One packet of the video stream, timestamps in 1/24 s.
    void write_video(AVPacket* packet);
    // After photo k's pictures: the sound up to the photo's end.
    void photo_written(std::size_t k);
    // Frames done, for the progress report.
    void report(std::int64_t done);
    // Waiting for work in progress: the last figures again.
    const std::function<void()>& waiting() const { return waiting_; }
    // The rest of the sound; the file is finished and put in place.
    void finish();

private:
    void write_sound_until(std::int64_t until);

    video_reports reports_;
    frame_geometry frame_;
    video_output out_;
    sound_track sound_;
    timeline time_;
    AVStream* video_ = nullptr;
    AVStream* audio_ = nullptr;
    std::int64_t last_done_ = 0;
    std::function<void()> waiting_;
};

}  // namespace tarnquill
