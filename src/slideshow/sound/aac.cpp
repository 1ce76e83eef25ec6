// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/sound/aac.hpp"

#include "slideshow/base/sentence.hpp"

namespace tarnquill {
namespace {

// Picks the wanted rate if the encoder lists it or lists none, otherwise the lowest listed rate
// above it: from 96000, 64000 and 48000, a wanted 50000 gives 64000.
int pick_sample_rate(const AVCodec* codec, int wanted) {
    const int* rates = codec->supported_samplerates;
    if (!rates) return wanted;
    int best = 0;
    // The list ends with a zero and may be in any order.
    for (const int* r = rates; *r; ++r) {
        if (*r == wanted) return wanted;
        if (*r > wanted && (best == 0 || *r < best)) best = *r;
    }
    // `best` is still 0 when every listed rate is below the wanted one.
    return best ? best : 48000;
}

}  // namespace

// Unreferencing also resets the timestamp, so callers set `pts` after this call. Format, sample
// count and layout must be in place before the buffer is allocated.
void prepare_frame(AVFrame* frame, const AVCodecContext* encoder, int samples, const std::string& file) {
    av_frame_unref(frame);
    frame->format = encoder->sample_fmt;
    frame->nb_samples = samples;
    frame->sample_rate = encoder->sample_rate;
    check_av(av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout),
             TQ_WORDS("library", "cannot convert audio %1: %2"), file);
    check_av(av_frame_get_buffer(frame, 0), TQ_WORDS("library", "cannot convert audio %1: %2"), file);
}

codec_context_ptr open_aac_encoder(int channels, int sample_rate, const std::string& file) {
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    if (!codec) throw failure(sentence(TQ_WORDS("library", "FFmpeg has no %1 encoder"), {named("aac")}));
    codec_context_ptr encoder(avcodec_alloc_context3(codec));
    if (!encoder) throw std::bad_alloc();
    AVCodecContext* enc = encoder.get();
    av_channel_layout_default(&enc->ch_layout, channels);
    enc->sample_rate = pick_sample_rate(codec, sample_rate);
    // Planar floats: callers fill one float array per channel.
    enc->sample_fmt = AV_SAMPLE_FMT_FLTP;
    enc->bit_rate = channels == 1 ? 96000 : 160000;
    // Timestamps thus count samples, the unit in which fades and covered lengths are compared.
    enc->time_base = AVRational{1, enc->sample_rate};
    // The MP4 container takes the encoder's headers in the stream parameters.
    enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The fast coder takes a fraction of the default one's time; at these bit
    // rates the difference is not audible.
    dictionary aac_options;
    aac_options.set("aac_coder", "fast");
    // `frame_size` is known only once the encoder is open.
    check_av(avcodec_open2(enc, codec, &aac_options.entries),
             TQ_WORDS("library", "cannot open the AAC encoder for %1: %2"), file);
    return encoder;
}

// The data is shared but the timestamps and duration are the copy's own, so a video can shorten
// its last packet without changing the kept one.
packet_ptr new_reference(const AVPacket* packet, const std::string& file) {
    packet_ptr copy = make_packet();
    check_av(av_packet_ref(copy.get(), packet), TQ_WORDS("library", "cannot read the sound of %1: %2"), file);
    return copy;
}

}  // namespace tarnquill
