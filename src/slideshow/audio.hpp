// SPDX-License-Identifier: GPL-3.0-or-later
// The sound track: the start of a music file, decoded, resampled and encoded
// as AAC on a thread of its own while the pictures are written.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "ffmpeg_util.hpp"

namespace tarnquill {

// A music file opened for decoding.
struct audio_source {
    std::string path;
    input_format_ptr format;
    codec_context_ptr decoder;
    int stream_index = -1;
    packet_ptr packet = make_packet();
    frame_ptr frame = make_frame();
    bool have_frame = false;  // `frame` holds decoded samples not yet handed on
    bool input_done = false;
    bool drained = false;
};

// Opens the music and decodes its first sound; fails naming the file when it
// can't be read or gives no sound.
audio_source open_audio(const std::string& path);

// `seconds` of AAC (FFmpeg's "aac", fast coder; 160 kb/s stereo or 96 kb/s
// mono, at the music's own sample rate) cut from the start of the music; past
// the music's end, silence.
class sound_track {
public:
    sound_track(audio_source music, int seconds, bool global_header, const std::string& output_name);
    sound_track(const sound_track&) = delete;
    sound_track& operator=(const sound_track&) = delete;
    ~sound_track();

    const AVCodecContext* encoder() const { return encoder_.get(); }
    std::int64_t total_samples() const { return total_samples_; }

    // Starts encoding on the track's own thread.
    void start();
    // Hands `take` every packet (timestamps in 1/sample rate) that starts
    // before sample `until`, waiting for the encoder as needed; a failure of
    // the encoding thread is thrown here.
    template <typename Take>
    void take_until(std::int64_t until, Take&& take) {
        for (;;) {
            packet_ptr packet = next_packet_before(until);
            if (!packet) return;
            take(packet.get());
        }
    }

private:
    packet_ptr next_packet_before(std::int64_t until);
    void encode_all();
    void fill_fifo(int wanted);
    void encode_frame(const AVFrame* frame);
    void publish(packet_ptr packet);

    audio_source source_;
    std::string output_name_;
    codec_context_ptr encoder_;
    swr_ptr resampler_;
    audio_fifo_ptr fifo_;
    frame_ptr converted_ = make_frame();  // resampled music on its way into the FIFO
    std::int64_t total_samples_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<packet_ptr> ready_;
    bool finished_ = false;
    std::exception_ptr failure_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace tarnquill
