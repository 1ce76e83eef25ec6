// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio.hpp"

#include <algorithm>

namespace tarnquill {
namespace {

// Next decoded frame into source.frame; false at the end of the stream.
bool next_audio_frame(audio_source& source) {
    // The frame that open_audio decoded as its test is still in source.frame; it is handed on
    // here, so the track's first samples aren't lost.
    if (source.have_frame) {
        source.have_frame = false;
        return true;
    }
    while (!source.drained) {
        // The decoder is asked for output before it is given input: one packet may hold several
        // frames, and taking them all first leaves room for the next packet. EAGAIN means it needs
        // more input, so the code below reads on.
        const int received = avcodec_receive_frame(source.decoder.get(), source.frame.get());
        if (received >= 0) return true;
        if (received == AVERROR_EOF) {
            source.drained = true;
            break;
        }
        if (received != AVERROR(EAGAIN)) check_av(received, "cannot decode audio", source.path);
        if (source.input_done) {
            avcodec_send_packet(source.decoder.get(), nullptr);
            continue;
        }
        const int read = av_read_frame(source.format.get(), source.packet.get());
        if (read == AVERROR_EOF) {
            source.input_done = true;
            // A null packet marks the end of the input, after which the decoder gives out the
            // frames it was still holding and then reports AVERROR_EOF.
            avcodec_send_packet(source.decoder.get(), nullptr);
            continue;
        }
        check_av(read, "cannot read audio", source.path);
        if (source.packet->stream_index == source.stream_index) {
            const int sent = avcodec_send_packet(source.decoder.get(), source.packet.get());
            // A damaged frame in the middle of a track is skipped, as players do.
            if (sent < 0 && sent != AVERROR_INVALIDDATA) check_av(sent, "cannot decode audio", source.path);
        }
        // Packets of other streams, such as a cover picture, end up here too; each must be
        // released before the next av_read_frame fills the same packet.
        av_packet_unref(source.packet.get());
    }
    return false;
}

// Takes the wanted rate if the encoder has it, else the nearest higher one, so that no high tones
// are lost, else 48000. With 32000, 44100 and 48000 on offer, 40000 gives 44100 and 96000 gives
// 48000. The list ends with a zero; no list means no restriction.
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
    // Unreferencing also resets every field, so it comes first, and av_frame_get_buffer comes last
    // because it sizes the buffer from the fields set here. The encoder may still hold a reference
    // to the previous samples, hence a new buffer each time.
    av_frame_unref(frame);
    frame->format = encoder->sample_fmt;
    frame->nb_samples = samples;
    frame->sample_rate = encoder->sample_rate;
    check_av(av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout), "cannot convert audio", file);
    check_av(av_frame_get_buffer(frame, 0), "cannot convert audio", file);
}

}  // namespace

audio_source open_audio(const std::string& path) {
    audio_source source;
    source.path = path;
    dictionary options;
    options.set("protocol_whitelist", "file");
    AVFormatContext* raw = nullptr;
    check_av(avformat_open_input(&raw, file_url(path).c_str(), nullptr, &options.entries), "cannot open audio", path);
    // Ownership is taken only after the open succeeded: on failure avformat_open_input frees the
    // context itself.
    source.format.reset(raw);
    check_av(avformat_find_stream_info(raw, nullptr), "cannot read audio", path);
    const AVCodec* codec = nullptr;
    source.stream_index = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (source.stream_index == AVERROR_STREAM_NOT_FOUND)
        throw std::runtime_error("cannot use audio " + quoted(path) + ": it has no audio stream");
    check_av(source.stream_index, "cannot decode audio", path);
    source.decoder.reset(avcodec_alloc_context3(codec));
    if (!source.decoder) throw std::bad_alloc();
    check_av(avcodec_parameters_to_context(source.decoder.get(), raw->streams[source.stream_index]->codecpar),
             "cannot decode audio", path);
    check_av(avcodec_open2(source.decoder.get(), codec, nullptr), "cannot open the audio decoder for", path);
    // A file is only accepted once it has given sound.
    if (!next_audio_frame(source))
        throw std::runtime_error("cannot decode audio " + quoted(path) + ": it holds no decodable sound");
    // Puts the test frame back, so the next call of next_audio_frame returns it instead of
    // decoding another.
    source.have_frame = true;
    return source;
}

sound_track::sound_track(audio_source music, int seconds, bool global_header, const std::string& output_name)
    : source_(std::move(music)), output_name_(output_name) {
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    if (!codec) throw std::runtime_error("FFmpeg has no \"aac\" encoder");
    // The music was moved into source_, so only source_ may be used from here on. Its decoder has
    // already given a frame, so its format, rate and channels are known.
    const AVCodecContext* decoder = source_.decoder.get();
    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_) throw std::bad_alloc();
    AVCodecContext* enc = encoder_.get();
    // Mono stays mono; any other channel count becomes stereo, so six channels are mixed down to
    // two by the resampler.
    const bool mono = decoder->ch_layout.nb_channels == 1;
    av_channel_layout_default(&enc->ch_layout, mono ? 1 : 2);
    enc->sample_rate = pick_sample_rate(codec, decoder->sample_rate);
    enc->sample_fmt = AV_SAMPLE_FMT_FLTP;
    enc->bit_rate = mono ? 96000 : 160000;
    // One tick is one sample, so timestamps are plain sample counts.
    enc->time_base = AVRational{1, enc->sample_rate};
    if (global_header) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The fast coder takes a fraction of the default one's time; at these bit
    // rates the difference is not audible.
    dictionary aac_options;
    aac_options.set("aac_coder", "fast");
    check_av(avcodec_open2(enc, codec, &aac_options.entries), "cannot open the AAC encoder for", output_name);

    // Some files give only a number of channels, without their order; the resampler then gets the
    // usual layout for that number.
    AVChannelLayout in_layout{};
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in_layout, decoder->ch_layout.nb_channels);
    else
        check_av(av_channel_layout_copy(&in_layout, &decoder->ch_layout), "cannot convert audio", source_.path);
    SwrContext* swr = nullptr;
    const int made = swr_alloc_set_opts2(&swr, &enc->ch_layout, enc->sample_fmt, enc->sample_rate, &in_layout,
                                         decoder->sample_fmt, decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in_layout);
    // Owned before the result is checked, so a throw frees it; the layout above is released early
    // for the same reason.
    resampler_.reset(swr);
    check_av(made, "cannot convert audio", source_.path);
    check_av(swr_init(swr), "cannot convert audio", source_.path);
    // frame_size is known only once the encoder is open. Four frames is just the starting size:
    // the FIFO grows when more is written.
    fifo_.reset(av_audio_fifo_alloc(enc->sample_fmt, enc->ch_layout.nb_channels, enc->frame_size * 4));
    if (!fifo_) throw std::bad_alloc();
    // Widened before multiplying: at 44100 Hz an int would overflow beyond 48695 seconds.
    total_samples_ = std::int64_t{seconds} * enc->sample_rate;
}

sound_track::~sound_track() {
    // The worker uses this object's members, so it must end before they are destroyed. It looks at
    // the flag between chunks, so the wait is for the chunk in hand at most. Without start there
    // is nothing to join.
    stopping_ = true;
    if (worker_.joinable()) worker_.join();
}

void sound_track::start() {
    // From here on decoding, resampling and the FIFO belong to the worker. ready_, finished_ and
    // failure_ are shared under mutex_. The thread holds `this`, so the object must stay where it
    // is, and start may be called only once.
    worker_ = std::thread([this] { encode_all(); });
}

packet_ptr sound_track::next_packet_before(std::int64_t until) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return !ready_.empty() || finished_; });
    if (!ready_.empty()) {
        // A packet at or past `until` stays queued for a later call: with `until` 2048, one at
        // 1024 is handed out and one at 2048 is kept.
        if (ready_.front()->pts >= until) return nullptr;
        packet_ptr packet = std::move(ready_.front());
        ready_.pop_front();
        return packet;
    }
    // Reached only when the queue is empty, so packets finished before a failure are still
    // delivered first. failure_ is not cleared, so later calls throw again.
    if (failure_) std::rethrow_exception(failure_);
    return nullptr;
}

void sound_track::publish(packet_ptr packet) {
    std::lock_guard<std::mutex> lock(mutex_);
    ready_.push_back(std::move(packet));
    changed_.notify_all();
}

void sound_track::encode_all() {
    // An exception leaving a thread's function would end the process, so it is stored for
    // next_packet_before to rethrow.
    try {
        AVCodecContext* enc = encoder_.get();
        frame_ptr frame = make_frame();
        std::int64_t sent = 0;
        while (sent < total_samples_ && !stopping_) {
            // The last chunk may be short: one second at 44100 Hz in frames of 1024 is 43 full
            // chunks and one of 68.
            const int chunk = static_cast<int>(std::min<std::int64_t>(enc->frame_size, total_samples_ - sent));
            fill_fifo(chunk);
            prepare_frame(frame.get(), enc, chunk, output_name_);
            if (av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(frame->data), chunk) != chunk)
                throw std::runtime_error("cannot convert audio " + quoted(source_.path) + ": samples went missing");
            frame->pts = sent;
            sent += chunk;
            encode_frame(frame.get());
        }
        // A null frame flushes the packets the encoder still holds back; when stopping, nobody
        // will take them.
        if (!stopping_) encode_frame(nullptr);
    } catch (...) {
        std::lock_guard<std::mutex> lock(mutex_);
        failure_ = std::current_exception();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Set after success, stop and failure alike, and after failure_, so a waiting reader wakes and
    // sees the failure.
    finished_ = true;
    changed_.notify_all();
}

void sound_track::encode_frame(const AVFrame* frame) {
    check_av(avcodec_send_frame(encoder_.get(), frame), "encoding failed for", output_name_);
    for (;;) {
        // A new packet each round, as publish gives the last one away to the queue. Draining until
        // EAGAIN leaves the encoder ready for the next frame.
        packet_ptr packet = make_packet();
        const int got = avcodec_receive_packet(encoder_.get(), packet.get());
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
        check_av(got, "encoding failed for", output_name_);
        publish(std::move(packet));
    }
}

// Resamples decoded music into the FIFO until it holds `wanted` samples; past
// the end of the music it fills up with silence.
void sound_track::fill_fifo(int wanted) {
    const AVCodecContext* enc = encoder_.get();
    SwrContext* swr = resampler_.get();
    AVFrame* converted = converted_.get();
    auto keep = [&](int samples) {
        if (av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(converted->data), samples) < samples)
            throw std::bad_alloc();
    };
    // A decoded frame rarely matches a chunk; what is left over stays for the next call. At equal
    // rates, 1152 samples written for a chunk of 1024 leave 128.
    while (av_audio_fifo_size(fifo_.get()) < wanted) {
        const bool more = next_audio_frame(source_);
        const AVFrame* in = more ? source_.frame.get() : nullptr;
        // An upper bound that includes samples the resampler has kept from earlier calls; with no
        // input it covers that remainder alone.
        const int capacity = swr_get_out_samples(swr, in ? in->nb_samples : 0);
        int produced = 0;
        if (capacity > 0) {
            prepare_frame(converted, enc, capacity, source_.path);
            // Null input flushes the resampler's remainder once the music is over.
            produced = check_av(swr_convert(swr, converted->data, capacity,
                                            in ? const_cast<const uint8_t**>(in->extended_data) : nullptr,
                                            in ? in->nb_samples : 0),
                                "cannot convert audio", source_.path);
            if (produced > 0) keep(produced);
        }
        if (in) av_frame_unref(source_.frame.get());
        // Nothing produced while music remains only means the resampler is still buffering.
        // Silence starts once its remainder is out too: with 300 of 1024 samples present, 724 are
        // added and the loop ends.
        if (!more && produced == 0) {
            // The music has ended: silence for the rest.
            const int missing = wanted - av_audio_fifo_size(fifo_.get());
            prepare_frame(converted, enc, missing, source_.path);
            av_samples_set_silence(converted->data, 0, missing, enc->ch_layout.nb_channels, enc->sample_fmt);
            keep(missing);
        }
    }
}

}  // namespace tarnquill
