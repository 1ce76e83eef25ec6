// SPDX-License-Identifier: GPL-3.0-or-later
// RAII owners and error helpers for FFmpeg objects.
#pragma once

#include <cstdarg>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "slideshow/base/names.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/base/system_text.hpp"

namespace tarnquill {

struct input_format_deleter {
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
};
struct output_format_deleter {
    void operator()(AVFormatContext* p) const {
        // A caller's own I/O context is the caller's to free.
        if (p->pb && !(p->oformat->flags & AVFMT_NOFILE) && !(p->flags & AVFMT_FLAG_CUSTOM_IO)) avio_closep(&p->pb);
        avformat_free_context(p);
    }
};
struct codec_context_deleter {
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
};
struct frame_deleter {
    void operator()(AVFrame* p) const { av_frame_free(&p); }
};
struct packet_deleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct swr_deleter {
    void operator()(SwrContext* p) const { swr_free(&p); }
};
struct sws_deleter {
    void operator()(SwsContext* p) const { sws_freeContext(p); }
};
struct audio_fifo_deleter {
    void operator()(AVAudioFifo* p) const { av_audio_fifo_free(p); }
};

using input_format_ptr = std::unique_ptr<AVFormatContext, input_format_deleter>;
using output_format_ptr = std::unique_ptr<AVFormatContext, output_format_deleter>;
using codec_context_ptr = std::unique_ptr<AVCodecContext, codec_context_deleter>;
using frame_ptr = std::unique_ptr<AVFrame, frame_deleter>;
using packet_ptr = std::unique_ptr<AVPacket, packet_deleter>;
using swr_ptr = std::unique_ptr<SwrContext, swr_deleter>;
using sws_ptr = std::unique_ptr<SwsContext, sws_deleter>;
using audio_fifo_ptr = std::unique_ptr<AVAudioFifo, audio_fifo_deleter>;

// Options handed to an FFmpeg open call, freed with it.
struct dictionary {
    AVDictionary* entries = nullptr;
    dictionary() = default;
    dictionary(const dictionary&) = delete;
    dictionary& operator=(const dictionary&) = delete;
    ~dictionary() { av_dict_free(&entries); }
    void set(const char* key, const std::string& value) { av_dict_set(&entries, key, value.c_str(), 0); }
};

// FFmpeg's reason for `code` (a system error's in the user's language), as UTF-8.
inline std::string av_error_text(int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return from_locale_text(buffer);
}

// The sentences of the commonest failures: writing a video's file, and
// encoding its pictures, naming the video (%1) and the reason (%2).
inline constexpr const char* cannot_write_video = TQ_WORDS("library", "cannot write video %1: %2");
inline constexpr const char* encoding_failed = TQ_WORDS("library", "encoding failed for %1: %2");

// FFmpeg's log goes nowhere but here: its last error line is kept to explain
// the next failure, so a failure is reported once, in one line. Programs
// call keep_ffmpeg_messages once, at start-up (FFmpeg has one log for the
// whole process); keep_ffmpeg_message is that log's handler, for a caller
// that puts its own in front of it.
void keep_ffmpeg_messages();
void keep_ffmpeg_message(void* context, int level, const char* format, va_list args);
// The last error line of this thread, or else the last one logged for the
// FFmpeg object `context` on any thread (an encoder's own threads log for
// it); empty when there is none. Taking it clears it.
std::string take_ffmpeg_message(const void* context = nullptr);

// Throws the failure `what` says ("cannot write video %1: %2"), naming
// `file` (%1) and FFmpeg's reason (%2), when code is negative; `context` is
// the FFmpeg object the call was about, when there is one.
inline int check_av(int code, const char* what, const std::string& file, const void* context = nullptr) {
    if (code < 0) {
        const std::string detail = take_ffmpeg_message(context);
        throw failure(sentence(
            what, {named(file), av_error_text(code) + (detail.empty() ? "" : " (" + printable(detail) + ")")}));
    }
    return code;
}

inline frame_ptr make_frame() {
    frame_ptr f(av_frame_alloc());
    if (!f) throw std::bad_alloc();
    return f;
}
inline packet_ptr make_packet() {
    packet_ptr p(av_packet_alloc());
    if (!p) throw std::bad_alloc();
    return p;
}

// Local files only: a name such as "http:x" must never become a network address.
inline std::string file_url(const std::string& path) { return "file:" + path; }

// Sends `frame` to `encoder` (nullptr: the end of the stream) and hands
// `take` each packet that comes out; `output_name` names the video in errors.
template <typename Take>
void encode_and_drain(AVCodecContext* encoder, const AVFrame* frame, AVPacket* packet, const std::string& output_name,
                      Take&& take) {
    check_av(avcodec_send_frame(encoder, frame), encoding_failed, output_name, encoder);
    for (;;) {
        const int got = avcodec_receive_packet(encoder, packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
        check_av(got, encoding_failed, output_name, encoder);
        take(packet);
        av_packet_unref(packet);
    }
}

// The colours of every picture the renderer makes: the photos' own, sRGB
// (BT.709 primaries and transfer), held in YCbCr with the BT.601 matrix (as
// JPEG holds them), limited range. For AVFrame, AVCodecContext and
// AVCodecParameters alike.
template <typename Picture>
void tag_colors(Picture* picture) {
    picture->color_range = AVCOL_RANGE_MPEG;
    picture->color_primaries = AVCOL_PRI_BT709;
    picture->color_trc = AVCOL_TRC_BT709;
    if constexpr (std::is_same_v<Picture, AVCodecParameters>)
        picture->color_space = AVCOL_SPC_SMPTE170M;
    else
        picture->colorspace = AVCOL_SPC_SMPTE170M;
}

}  // namespace tarnquill
