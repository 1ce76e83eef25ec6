// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/sound/sound_encoding.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

// An AAC encoder for `channels` channels at the sample rate it offers
// nearest above `sample_rate`, as every encoding of the music makes it.
codec_context_ptr open_aac_encoder(int channels, int sample_rate, const std::string& file) {
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    if (!codec) throw failure(sentence(TQ_WORDS("library", "FFmpeg has no %1 encoder"), {"\"aac\""}));
    codec_context_ptr encoder(avcodec_alloc_context3(codec));
    if (!encoder) throw std::bad_alloc();
    AVCodecContext* enc = encoder.get();
    av_channel_layout_default(&enc->ch_layout, channels);
    enc->sample_rate = pick_sample_rate(codec, sample_rate);
    enc->sample_fmt = AV_SAMPLE_FMT_FLTP;
    enc->bit_rate = channels == 1 ? 96000 : 160000;
    enc->time_base = AVRational{1, enc->sample_rate};
    // The MP4 container takes the encoder's headers in the stream parameters.
    enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The fast coder takes a fraction of the default one's time; at these bit
    // rates the difference is not audible.
    dictionary aac_options;
    aac_options.set("aac_coder", "fast");
    check_av(avcodec_open2(enc, codec, &aac_options.entries),
             TQ_WORDS("library", "cannot open the AAC encoder for %1: %2"), file);
    return encoder;
}

// The second encoder warms up this many frames before the junction.
constexpr int fade_warm_up_frames = 3;
// The fade: a second and a half.
constexpr double fade_seconds = 1.5;

}  // namespace

sound_fade fade_for(std::int64_t end, int sample_rate, int frame_size) {
    sound_fade f;
    f.end = end;
    f.fade = std::max<std::int64_t>(0, end - std::llround(fade_seconds * sample_rate));
    // The packet at the junction spans the frame before the fade and the
    // first faded one; its first half, where it meets the unfaded packet
    // before it, is unfaded in both.
    f.junction = std::max<std::int64_t>(0, (f.fade / frame_size - 1) * frame_size);
    f.start = std::max<std::int64_t>(0, f.junction - std::int64_t{fade_warm_up_frames} * frame_size);
    return f;
}

sound_encoding::sound_encoding(music_source music, bool keep_samples) : music_(std::move(music)) {
    const AVCodecContext* decoder = music_.decoder.get();
    encoder_ = open_aac_encoder(decoder->ch_layout.nb_channels == 1 ? 1 : 2, decoder->sample_rate, music_.path);
    AVCodecContext* enc = encoder_.get();
    if (keep_samples) samples_.resize(static_cast<std::size_t>(enc->ch_layout.nb_channels));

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
    // Frames are never cut short: the encoder looks one frame ahead, so a
    // packet depends only on the music, never on where a video ends.
    unless_broken([&] {
        while (covered() < samples) {
            throw_if_stopped(stop);
            encode_frame(encoder_->frame_size);
        }
    });
}

void sound_encoding::unless_broken(const std::function<void()>& step) {
    // Once broken, it stays so: a frame can't be encoded after one failed.
    if (broken()) throw failure(sentence(TQ_WORDS("library", "cannot read the sound of %1"), {named(music_.path)}));
    try {
        step();
    } catch (const work_stopped&) {
        throw;  // stopped between frames: the encoding goes on next time
    } catch (...) {
        std::lock_guard<std::mutex> lock(mutex_);
        broken_ = true;
        changed_.notify_all();
        throw;
    }
}

// The next `samples` samples of the music, resampled, into `frame_`.
void sound_encoding::read_frame(int samples) {
    fill_fifo(samples);
    prepare_frame(frame_.get(), encoder_.get(), samples, music_.path);
    if (av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(frame_->data), samples) != samples)
        throw failure(
            sentence(TQ_WORDS("library", "cannot convert audio %1: samples went missing"), {named(music_.path)}));
}

// Kept samples are read up to `until` (a frame at a time), ahead of the
// encoder when a fade needs them.
void sound_encoding::keep_samples_until(std::int64_t until, const stop_flag* stop) {
    const int size = encoder_->frame_size;
    while (static_cast<std::int64_t>(samples_[0].size()) < until) {
        throw_if_stopped(stop);
        read_frame(size);
        for (std::size_t c = 0; c < samples_.size(); ++c) {
            const float* from = reinterpret_cast<const float*>(frame_->extended_data[c]);
            samples_[c].insert(samples_[c].end(), from, from + size);
        }
        std::lock_guard<std::mutex> lock(mutex_);
        bytes_ += static_cast<std::uint64_t>(size) * samples_.size() * sizeof(float);
    }
}

void sound_encoding::encode_frame(int samples) {
    if (keeps_samples()) {
        // From the samples kept.
        keep_samples_until(sent_ + samples, nullptr);
        prepare_frame(frame_.get(), encoder_.get(), samples, music_.path);
        for (std::size_t c = 0; c < samples_.size(); ++c)
            std::copy_n(samples_[c].begin() + sent_, samples, reinterpret_cast<float*>(frame_->extended_data[c]));
    } else {
        read_frame(samples);
    }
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
    return reference_to(packets_[index].get());
}

packet_ptr sound_encoding::reference_to(const AVPacket* packet) const {
    packet_ptr copy = make_packet();
    check_av(av_packet_ref(copy.get(), packet), TQ_WORDS("library", "cannot read the sound of %1: %2"), music_.path);
    return copy;
}

std::vector<packet_ptr> sound_encoding::faded_tail(std::int64_t end, const stop_flag* stop) {
    if (samples_.empty()) throw std::logic_error("a faded tail needs the music's samples kept");
    const std::lock_guard<std::mutex> one_at_a_time(tails_mutex_);
    auto kept = faded_tails_.find(end);
    if (kept == faded_tails_.end()) {
        // The samples up to the video's end, without encoding them: the
        // music's own packets are needed only up to the junction.
        unless_broken([&] { keep_samples_until(end, stop); });
        kept = faded_tails_.emplace(end, encode_faded(fade_for(end, encoder_->sample_rate, encoder_->frame_size), stop))
                   .first;
        std::lock_guard<std::mutex> lock(mutex_);
        for (const packet_ptr& p : kept->second) bytes_ += static_cast<std::uint64_t>(p->size);
    }
    std::vector<packet_ptr> copies;
    for (const packet_ptr& p : kept->second) copies.push_back(reference_to(p.get()));
    return copies;
}

// A second encoder, given the kept samples from the fade's start on, faded
// sample by sample: an S-shaped gain (a raised cosine) that leaves the music
// without a kink and reaches silence smoothly at the video's last sample;
// nothing after it. Its packets from the junction on.
std::vector<packet_ptr> sound_encoding::encode_faded(const sound_fade& fade, const stop_flag* stop) const {
    const codec_context_ptr encoder =
        open_aac_encoder(encoder_->ch_layout.nb_channels, encoder_->sample_rate, music_.path);
    const int size = encoder->frame_size;
    const double length = static_cast<double>(std::max<std::int64_t>(1, fade.end - 1 - fade.fade));
    auto gain = [&](std::int64_t at) {
        if (at < fade.fade) return 1.0;
        if (at >= fade.end) return 0.0;
        const double rest = static_cast<double>(fade.end - 1 - at) / length;  // 1 at the fade's start, 0 at the end
        const double s = std::sin(rest * 1.5707963267948966);
        return s * s;
    };
    const frame_ptr frame = make_frame();
    const packet_ptr packet = make_packet();
    std::vector<packet_ptr> packets;
    std::vector<float> gains(static_cast<std::size_t>(size));
    std::int64_t covered = 0;
    for (std::int64_t at = fade.start; covered < fade.end; at += size) {
        throw_if_stopped(stop);
        prepare_frame(frame.get(), encoder.get(), size, music_.path);
        frame->pts = at;
        for (int i = 0; i < size; ++i) gains[static_cast<std::size_t>(i)] = static_cast<float>(gain(at + i));
        for (std::size_t c = 0; c < samples_.size(); ++c) {
            float* to = reinterpret_cast<float*>(frame->extended_data[c]);
            for (int i = 0; i < size; ++i) {
                const auto kept = static_cast<std::size_t>(at + i);
                to[i] = kept < samples_[c].size() ? samples_[c][kept] * gains[static_cast<std::size_t>(i)] : 0.0f;
            }
        }
        encode_and_drain(encoder.get(), frame.get(), packet.get(), music_.path, [&](AVPacket* p) {
            covered = std::max(covered, p->pts + p->duration);
            if (p->pts < fade.junction) return;
            packets.push_back(make_packet());
            av_packet_move_ref(packets.back().get(), p);
        });
    }
    return packets;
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

sound_track::sound_track(std::shared_ptr<sound_encoding> encoding, int seconds, const stop_flag* stop, bool fade_out)
    : encoding_(std::move(encoding)),
      total_samples_(std::int64_t{seconds} * encoding_->encoder()->sample_rate),
      video_stop_(stop),
      stop_(stop) {
    if (fade_out) fade_ = fade_for(total_samples_, encoding_->encoder()->sample_rate, encoding_->encoder()->frame_size);
}

sound_track::~sound_track() {
    stop_.request();
    if (worker_.joinable()) worker_.join();
}

void sound_track::start() {
    // Without a fade, the music's own packets to the end; with one, to the
    // junction, then the faded tail.
    const std::int64_t own_until = fade_ ? fade_->junction : total_samples_;
    if (!fade_ && encoding_->covered() >= own_until) {
        finished_ = true;
        return;
    }
    worker_ = std::thread([this, own_until] {
        std::exception_ptr failure;
        std::vector<packet_ptr> tail;
        try {
            encoding_->encode_until(own_until, &stop_);
            if (fade_) tail = encoding_->faded_tail(total_samples_, &stop_);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            failure_ = failure;
            tail_ = std::move(tail);
            finished_ = true;
        }
        ended_.notify_all();
    });
}

void sound_track::take_until(std::int64_t until, const std::function<void(AVPacket*)>& take, video_timing* timing) {
    until = std::min(until, total_samples_);
    const std::int64_t own_until = fade_ ? std::min(until, fade_->junction) : until;
    const auto hand_on = [&](AVPacket* packet) {
        // The last packet of the track ends with the video.
        if (packet->pts + packet->duration > total_samples_) packet->duration = total_samples_ - packet->pts;
        take(packet);
    };
    for (;;) {
        bool complete = false;
        packet_ptr packet;
        {
            const timed waiting_for_sound(timing, &video_timing::sound);
            packet = encoding_->next_packet(next_, own_until, video_stop_, &complete);
        }
        if (complete) break;
        if (!packet) {
            throw_if_stopped(video_stop_);
            // The encoding broke, here or in an earlier video: no packet will
            // come. Our own thread's reason, once it has ended, says why.
            std::unique_lock<std::mutex> lock(mutex_);
            ended_.wait(lock, [&] { return finished_; });
            if (failure_) std::rethrow_exception(failure_);
            throw failure(sentence(TQ_WORDS("library", "cannot read the sound of %1"), {named(encoding_->path())}));
        }
        if (packet->pts >= own_until) break;
        ++next_;
        hand_on(packet.get());
    }
    if (!fade_ || until <= fade_->junction) return;
    {
        // The faded tail, once the track's thread has made it (it ends at
        // once when the video is stopped).
        const timed waiting_for_sound(timing, &video_timing::sound);
        std::unique_lock<std::mutex> lock(mutex_);
        ended_.wait(lock, [&] { return finished_; });
        if (failure_) std::rethrow_exception(failure_);
    }
    for (; next_in_tail_ < tail_.size(); ++next_in_tail_) {
        AVPacket* packet = tail_[next_in_tail_].get();
        if (packet->pts >= until) return;
        hand_on(packet);
    }
}

}  // namespace tarnquill
