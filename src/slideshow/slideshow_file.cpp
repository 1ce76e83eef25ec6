// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow_file.hpp"

#include "encoder_settings.hpp"
#include "h264.hpp"
#include "names.hpp"

namespace tarnquill {

// Carries one video from its header to the finished file. begin() adds both streams, writes the
// header and starts the sound; then each photo's pictures go through write_video(), and
// photo_written() follows with the sound up to that photo's end. finish() writes what sound is
// left before it commits the output. begin() has to come first, since the writing methods use the
// stream pointers it sets.
timeline::timeline(const video_length& length, int sample_rate)
    : frames_per_image(std::int64_t{frames_per_second} * length.seconds),
      total_frames(frames_per_image * length.images),
      samples_per_image(std::int64_t{sample_rate} * length.seconds) {}

// Members are initialised in their declared order: reports_ is filled before out_ reads its
// timing, and sound_ exists before time_ asks it for the sample rate.
slideshow_file::slideshow_file(const video_length& length, std::shared_ptr<sound_encoding> music,
                               const frame_geometry& frame, const std::string& output_name, video_reports reports)
    : reports_(std::move(reports)),
      frame_(frame),
      out_(output_name, "mp4", reports_.timing),
      sound_(std::move(music), length.images * length.seconds),
      time_(length, sound_.encoder()->sample_rate),
      waiting_([this] { report(last_done_); }) {}

void slideshow_file::begin(const std::function<void(AVCodecParameters*)>& describe_video) {
    video_ = out_.add_stream(AVRational{1, frames_per_second});
    describe_video(video_->codecpar);
    audio_ = out_.add_stream(sound_.encoder());
    out_.begin();
    if (reports_.warning) {
        const std::string warning = level_warning(frame_.even_width, frame_.even_height, printable(file_name(name())));
        if (!warning.empty()) reports_.warning(warning);
    }
    sound_.start();
}

void slideshow_file::write_video(AVPacket* packet) { out_.write(video_, packet, AVRational{1, frames_per_second}); }

// k counts from 0, hence k + 1: at 48000 samples a second and 3 seconds a photo, photo 0 takes the
// sound to sample 144000, photo 1 to 288000.
void slideshow_file::photo_written(std::size_t k) { write_sound_until(static_cast<std::int64_t>(k + 1) * time_.samples_per_image); }

void slideshow_file::write_sound_until(std::int64_t until) {
    sound_.take_until(
        until, [&](AVPacket* p) { out_.write(audio_, p, sound_.encoder()->time_base); }, waiting_, reports_.timing);
}

void slideshow_file::report(std::int64_t done) {
    // Remembered because waiting_ repeats this figure while no new frame is done.
    last_done_ = done;
    if (reports_.progress) reports_.progress(done, time_.total_frames);
}

void slideshow_file::finish() {
    write_sound_until(INT64_MAX);
    out_.commit();
}

}  // namespace tarnquill
