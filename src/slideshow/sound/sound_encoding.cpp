// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/sound/sound_encoding.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "slideshow/base/sentence.hpp"
#include "slideshow/sound/aac.hpp"

namespace tarnquill {

sound_encoding::sound_encoding(music_source music, bool keep_samples) : music_(std::move(music)) {
    const AVCodecContext* decoder = music_.decoder.get();
    encoder_ = open_aac_encoder(decoder->ch_layout.nb_channels == 1 ? 1 : 2, decoder->sample_rate, music_.path);
    AVCodecContext* enc = encoder_.get();
    if (keep_samples) samples_.resize(static_cast<std::size_t>(enc->ch_layout.nb_channels));

    set_up_resampler(decoder->ch_layout, decoder->sample_fmt, decoder->sample_rate);
    fifo_.reset(av_audio_fifo_alloc(enc->sample_fmt, enc->ch_layout.nb_channels, enc->frame_size * 4));
    if (!fifo_) throw std::bad_alloc();
}

sound_encoding::resampler_input::~resampler_input() { av_channel_layout_uninit(&layout); }

// A resampler from music of this layout, format and rate to the encoder's.
// Music can change its layout or rate partway (files joined end to end),
// so each part is converted from its own.
void sound_encoding::set_up_resampler(const AVChannelLayout& layout, int format, int rate) {
    AVCodecContext* enc = encoder_.get();
    av_channel_layout_uninit(&input_.layout);
    if (layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&input_.layout, layout.nb_channels);
    else
        check_av(av_channel_layout_copy(&input_.layout, &layout), TQ_WORDS("library", "cannot convert audio %1: %2"),
                 music_.path);
    input_.format = format;
    input_.rate = rate;
    SwrContext* swr = nullptr;
    const int made = swr_alloc_set_opts2(&swr, &enc->ch_layout, enc->sample_fmt, enc->sample_rate, &input_.layout,
                                         static_cast<AVSampleFormat>(format), rate, 0, nullptr);
    resampler_.reset(swr);
    check_av(made, TQ_WORDS("library", "cannot convert audio %1: %2"), music_.path);
    check_av(swr_init(swr), TQ_WORDS("library", "cannot convert audio %1: %2"), music_.path);
}

bool sound_encoding::resampler_takes(const AVFrame* frame) const {
    if (frame->format != input_.format || frame->sample_rate != input_.rate) return false;
    if (frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
        return av_channel_layout_compare(&frame->ch_layout, &input_.layout) == 0;
    AVChannelLayout assumed{};  // a default layout holds nothing to free
    av_channel_layout_default(&assumed, frame->ch_layout.nb_channels);
    return av_channel_layout_compare(&assumed, &input_.layout) == 0;
}

std::uint64_t sound_encoding::bytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_ + tails_.bytes();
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
    return new_reference(packets_[index].get(), music_.path);
}

std::vector<packet_ptr> sound_encoding::faded_tail(const sound_fade& fade, const stop_flag* stop) {
    if (samples_.empty()) throw std::logic_error("a faded tail needs the music's samples kept");
    // The samples up to the video's end, without encoding them: the music's
    // own packets are needed only up to the junction.
    unless_broken([&] { keep_samples_until(fade.end, stop); });
    return tails_.tail(fade, samples_, *encoder_, music_.path, stop);
}

// Resamples decoded music into the FIFO until it holds `wanted` samples; past
// the end of the music it fills up with silence.
void sound_encoding::fill_fifo(int wanted) {
    const AVCodecContext* enc = encoder_.get();
    AVFrame* converted = converted_.get();
    // Converts `in` (null: what the resampler still holds) into the FIFO;
    // the samples it gave.
    auto convert = [&](const AVFrame* in) {
        SwrContext* swr = resampler_.get();
        const int capacity = swr_get_out_samples(swr, in ? in->nb_samples : 0);
        if (capacity <= 0) return 0;
        prepare_frame(converted, enc, capacity, music_.path);
        const int produced = check_av(
            swr_convert(swr, converted->data, capacity,
                        in ? const_cast<const uint8_t**>(in->extended_data) : nullptr, in ? in->nb_samples : 0),
            TQ_WORDS("library", "cannot convert audio %1: %2"), music_.path);
        if (produced > 0 && av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(converted->data), produced) <
                                produced)
            throw std::bad_alloc();
        return produced;
    };
    while (av_audio_fifo_size(fifo_.get()) < wanted) {
        const bool more = next_music_frame(music_);
        const AVFrame* in = more ? music_.frame.get() : nullptr;
        if (in && !resampler_takes(in)) {
            // The music changed its channels or rate: what the old
            // resampler holds first, then a new one for the rest.
            while (convert(nullptr) > 0) {
            }
            set_up_resampler(in->ch_layout, in->format, in->sample_rate);
        }
        const int produced = convert(in);
        if (in) av_frame_unref(music_.frame.get());
        if (!more && produced == 0) {
            // The music has ended: silence for the rest.
            const int missing = wanted - av_audio_fifo_size(fifo_.get());
            prepare_frame(converted, enc, missing, music_.path);
            av_samples_set_silence(converted->data, 0, missing, enc->ch_layout.nb_channels, enc->sample_fmt);
            if (av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(converted->data), missing) < missing)
                throw std::bad_alloc();
        }
    }
}

sound_track::sound_track(std::shared_ptr<sound_encoding> encoding, int seconds, const stop_flag* stop,
                         double fade_seconds)
    : encoding_(std::move(encoding)),
      total_samples_(std::int64_t{seconds} * encoding_->encoder()->sample_rate),
      video_stop_(stop),
      stop_(stop) {
    if (fade_seconds > 0)
        fade_ =
            fade_for(total_samples_, encoding_->encoder()->sample_rate, encoding_->encoder()->frame_size, fade_seconds);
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
            if (fade_) tail = encoding_->faded_tail(*fade_, &stop_);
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
