// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/encoder_settings.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "slideshow/base/sentence.hpp"

namespace tarnquill {
namespace {

// What libx264 is opened with.
struct x264_setup {
    int width = 0, height = 0;
    bool global_header = false;
    // 0 for as many as libx264 likes (frame threads); n > 0 for n threads
    // that each code one of n slices of every picture.
    int threads = 0;
    std::string preset;
    std::string rate;  // "crf=17.25" or "qp=20"
    std::string params;
};

// Opens libx264 with one setup and returns it ready to take frames; both public open functions end
// here and differ only in what they fill in. Throws when FFmpeg has no libx264, when allocation
// fails or when the encoder refuses the settings.
codec_context_ptr open_x264(const x264_setup& setup, const std::string& output_name) {
    // Bound by position, as the callers' braced lists are: a field added to or moved within
    // x264_setup has to move here and in both callers too.
    const auto& [width, height, global_header, threads, preset, rate, params] = setup;
    const AVCodec* x264 = avcodec_find_encoder_by_name("libx264");
    if (!x264) throw failure(sentence(TQ_WORDS("library", "FFmpeg has no %1 encoder"), {named("libx264")}));
    codec_context_ptr encoder(avcodec_alloc_context3(x264));
    if (!encoder) throw std::bad_alloc();
    AVCodecContext* venc = encoder.get();
    venc->width = width;
    venc->height = height;
    venc->pix_fmt = AV_PIX_FMT_YUV420P;
    venc->time_base = AVRational{1, frames_per_second};
    venc->framerate = AVRational{frames_per_second, 1};
    tag_colors(venc);
    venc->thread_count = threads;
    if (threads > 0) venc->thread_type = FF_THREAD_SLICE;
    if (global_header) venc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    dictionary x264_options;
    x264_options.set("preset", preset);
    x264_options.set("tune", x264_tune);
    // Split at the first equals sign, so "crf=17.25" sets option "crf" to "17.25" and "qp=20" sets
    // "qp" to "20".
    const std::size_t equals = rate.find('=');
    x264_options.set(rate.substr(0, equals).c_str(), rate.substr(equals + 1));
    x264_options.set("forced-idr", "1");
    x264_options.set("x264-params", params);
    check_av(avcodec_open2(venc, x264, &x264_options.entries),
             TQ_WORDS("library", "cannot open the libx264 encoder for %1: %2"), output_name, venc);
    return encoder;
}

// Each entry brings its own leading colon, so the result can be appended to a non-empty list:
// keyint 5 and cabac 0 give ":keyint=5:cabac=0". Cabac 0 is a real choice (CAVLC), hence the test
// against -1's side of zero.
std::string test_params(const encoder_tuning& tuning) {
    std::string params;
    if (tuning.keyint > 0) params += ":keyint=" + std::to_string(tuning.keyint);
    if (tuning.cabac >= 0) params += ":cabac=" + std::to_string(tuning.cabac);
    return params;
}

// "16.5", not "16.500000".
std::string number_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

// A positive qp takes the CRF's place here just as it does when the encoder is opened. The move_
// fields are absent because they shape pictures only after for_moves has copied them into preset,
// params and crf.
std::string key_picture_settings::id() const {
    return preset + "/" + (qp > 0 ? "qp" + std::to_string(qp) : "crf" + number_text(crf)) + "/" + params + "/r" +
           std::to_string(refinement_pictures) + "/s" + std::to_string(slices);
}

key_picture_settings key_picture_settings::for_moves() const {
    key_picture_settings s = *this;
    s.preset = move_preset;
    // Appended last, so that where an option occurs twice, as subme=7 and then subme=2, the move's
    // value is the one libx264 keeps.
    if (!move_params.empty()) s.params += ":" + move_params;
    if (qp == 0) s.crf = move_crf;
    return s;
}

// Starts from the shipped defaults and replaces a field only where the tuning departs from its
// "unset" value. That value is -1 for refinement_pictures, since 0 is a valid count.
key_picture_settings key_picture_settings_for(const encoder_tuning& tuning) {
    key_picture_settings s;
    if (tuning.crf > 0) s.crf = tuning.crf;
    s.qp = tuning.qp;
    if (!tuning.preset.empty()) s.preset = tuning.preset;
    s.params = std::string(x264_fixed_params) + ":" + x264_key_picture_params + test_params(tuning);
    if (!tuning.x264_params.empty()) s.params += ":" + tuning.x264_params;
    if (tuning.refinement_pictures >= 0) s.refinement_pictures = tuning.refinement_pictures;
    if (tuning.slices > 0) s.slices = tuning.slices;
    if (!tuning.move_params.empty()) s.move_params = tuning.move_params;
    if (!tuning.move_preset.empty()) s.move_preset = tuning.move_preset;
    if (tuning.move_crf > 0) s.move_crf = tuning.move_crf;
    return s;
}

codec_context_ptr open_video_encoder(int width, int height, bool global_header, const encoder_tuning& tuning,
                                     const std::string& output_name) {
    const double crf = tuning.crf > 0 ? tuning.crf : every_frame_crf;
    return open_x264({width, height, global_header, 0, x264_preset, "crf=" + number_text(crf),
                      x264_fixed_params + test_params(tuning)},
                     output_name);
}

codec_context_ptr open_key_picture_encoder(int width, int height, const key_picture_settings& settings,
                                           const std::string& output_name) {
    // The same choice as in id(); the two must agree, or stored pictures would be found under the
    // wrong settings.
    const std::string rate = settings.qp > 0 ? "qp=" + std::to_string(settings.qp) : "crf=" + number_text(settings.crf);
    return open_x264({width, height, true, settings.slices, settings.preset, rate, settings.params}, output_name);
}

void set_video_parameters(AVCodecParameters* p, const video_frame& frame, const std::vector<std::uint8_t>& headers,
                          int reordered) {
    p->codec_type = AVMEDIA_TYPE_VIDEO;
    p->codec_id = AV_CODEC_ID_H264;
    p->width = frame.even_width;
    p->height = frame.even_height;
    p->format = AV_PIX_FMT_YUV420P;
    tag_colors(p);
    p->sample_aspect_ratio = AVRational{0, 1};
    p->field_order = AV_FIELD_PROGRESSIVE;
    p->video_delay = reordered;
    av_freep(&p->extradata);
    // Cleared before allocating, so that if the allocation throws, the parameters don't claim
    // bytes they no longer have.
    p->extradata_size = 0;
    // Allocated by FFmpeg's allocator because the parameters own it and FFmpeg frees it. The
    // zeroed padding lets its parsers read past the end; extradata_size leaves it out.
    p->extradata = static_cast<std::uint8_t*>(av_mallocz(headers.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!p->extradata) throw std::bad_alloc();
    std::memcpy(p->extradata, headers.data(), headers.size());
    p->extradata_size = static_cast<int>(headers.size());
}

}  // namespace tarnquill
