// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/sound/sound_encoding.hpp"

#include <algorithm>

#include "slideshow/base/sentence.hpp"

namespace tarnquill {
namespace {

int pick_sample_rate(const AVCodec* codec, int wanted) {
    const int* rates = codec->supported_samplerates;
    if (!rates) return wanted;
    int best = 0;
    for (const int* r = rates; *r; ++r) {
        if (*r == wanted) return wanted;
        if (*r > wanted && (best == 0 || *r < best)) best = *r;
    }
    return best ? best : 48000;
}

// An empty frame of `samples` samples in the encoder's format.
void prepare_frame(AVFrame* frame, const AVCodecContext* encoder, int samples, const std::string& file) {
    av_frame_unref(frame);
    frame->format = encoder->sample_fmt;
    frame->nb_samples = samples;
    frame->sample_rate = encoder->sample_rate;
    check_av(av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout),
             TQ_WORDS("library", "cannot convert audio %1: %2"), file);
    check_av(av_frame_get_buffer(frame, 0), TQ_WORDS("library", "cannot convert audio %1: %2"), file);
}

}  // namespace

sound_encoding::sound_encoding(music_source music) : music_(std::move(music)) {
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    if (!codec) throw failure(sentence(TQ_WORDS("library", "FFmpeg has no %1 encoder"), {"\"aac\""}));
    const AVCodecContext* decoder = music_.decoder.get();
    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_) throw std::bad_alloc();
    AVCodecContext* enc = encoder_.get();
    const bool mono = decoder->ch_layout.nb_channels == 1;
    av_channel_layout_default(&enc->ch_layout, mono ? 1 : 2);
    enc->sample_rate = pick_sample_rate(codec, decoder->sample_rate);
    enc->sample_fmt = AV_SAMPLE_FMT_FLTP;
    enc->bit_rate = mono ? 96000 : 160000;
    enc->time_base = AVRational{1, enc->sample_rate};
    // The MP4 container takes the encoder's headers in the stream parameters.
    enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The fast coder takes a fraction of the default one's time; at these bit
    // rates the difference is not audible.
    dictionary aac_options;
    aac_options.set("aac_coder", "fast");
    check_av(avcodec_open2(enc, codec, &aac_options.entries),
             TQ_WORDS("library", "cannot open the AAC encoder for %1: %2"), music_.path);

    AVChannelLayout in_layout{};
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in_layout, decoder->ch_layout.nb_channels);
    else
        check_av(av_channel_layout_copy(&in_layout, &decoder->ch_layout),
                 TQ_WORDS("library", "cannot convert audio %1: %2"), music_.path);
    SwrContext* swr = nullptr;
    const int made = swr_alloc_set_opts2(&swr, &enc->ch_layout, enc->sample_fmt, enc->sample_rate, &in_layout,
                                         decoder->sample_fmt, decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in_layout);
    resampler_.reset(swr);
    check_av(made, TQ_WORDS("library", "cannot convert audio %1: %2"), music_.path);
    check_av(swr_init(swr), TQ_WORDS("library", "cannot convert audio %1: %2"), music_.path);
    fifo_.reset(av_audio_fifo_alloc(enc->sample_fmt, enc->ch_layout.nb_channels, enc->frame_size * 4));
    if (!fifo_) throw std::bad_alloc();
}

std::uint64_t sound_encoding::bytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

bool sound_encoding::broken() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return broken_;
}

std::int64_t sound_encoding::covered() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return covered_;
}

void sound_encoding::encode_until(std::int64_t samples, const stop_flag* stop) {
    // Once broken, it stays so: a frame can't be encoded after one failed.
    if (broken())
        throw failure(sentence(TQ_WORDS("library", "cannot read the sound of %1"), {quoted_name(music_.path)}));
    try {
        // Frames are never cut short: the encoder looks one frame ahead, so
        // a packet depends only on the music, never on where a video ends.
        while (covered() < samples) {
            throw_if_stopped(stop);
            encode_frame(encoder_->frame_size);
        }
    } catch (const work_stopped&) {
        throw;  // stopped between frames: the encoding goes on next time
    } catch (...) {
        std::lock_guard<std::mutex> lock(mutex_);
        broken_ = true;
        changed_.notify_all();
        throw;
    }
}

void sound_encoding::encode_frame(int samples) {
    fill_fifo(samples);
    prepare_frame(frame_.get(), encoder_.get(), samples, music_.path);
    if (av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(frame_->data), samples) != samples)
        throw failure(
            sentence(TQ_WORDS("library", "cannot convert audio %1: samples went missing"), {quoted_name(music_.path)}));
    frame_->pts = sent_;
    sent_ += samples;
    packet_ptr packet = make_packet();
    encode_and_drain(encoder_.get(), frame_.get(), packet.get(), music_.path, [&](AVPacket* p) {
        packet_ptr kept = make_packet();
        av_packet_move_ref(kept.get(), p);
        std::lock_guard<std::mutex> lock(mutex_);
        covered_ = std::max(covered_, kept->pts + kept->duration);
        bytes_ += static_cast<std::uint64_t>(kept->size);
        packets_.push_back(std::move(kept));
        changed_.notify_all();
    });
}

packet_ptr sound_encoding::next_packet(std::size_t index, std::int64_t samples, const stop_flag* stop,
                                       bool* complete) const {
    std::unique_lock<std::mutex> lock(mutex_);
    auto ready = [&] { return index < packets_.size() || broken_ || covered_ >= samples; };
    *complete = false;
    if (!wait_unless_stopped(changed_, lock, stop, ready) || broken_) return nullptr;
    if (index >= packets_.size()) {
        *complete = true;
        return nullptr;
    }
    packet_ptr copy = make_packet();
    check_av(av_packet_ref(copy.get(), packets_[index].get()), TQ_WORDS("library", "cannot read the sound of %1: %2"),
             music_.path);
    return copy;
}

// Resamples decoded music into the FIFO until it holds `wanted` samples; past
// the end of the music it fills up with silence.
void sound_encoding::fill_fifo(int wanted) {
    const AVCodecContext* enc = encoder_.get();
    SwrContext* swr = resampler_.get();
    AVFrame* converted = converted_.get();
    auto keep = [&](int samples) {
        if (av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(converted->data), samples) < samples)
            throw std::bad_alloc();
    };
    while (av_audio_fifo_size(fifo_.get()) < wanted) {
        const bool more = next_music_frame(music_);
        const AVFrame* in = more ? music_.frame.get() : nullptr;
        const int capacity = swr_get_out_samples(swr, in ? in->nb_samples : 0);
        int produced = 0;
        if (capacity > 0) {
            prepare_frame(converted, enc, capacity, music_.path);
            produced = check_av(
                swr_convert(swr, converted->data, capacity,
                            in ? const_cast<const uint8_t**>(in->extended_data) : nullptr, in ? in->nb_samples : 0),
                TQ_WORDS("library", "cannot convert audio %1: %2"), music_.path);
            if (produced > 0) keep(produced);
        }
        if (in) av_frame_unref(music_.frame.get());
        if (!more && produced == 0) {
            // The music has ended: silence for the rest.
            const int missing = wanted - av_audio_fifo_size(fifo_.get());
            prepare_frame(converted, enc, missing, music_.path);
            av_samples_set_silence(converted->data, 0, missing, enc->ch_layout.nb_channels, enc->sample_fmt);
            keep(missing);
        }
    }
}

sound_track::sound_track(std::shared_ptr<sound_encoding> encoding, int seconds, const stop_flag* stop)
    : encoding_(std::move(encoding)),
      total_samples_(std::int64_t{seconds} * encoding_->encoder()->sample_rate),
      video_stop_(stop),
      stop_(stop) {}

sound_track::~sound_track() {
    stop_.request();
    if (worker_.joinable()) worker_.join();
}

void sound_track::start() {
    if (encoding_->covered() >= total_samples_) {
        finished_ = true;
        return;
    }
    worker_ = std::thread([this] {
        std::exception_ptr failure;
        try {
            encoding_->encode_until(total_samples_, &stop_);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            failure_ = failure;
            finished_ = true;
        }
        ended_.notify_all();
    });
}

void sound_track::take_until(std::int64_t until, const std::function<void(AVPacket*)>& take, video_timing* timing) {
    until = std::min(until, total_samples_);
    for (;;) {
        bool complete = false;
        packet_ptr packet;
        {
            const timed waiting_for_sound(timing, &video_timing::sound);
            packet = encoding_->next_packet(next_, until, video_stop_, &complete);
        }
        if (complete) return;
        if (!packet) {
            throw_if_stopped(video_stop_);
            // The encoding broke, here or in an earlier video: no packet will
            // come. Our own thread's reason, once it has ended, says why.
            std::unique_lock<std::mutex> lock(mutex_);
            ended_.wait(lock, [&] { return finished_; });
            if (failure_) std::rethrow_exception(failure_);
            throw failure(
                sentence(TQ_WORDS("library", "cannot read the sound of %1"), {quoted_name(encoding_->path())}));
        }
        if (packet->pts >= until) return;
        // The last packet of the track ends with the video.
        if (packet->pts + packet->duration > total_samples_) packet->duration = total_samples_ - packet->pts;
        ++next_;
        take(packet.get());
    }
}

}  // namespace tarnquill
