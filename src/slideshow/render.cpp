// Rendering one plan into an MP4 file: H.264 (libx264) video, AAC audio.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "compose.hpp"
#include "encoder_settings.hpp"
#include "ffmpeg_util.hpp"
#include "h264_skip.hpp"
#include "image.hpp"
#include "slideshow.hpp"

extern "C" {
#include <libavutil/opt.h>
}

namespace tarnquill {
namespace {

// Macroblock budgets of H.264 levels 5.1 and 6.2.
constexpr std::int64_t level_51_macroblocks = 36864;
constexpr std::int64_t level_62_macroblocks = 139264;

// --- Audio input -----------------------------------------------------------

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

// Next decoded frame into source.frame; false at the end of the stream.
bool next_audio_frame(audio_source& source) {
    if (source.have_frame) {
        source.have_frame = false;
        return true;
    }
    while (!source.drained) {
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
            avcodec_send_packet(source.decoder.get(), nullptr);
            continue;
        }
        check_av(read, "cannot read audio", source.path);
        if (source.packet->stream_index == source.stream_index) {
            const int sent = avcodec_send_packet(source.decoder.get(), source.packet.get());
            // A damaged frame in the middle of a track is skipped, as players do.
            if (sent < 0 && sent != AVERROR_INVALIDDATA) check_av(sent, "cannot decode audio", source.path);
        }
        av_packet_unref(source.packet.get());
    }
    return false;
}

audio_source open_audio(const std::string& path) {
    audio_source source;
    source.path = path;
    dictionary options;
    options.set("protocol_whitelist", "file");
    AVFormatContext* raw = nullptr;
    check_av(avformat_open_input(&raw, file_url(path).c_str(), nullptr, &options.entries), "cannot open audio", path);
    source.format.reset(raw);
    check_av(avformat_find_stream_info(raw, nullptr), "cannot read audio", path);
    const AVCodec* codec = nullptr;
    source.stream_index = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (source.stream_index == AVERROR_STREAM_NOT_FOUND)
        throw std::runtime_error("cannot use audio '" + path + "': it has no audio stream");
    check_av(source.stream_index, "cannot decode audio", path);
    source.decoder.reset(avcodec_alloc_context3(codec));
    if (!source.decoder) throw std::bad_alloc();
    check_av(avcodec_parameters_to_context(source.decoder.get(), raw->streams[source.stream_index]->codecpar),
             "cannot decode audio", path);
    check_av(avcodec_open2(source.decoder.get(), codec, nullptr), "cannot open the audio decoder for", path);
    // A file is only accepted once it has given sound.
    if (!next_audio_frame(source))
        throw std::runtime_error("cannot decode audio '" + path + "': it holds no decodable sound");
    source.have_frame = true;
    return source;
}

// --- Output file -----------------------------------------------------------

// A temporary file beside the final one; removed unless handed over by rename.
struct temporary_file {
    std::string path;
    bool kept = false;
    ~temporary_file() {
        if (!kept && !path.empty()) ::unlink(path.c_str());
    }
};

temporary_file make_temporary_beside(const std::string& output_name) {
    const std::filesystem::path target(output_name);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string hidden_name = ".";
    hidden_name.append(target.filename().string()).append(".XXXXXX");
    std::string pattern = (folder / hidden_name).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw std::runtime_error("cannot write video '" + output_name + "': " + std::strerror(errno));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    return temporary_file{pattern};
}

struct encoder_output {
    AVFormatContext* muxer;
    AVCodecContext* encoder;
    AVStream* stream;
    const std::string& name;
};

void write_packet(const encoder_output& out, AVPacket* packet) {
    packet->stream_index = out.stream->index;
    av_packet_rescale_ts(packet, out.encoder->time_base, out.stream->time_base);
    check_av(av_interleaved_write_frame(out.muxer, packet), "cannot write video", out.name);
}

// Sends `frame` (null to flush) and passes every finished packet to `take`.
template <typename Take>
void encode(const encoder_output& out, const AVFrame* frame, AVPacket* packet, Take&& take) {
    check_av(avcodec_send_frame(out.encoder, frame), "encoding failed for", out.name);
    for (;;) {
        const int got = avcodec_receive_packet(out.encoder, packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
        check_av(got, "encoding failed for", out.name);
        take(packet);
    }
}

// --- Audio output ----------------------------------------------------------

struct audio_track {
    audio_source source;
    codec_context_ptr encoder;
    swr_ptr resampler;
    audio_fifo_ptr fifo;
    frame_ptr frame = make_frame();
    std::int64_t total_samples = 0;
    std::int64_t samples_sent = 0;
};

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

void setup_audio_track(audio_track& track, AVFormatContext* muxer, AVStream*& stream, int seconds,
                       const std::string& output_name) {
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    if (!codec) throw std::runtime_error("FFmpeg has no \"aac\" encoder");
    AVCodecContext* decoder = track.source.decoder.get();
    track.encoder.reset(avcodec_alloc_context3(codec));
    if (!track.encoder) throw std::bad_alloc();
    AVCodecContext* enc = track.encoder.get();
    const bool mono = decoder->ch_layout.nb_channels == 1;
    av_channel_layout_default(&enc->ch_layout, mono ? 1 : 2);
    enc->sample_rate = pick_sample_rate(codec, decoder->sample_rate);
    enc->sample_fmt = AV_SAMPLE_FMT_FLTP;
    enc->bit_rate = mono ? 96000 : 160000;
    enc->time_base = AVRational{1, enc->sample_rate};
    if (muxer->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The fast coder takes a fraction of the default one's time; at these bit
    // rates the difference is not audible.
    dictionary aac_options;
    aac_options.set("aac_coder", "fast");
    check_av(avcodec_open2(enc, codec, &aac_options.entries), "cannot open the AAC encoder for", output_name);

    AVChannelLayout in_layout{};
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in_layout, decoder->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&in_layout, &decoder->ch_layout);
    SwrContext* swr = nullptr;
    const int made = swr_alloc_set_opts2(&swr, &enc->ch_layout, enc->sample_fmt, enc->sample_rate, &in_layout,
                                         decoder->sample_fmt, decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in_layout);
    track.resampler.reset(swr);
    check_av(made, "cannot convert audio", track.source.path);
    check_av(swr_init(swr), "cannot convert audio", track.source.path);
    track.fifo.reset(av_audio_fifo_alloc(enc->sample_fmt, enc->ch_layout.nb_channels, enc->frame_size * 4));
    if (!track.fifo) throw std::bad_alloc();

    stream = avformat_new_stream(muxer, nullptr);
    if (!stream) throw std::bad_alloc();
    stream->time_base = enc->time_base;
    check_av(avcodec_parameters_from_context(stream->codecpar, enc), "cannot write video", output_name);
    track.total_samples = std::int64_t{seconds} * enc->sample_rate;
}

// Resamples decoded music into the FIFO until it holds `wanted` samples; past
// the end of the music it fills up with silence.
void fill_fifo(audio_track& track, int wanted) {
    AVCodecContext* enc = track.encoder.get();
    SwrContext* swr = track.resampler.get();
    frame_ptr converted = make_frame();
    while (av_audio_fifo_size(track.fifo.get()) < wanted) {
        const bool more = next_audio_frame(track.source);
        const AVFrame* in = more ? track.source.frame.get() : nullptr;
        const int capacity = swr_get_out_samples(swr, in ? in->nb_samples : 0);
        int produced = 0;
        if (capacity > 0) {
            av_frame_unref(converted.get());
            converted->format = enc->sample_fmt;
            converted->nb_samples = capacity;
            check_av(av_channel_layout_copy(&converted->ch_layout, &enc->ch_layout), "cannot convert audio",
                     track.source.path);
            check_av(av_frame_get_buffer(converted.get(), 0), "cannot convert audio", track.source.path);
            produced = check_av(swr_convert(swr, converted->data, capacity,
                                            in ? const_cast<const uint8_t**>(in->extended_data) : nullptr,
                                            in ? in->nb_samples : 0),
                                "cannot convert audio", track.source.path);
            if (produced > 0 &&
                av_audio_fifo_write(track.fifo.get(), reinterpret_cast<void**>(converted->data), produced) < produced)
                throw std::bad_alloc();
        }
        if (in) av_frame_unref(track.source.frame.get());
        if (!more && produced == 0) {
            // The music has ended: silence for the rest.
            const int missing = wanted - av_audio_fifo_size(track.fifo.get());
            av_frame_unref(converted.get());
            converted->format = enc->sample_fmt;
            converted->nb_samples = missing;
            av_channel_layout_copy(&converted->ch_layout, &enc->ch_layout);
            check_av(av_frame_get_buffer(converted.get(), 0), "cannot convert audio", track.source.path);
            av_samples_set_silence(converted->data, 0, missing, enc->ch_layout.nb_channels, enc->sample_fmt);
            if (av_audio_fifo_write(track.fifo.get(), reinterpret_cast<void**>(converted->data), missing) < missing)
                throw std::bad_alloc();
        }
    }
}

// Encodes the sound track up to `until` samples (at most its full length).
void encode_audio_until(audio_track& track, std::int64_t until, const encoder_output& out, AVPacket* packet) {
    AVCodecContext* enc = track.encoder.get();
    until = std::min(until, track.total_samples);
    while (track.samples_sent < until) {
        const int chunk = static_cast<int>(std::min<std::int64_t>(enc->frame_size, track.total_samples - track.samples_sent));
        fill_fifo(track, chunk);
        AVFrame* frame = track.frame.get();
        av_frame_unref(frame);
        frame->format = enc->sample_fmt;
        frame->nb_samples = chunk;
        frame->sample_rate = enc->sample_rate;
        av_channel_layout_copy(&frame->ch_layout, &enc->ch_layout);
        check_av(av_frame_get_buffer(frame, 0), "encoding failed for", out.name);
        av_audio_fifo_read(track.fifo.get(), reinterpret_cast<void**>(frame->data), chunk);
        frame->pts = track.samples_sent;
        track.samples_sent += chunk;
        encode(out, frame, packet, [&](AVPacket* p) { write_packet(out, p); });
    }
}

std::string file_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void warn_about_level(int width, int height, const std::string& output_name) {
    const std::int64_t macroblocks = std::int64_t{(width + 15) / 16} * ((height + 15) / 16);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (macroblocks > level_62_macroblocks) {
        std::cerr << "warning: " << file_name(output_name) << ": the frame is " << size << " (" << macroblocks
                  << " macroblocks), beyond every H.264 level (6.2 allows " << level_62_macroblocks
                  << "); most players, and all hardware decoders, will refuse it\n";
    } else if (macroblocks > level_51_macroblocks) {
        std::cerr << "warning: " << file_name(output_name) << ": the frame is " << size << " (" << macroblocks
                  << " macroblocks), beyond H.264 level 5.1 (" << level_51_macroblocks
                  << "); hardware players may not play it\n";
    }
}

}  // namespace

codec_context_ptr open_video_encoder(int width, int height, bool global_header, const render_options& options,
                                     const std::string& output_name) {
    const AVCodec* x264 = avcodec_find_encoder_by_name("libx264");
    if (!x264) throw std::runtime_error("FFmpeg has no \"libx264\" encoder");
    codec_context_ptr encoder(avcodec_alloc_context3(x264));
    if (!encoder) throw std::bad_alloc();
    AVCodecContext* venc = encoder.get();
    venc->width = width;
    venc->height = height;
    venc->pix_fmt = AV_PIX_FMT_YUV420P;
    venc->time_base = AVRational{1, frames_per_second};
    venc->framerate = AVRational{frames_per_second, 1};
    venc->color_range = AVCOL_RANGE_MPEG;
    venc->colorspace = AVCOL_SPC_BT709;
    venc->color_primaries = AVCOL_PRI_BT709;
    venc->color_trc = AVCOL_TRC_BT709;
    if (global_header) venc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    std::string params = x264_fixed_params;
    if (options.keyint > 0) params += ":keyint=" + std::to_string(options.keyint);
    if (options.cabac >= 0) params += ":cabac=" + std::to_string(options.cabac);
    const bool skipping = options.mode == render_mode::repeat_by_skipping;
    const int crf = options.crf > 0 ? options.crf : skipping ? key_picture_crf : every_frame_crf;
    dictionary x264_options;
    x264_options.set("preset", x264_preset);
    x264_options.set("tune", x264_tune);
    x264_options.set("crf", std::to_string(crf));
    x264_options.set("forced-idr", "1");
    x264_options.set("x264-params", params);
    check_av(avcodec_open2(venc, x264, &x264_options.entries), "cannot open the libx264 encoder for", output_name);
    return encoder;
}

void render_slideshow(const slideshow_plan& plan, const std::string& output_name, const render_options& options) {
    keep_ffmpeg_messages();
    if (plan.selected_images.empty() || plan.random_time <= 0)
        throw std::runtime_error("nothing to render for '" + output_name + "'");

    // 1. All pictures first: a bad photo fails the video before anything is written.
    std::vector<jpeg_photo> images;
    std::vector<picture_size> sizes;
    for (const std::string& path : plan.selected_images) {
        images.push_back(read_photo(path));
        sizes.push_back({images.back().width, images.back().height});
    }

    // 2. Frame size.
    frame_composer composer = make_frame_composer(sizes);
    const int even_width = composer.even_width, even_height = composer.even_height;

    // 3. The music.
    audio_track audio;
    audio.source = open_audio(plan.selected_audio);

    // 4. The output, under a temporary name until it is complete.
    temporary_file temporary = make_temporary_beside(output_name);
    const std::string url = file_url(temporary.path);
    AVFormatContext* raw_muxer = nullptr;
    check_av(avformat_alloc_output_context2(&raw_muxer, nullptr, "mp4", url.c_str()), "cannot write video",
             output_name);
    output_format_ptr muxer(raw_muxer);

    const bool skipping = options.mode == render_mode::repeat_by_skipping;
    codec_context_ptr video_encoder =
        open_video_encoder(even_width, even_height, (muxer->oformat->flags & AVFMT_GLOBALHEADER) != 0, options,
                           output_name);
    AVCodecContext* venc = video_encoder.get();

    AVStream* video_stream = avformat_new_stream(muxer.get(), nullptr);
    if (!video_stream) throw std::bad_alloc();
    video_stream->time_base = venc->time_base;
    check_av(avcodec_parameters_from_context(video_stream->codecpar, venc), "cannot write video", output_name);
    AVStream* audio_stream = nullptr;
    setup_audio_track(audio, muxer.get(), audio_stream, plan.total_video_time, output_name);

    h264_parameters h264;
    if (skipping) h264 = parse_h264_headers(venc->extradata, static_cast<std::size_t>(venc->extradata_size));

    check_av(avio_open(&muxer->pb, url.c_str(), AVIO_FLAG_WRITE), "cannot write video", output_name);
    dictionary muxer_options;
    muxer_options.set("movflags", "+faststart");
    check_av(avformat_write_header(muxer.get(), &muxer_options.entries), "cannot write video", output_name);
    warn_about_level(even_width, even_height, output_name);

    // 5. Pictures and sound.
    const encoder_output video_out{muxer.get(), venc, video_stream, output_name};
    const encoder_output audio_out{muxer.get(), audio.encoder.get(), audio_stream, output_name};
    const std::int64_t frames_per_image = std::int64_t{frames_per_second} * plan.random_time;
    const std::int64_t total_frames = frames_per_image * static_cast<std::int64_t>(images.size());
    const std::int64_t samples_per_image = std::int64_t{audio.encoder->sample_rate} * plan.random_time;
    packet_ptr packet = make_packet();
    packet_ptr audio_packet = make_packet();
    auto report = [&](std::int64_t done) {
        if (options.progress) options.progress(done, total_frames);
    };

    // Every image restarts at an IDR picture, so its repeats are the same
    // pictures each time: made once per video.
    std::vector<std::vector<std::uint8_t>> skip_pictures;
    if (skipping) {
        skip_pictures.resize(static_cast<std::size_t>(frames_per_image));
        for (std::int64_t i = 1; i < frames_per_image; ++i)
            skip_pictures[static_cast<std::size_t>(i)] = make_skip_picture(h264, i);
    }

    // Skipping: the encoder sees each image once, as an IDR picture; the rest
    // of the image's frames are all-skip P pictures that repeat it.
    std::int64_t images_written = 0;
    auto write_image = [&](AVPacket* key) {
        if (!(key->flags & AV_PKT_FLAG_KEY) || key->pts != images_written * frames_per_image)
            throw std::runtime_error("libx264 did not give a keyframe where one was forced in '" + output_name + "'");
        const std::int64_t first = images_written * frames_per_image;
        key->dts = key->pts;
        key->duration = 1;
        write_packet(video_out, key);
        for (std::int64_t i = 1; i < frames_per_image; ++i) {
            const std::vector<std::uint8_t>& skip = skip_pictures[static_cast<std::size_t>(i)];
            check_av(av_new_packet(packet.get(), static_cast<int>(skip.size())), "cannot write video", output_name);
            std::memcpy(packet->data, skip.data(), skip.size());
            packet->pts = packet->dts = first + i;
            packet->duration = 1;
            write_packet(video_out, packet.get());
        }
        ++images_written;
        encode_audio_until(audio, images_written * samples_per_image, audio_out, audio_packet.get());
        report(images_written * frames_per_image);
    };
    auto write_direct = [&](AVPacket* p) { write_packet(video_out, p); };

    for (std::size_t k = 0; k < images.size(); ++k) {
        // Between pictures too: the encoder may hold several before the first
        // comes out, and a window showing progress must stay responsive.
        report(skipping ? images_written * frames_per_image : static_cast<std::int64_t>(k) * frames_per_image);
        frame_ptr frame = compose_frame(composer, decode_photo(images[k]));
        images[k] = jpeg_photo{};
        const std::int64_t first = static_cast<std::int64_t>(k) * frames_per_image;
        if (skipping) {
            frame->pts = first;
            frame->pict_type = AV_PICTURE_TYPE_I;
            encode(video_out, frame.get(), packet.get(), write_image);
            continue;
        }
        for (std::int64_t i = 0; i < frames_per_image; ++i) {
            frame->pts = first + i;
            frame->pict_type = i == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
            encode(video_out, frame.get(), packet.get(), write_direct);
            report(first + i + 1);
        }
        encode_audio_until(audio, static_cast<std::int64_t>(k + 1) * samples_per_image, audio_out,
                           audio_packet.get());
    }
    if (skipping) encode(video_out, nullptr, packet.get(), write_image);
    else encode(video_out, nullptr, packet.get(), write_direct);
    if (skipping && images_written != static_cast<std::int64_t>(images.size()))
        throw std::runtime_error("libx264 gave too few pictures for '" + output_name + "'");

    encode_audio_until(audio, audio.total_samples, audio_out, audio_packet.get());
    encode(audio_out, nullptr, audio_packet.get(), [&](AVPacket* p) { write_packet(audio_out, p); });

    // 6. Finish the file, then put it in place.
    check_av(av_write_trailer(muxer.get()), "cannot write video", output_name);
    check_av(avio_closep(&muxer->pb), "cannot write video", output_name);
    muxer.reset();
    if (::rename(temporary.path.c_str(), output_name.c_str()) != 0)
        throw std::runtime_error("cannot write video '" + output_name + "': " + std::strerror(errno));
    temporary.kept = true;
}

}  // namespace tarnquill
