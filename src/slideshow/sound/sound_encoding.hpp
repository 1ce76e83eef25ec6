// SPDX-License-Identifier: GPL-3.0-or-later
// Sound out: a music file's sound as AAC (FFmpeg's "aac", fast coder;
// 160 kb/s stereo or 96 kb/s mono, at the music's own sample rate), and each
// video's sound track cut from it.
//
// A music file is encoded from its start as far as videos have needed it,
// and continued when a longer one needs more, so a batch encodes each music
// file once. Every video's sound track is the packets that cover its length,
// the last one trimmed to the video's end: a shorter video's sound is
// exactly the start of a longer one's. Past the music's end comes silence.
//
// A video that fades its music out takes the music's own packets up to a
// junction just before the fade, and from there packets of a second
// encoding of the same samples, faded. AAC frames overlap (each packet's
// transform spans two frames' samples) and an encoder's first packets
// differ from a warmed-up one's, so the second encoder starts a few frames
// before the junction on exactly the samples the first was given (kept
// for it, as the first was given them): at the junction both frames agree
// and their overlap adds up without a click. Each length's faded tail is
// encoded once per music file.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/base/video_timing.hpp"
#include "slideshow/sound/music_decoder.hpp"

namespace tarnquill {

// A video's fade-out, in samples of the music: the second encoder starts at
// `start` (a frame boundary), its packets are used from `junction` on, the
// gain falls from 1 at `fade` to 0 at the video's last sample, before `end`.
struct sound_fade {
    std::int64_t start = 0, junction = 0, fade = 0, end = 0;
};
// The fade of a video of `end` samples at `sample_rate`, in AAC frames of
// `frame_size`: a second and a half long.
sound_fade fade_for(std::int64_t end, int sample_rate, int frame_size);

class sound_encoding {
public:
    // The music's own encoding; with `keep_samples`, it keeps the samples it
    // encodes (4 bytes each, per channel) to fade them.
    explicit sound_encoding(music_source music, bool keep_samples = false);
    sound_encoding(const sound_encoding&) = delete;
    sound_encoding& operator=(const sound_encoding&) = delete;

    const std::string& path() const { return music_.path; }
    const file_identity& identity() const { return music_.file->identity(); }
    const AVCodecContext* encoder() const { return encoder_.get(); }
    bool keeps_samples() const { return !samples_.empty(); }
    // Bytes of the packets and samples kept.
    std::uint64_t bytes() const;

    // Encodes more until the packets cover the first `samples` samples of
    // the music, or `stop` is set. One thread at a time; a failure leaves
    // the encoding unusable (broken() turns true).
    void encode_until(std::int64_t samples, const stop_flag* stop);
    bool broken() const;
    // Samples the packets cover so far.
    std::int64_t covered() const;

    // The packets of the video of `end` samples from its fade's junction on,
    // as new references: a second encoding of the kept samples, faded, made
    // once for each length and kept. Reads the music up to `end` first, so
    // like encode_until, one thread at a time. Needs `keep_samples`.
    std::vector<packet_ptr> faded_tail(std::int64_t end, const stop_flag* stop);

    // A new reference to packet `index` (timestamps in 1/sample rate), once
    // it is encoded. Null at once, with `*complete` set, when the packets
    // before it already cover the first `samples` samples; null when the
    // encoding broke, or `stop` was requested first.
    packet_ptr next_packet(std::size_t index, std::int64_t samples, const stop_flag* stop, bool* complete) const;

private:
    void unless_broken(const std::function<void()>& step);
    // A new reference to one of the packets kept.
    packet_ptr reference_to(const AVPacket* packet) const;
    void read_frame(int samples);
    void keep_samples_until(std::int64_t until, const stop_flag* stop);
    void encode_frame(int samples);
    void fill_fifo(int wanted);
    std::vector<packet_ptr> encode_faded(const sound_fade& fade, const stop_flag* stop) const;

    music_source music_;
    codec_context_ptr encoder_;
    swr_ptr resampler_;
    audio_fifo_ptr fifo_;
    frame_ptr converted_ = make_frame();       // resampled music on its way into the FIFO
    frame_ptr frame_ = make_frame();           // one AAC frame's samples on their way into the encoder
    std::int64_t sent_ = 0;                    // samples given to the encoder
    std::vector<std::vector<float>> samples_;  // each channel's samples read, when kept

    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    std::vector<packet_ptr> packets_;
    std::int64_t covered_ = 0;
    std::uint64_t bytes_ = 0;
    bool broken_ = false;
    std::map<std::int64_t, std::vector<packet_ptr>> faded_tails_;  // by the video's samples
    std::mutex tails_mutex_;                                       // one tail made at a time
};

// One video's sound track: `seconds` of a music's encoding, encoded further
// on a thread of its own when the encoding doesn't cover them yet.
class sound_track {
public:
    // `stop`: the video's (none: never stopped). With `fade_out`, the music
    // fades out over the track's last second and a half.
    sound_track(std::shared_ptr<sound_encoding> encoding, int seconds, const stop_flag* stop, bool fade_out = false);
    sound_track(const sound_track&) = delete;
    sound_track& operator=(const sound_track&) = delete;
    // Stops the encoding thread (at its next frame) and joins it.
    ~sound_track();

    const AVCodecContext* encoder() const { return encoding_->encoder(); }

    // Starts encoding what is missing, on the track's own thread.
    void start();
    // Hands `take` each packet of the track that starts before sample
    // `until`, waiting for the encoder as needed; a failure of the encoding
    // is thrown here, and work_stopped when the video is stopped first. The
    // time spent waiting is added to `timing`'s sound.
    void take_until(std::int64_t until, const std::function<void(AVPacket*)>& take, video_timing* timing = nullptr);

private:
    std::shared_ptr<sound_encoding> encoding_;
    std::int64_t total_samples_;
    std::optional<sound_fade> fade_;
    std::size_t next_ = 0;          // the next packet to take
    std::vector<packet_ptr> tail_;  // the faded packets, once made
    std::size_t next_in_tail_ = 0;

    const stop_flag* video_stop_;
    std::mutex mutex_;
    std::condition_variable ended_;  // finished_ turned true
    bool finished_ = false;
    std::exception_ptr failure_;
    stop_flag stop_;  // follows the video's; requested when the track ends
    std::thread worker_;
};

}  // namespace tarnquill
