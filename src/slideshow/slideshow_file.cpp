// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow_file.hpp"

#include "encoder_settings.hpp"
#include "h264.hpp"
#include "names.hpp"

namespace tarnquill {

timeline::timeline(const slideshow_plan& plan, int sample_rate)
    : frames_per_image(std::int64_t{frames_per_second} * plan.random_time),
      total_frames(frames_per_image * static_cast<std::int64_t>(plan.selected_images.size())),
      samples_per_image(std::int64_t{sample_rate} * plan.random_time) {}

slideshow_file::slideshow_file(const slideshow_plan& plan, std::shared_ptr<sound_encoding> music, const frame_geometry& frame,
                               const std::string& output_name, const render_options& options)
    : options_(options),
      frame_(frame),
      out_(output_name, "mp4", options.timing),
      sound_(std::move(music), plan.total_video_time),
      time_(plan, sound_.encoder()->sample_rate),
      waiting_([this] { report(last_done_); }) {}

void slideshow_file::begin(const std::function<void(AVCodecParameters*)>& describe_video) {
    video_ = out_.add_stream(AVRational{1, frames_per_second});
    describe_video(video_->codecpar);
    audio_ = out_.add_stream(sound_.encoder());
    out_.begin();
    if (options_.warning) {
        const std::string warning = level_warning(frame_.even_width, frame_.even_height, printable(file_name(name())));
        if (!warning.empty()) options_.warning(warning);
    }
    sound_.start();
}

void slideshow_file::write_video(AVPacket* packet) { out_.write(video_, packet, AVRational{1, frames_per_second}); }

void slideshow_file::photo_written(std::size_t k) { write_sound_until(static_cast<std::int64_t>(k + 1) * time_.samples_per_image); }

void slideshow_file::write_sound_until(std::int64_t until) {
    sound_.take_until(
        until, [&](AVPacket* p) { out_.write(audio_, p, sound_.encoder()->time_base); }, waiting_, options_.timing);
}

void slideshow_file::report(std::int64_t done) {
    last_done_ = done;
    if (options_.progress) options_.progress(done, time_.total_frames);
}

void slideshow_file::finish() {
    write_sound_until(INT64_MAX);
    out_.commit();
}

}  // namespace tarnquill
