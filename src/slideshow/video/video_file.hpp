// SPDX-License-Identifier: GPL-3.0-or-later
// The video file being written: the output file with its two streams, the
// sound track, the timeline, progress, and the ending. Both ways of writing
// a video's pictures (writers.hpp) go through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "slideshow/base/video_context.hpp"
#include "slideshow/files/video_output.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/sound/sound_encoding.hpp"

namespace tarnquill {

// How long a video is: `photos` shown `seconds` each.
struct video_length {
    int photos = 0, seconds = 0;
    std::int64_t frames() const;  // at the video's frame rate
};

// Frames and samples of a video.
struct timeline {
    std::int64_t frames_per_photo, total_frames, samples_per_photo;
    timeline(const video_length& length, int sample_rate);
};

// Frames done of all the video's frames, reported as they advance.
using progress_report = std::function<void(std::int64_t done, std::int64_t total)>;

class video_file {
public:
    video_file(const video_length& length, std::shared_ptr<sound_encoding> music, const video_frame& frame,
               const video_context& video, progress_report progress);

    bool wants_global_headers() const { return out_.wants_global_headers(); }
    const timeline& time() const { return time_; }
    const std::string& name() const { return out_.name(); }
    const video_frame& frame() const { return frame_; }
    const video_context& video() const { return video_; }
    video_timing* timing() const { return video_.timing; }

    // Adds the video stream (its parameters filled in by `describe_video`)
    // and the sound's, writes the file's header and starts the sound.
    void begin(const std::function<void(AVCodecParameters*)>& describe_video);
    // One packet of the video stream, timestamps in 1/24 s.
    void write_video(AVPacket* packet);
    // One picture of `bytes` (framed as the stream's packets are), shown at
    // frame `shown` and decoded at frame `decoded`, one frame long; a key
    // frame when `key`.
    void write_picture(const std::vector<std::uint8_t>& bytes, std::int64_t shown, std::int64_t decoded, bool key);
    // After photo k's pictures: the sound up to the photo's end.
    void write_sound_to_end_of_photo(std::size_t k);
    // Frames done, for the progress report; where the writing stops
    // (work_stopped) once the video's stop flag is requested.
    void report(std::int64_t done);
    // The rest of the sound; the file is finished and put in place.
    void finish();
    // Bytes of the finished file.
    std::uint64_t bytes() const { return out_.bytes(); }

private:
    void write_sound_until(std::int64_t until);

    const video_context& video_;
    progress_report progress_;
    video_frame frame_;
    // Destroyed in reverse order: the sound track (its encoding thread
    // joined) before the output, whose file is removed when it was not
    // finished.
    video_output out_;
    sound_track sound_;
    timeline time_;
    AVStream* video_stream_ = nullptr;
    AVStream* sound_stream_ = nullptr;
    packet_ptr picture_ = make_packet();
};

}  // namespace tarnquill
