// SPDX-License-Identifier: GPL-3.0-or-later
// Sound out: a music file's sound as AAC (aac.hpp), and each video's sound
// track cut from it.
//
// A music file is encoded from its start as far as videos have needed it,
// and continued when a longer one needs more, so a batch encodes each music
// file once. Every video's sound track is the packets that cover its length,
// the last one trimmed to the video's end: a shorter video's sound is
// exactly the start of a longer one's. Past the music's end comes silence.
//
// A video that fades its music out takes its end from a second encoding of
// the samples the first was given, kept for it (faded_tail.hpp).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/base/video_timing.hpp"
#include "slideshow/sound/faded_tail.hpp"
#include "slideshow/sound/music_decoder.hpp"

namespace tarnquill {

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

    // The packets of a video's faded tail from the fade's junction on, as
    // new references, made once for each fade and kept (faded_tails). Reads
    // the music up to the fade's end first, so like encode_until, one thread
    // at a time. Needs `keep_samples`.
    std::vector<packet_ptr> faded_tail(const sound_fade& fade, const stop_flag* stop);

    // A new reference to packet `index` (timestamps in 1/sample rate), once
    // it is encoded. Null at once, with `*complete` set, when the packets
    // before it already cover the first `samples` samples; null when the
    // encoding broke, or `stop` was requested first.
    packet_ptr next_packet(std::size_t index, std::int64_t samples, const stop_flag* stop, bool* complete) const;

private:
    void unless_broken(const std::function<void()>& step);
    void read_frame(int samples);
    void keep_samples_until(std::int64_t until, const stop_flag* stop);
    void encode_frame(int samples);
    void fill_fifo(int wanted);
    void set_up_resampler(const AVChannelLayout& layout, int format, int rate);
    bool resampler_takes(const AVFrame* frame) const;

    music_source music_;
    codec_context_ptr encoder_;
    struct resampler_input {
        AVChannelLayout layout{};
        int format = -1;
        int rate = 0;
        ~resampler_input();
    };
    resampler_input input_;  // what the resampler converts from
    swr_ptr resampler_;
    audio_fifo_ptr fifo_;
    frame_ptr converted_ = make_frame();  // resampled music on its way into the FIFO
    frame_ptr frame_ = make_frame();      // one AAC frame's samples on their way into the encoder
    std::int64_t sent_ = 0;               // samples given to the encoder
    kept_samples samples_;                // each channel's samples read, when kept
    faded_tails tails_;

    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    std::vector<packet_ptr> packets_;
    std::int64_t covered_ = 0;
    std::uint64_t bytes_ = 0;
    bool broken_ = false;
};

// One video's sound track: `seconds` of a music's encoding, encoded further
// on a thread of its own when the encoding doesn't cover them yet.
class sound_track {
public:
    // `stop`: the video's (none: never stopped). The music fades out over
    // the track's last `fade_seconds` (0: it doesn't).
    sound_track(std::shared_ptr<sound_encoding> encoding, int seconds, const stop_flag* stop, double fade_seconds = 0);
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
