// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/video/video_file.hpp"

#include <cstring>

#include "slideshow/pictures/encoder_settings.hpp"

namespace tarnquill {

// Puts a video's pictures and sound into one mp4 output. begin() must come first, since it makes
// the streams that the write calls use. Pictures are then written in decoding order, with the
// sound of each photo drawn after them from the track, which waits for its encoder where needed.
// finish() takes the remaining sound and only then commits the output.
std::int64_t video_length::frames() const { return std::int64_t{frames_per_second} * seconds * photos; }

timeline::timeline(const video_length& length, int sample_rate)
    : frames_per_photo(std::int64_t{frames_per_second} * length.seconds),
      total_frames(length.frames()),
      samples_per_photo(std::int64_t{sample_rate} * length.seconds) {}

// Keeps a reference to `video`, which must outlive this object. `time_` reads the sample rate from
// `sound_`, so it has to stay declared after it.
video_file::video_file(const video_length& length, std::shared_ptr<sound_encoding> music, const video_frame& frame,
                       const video_context& video, progress_report progress)
    : video_(video),
      progress_(std::move(progress)),
      frame_(frame),
      out_(video.output_name, "mp4", video.timing),
      sound_(std::move(music), length.photos * length.seconds, video.stop, video.transition.music_fade_seconds),
      time_(length, sound_.encoder()->sample_rate) {}

void video_file::begin(const std::function<void(AVCodecParameters*)>& describe_video) {
    video_stream_ = out_.add_stream(AVRational{1, frames_per_second});
    describe_video(video_stream_->codecpar);
    sound_stream_ = out_.add_stream(sound_.encoder());
    out_.begin();
    sound_.start();
}

void video_file::write_video(AVPacket* packet) { out_.write(video_stream_, packet, AVRational{1, frames_per_second}); }

void video_file::write_picture(const std::vector<std::uint8_t>& bytes, std::int64_t shown, std::int64_t decoded,
                               bool key) {
    AVPacket* packet = picture_.get();
    check_av(av_new_packet(packet, static_cast<int>(bytes.size())), cannot_write_video, name());
    std::memcpy(packet->data, bytes.data(), bytes.size());
    packet->pts = shown;
    packet->dts = decoded;
    packet->duration = 1;
    if (key) packet->flags |= AV_PKT_FLAG_KEY;
    write_video(packet);
}

void video_file::write_sound_to_end_of_photo(std::size_t k) {
    // `k` counts from 0: with 5 s photos at 48000 Hz, k = 1 gives 2 * 240000 = sample 480000.
    write_sound_until(static_cast<std::int64_t>(k + 1) * time_.samples_per_photo);
}

void video_file::write_sound_until(std::int64_t until) {
    sound_.take_until(
        until, [&](AVPacket* p) { out_.write(sound_stream_, p, sound_.encoder()->time_base); }, video_.timing);
}

void video_file::report(std::int64_t done) {
    throw_if_stopped(video_.stop);
    if (progress_) progress_(done, time_.total_frames);
}

void video_file::finish() {
    // No packet starts as late as INT64_MAX, so this takes all that are left; a sound failure
    // throws here, before the commit.
    write_sound_until(INT64_MAX);
    out_.commit();
}

}  // namespace tarnquill
