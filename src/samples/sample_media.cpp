// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_media.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>

#include "slideshow/base/ffmpeg.hpp"

extern "C" {
#include <jpeglib.h>

#include <libavutil/opt.h>
}

namespace tarnquill::samples {

// Makes pictures and music from formulas and encodes them as JPEG and audio files. A picture is
// held in memory as packed RGB, three bytes a pixel, row after row, and write_jpeg turns it row by
// row into the colour form the settings ask for. write_music computes samples straight into the
// encoder's frames and passes the packets on to the muxer; its cover, when wanted, is drawn and
// compressed by the picture functions. write_sample_folders fills two folders with both kinds and
// keeps files that already exist.
picture flat_picture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    picture p{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (std::size_t i = 0; i < p.rgb.size(); i += 3) {
        p.rgb[i] = r;
        p.rgb[i + 1] = g;
        p.rgb[i + 2] = b;
    }
    return p;
}

// The seed settles the whole picture. The scene's values are drawn before the grain from the same
// generator, so an added or moved draw changes the picture of every seed.
picture photo_like_picture(int width, int height, std::uint32_t seed) {
    picture p{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const double hue = unit(random), sun_x = unit(random), sun_y = 0.15 + 0.25 * unit(random);
    const double hill_phase = unit(random) * 6.28, hill_height = 0.55 + 0.2 * unit(random);
    std::normal_distribution<double> grain(0, 6);
    for (int y = 0; y < height; ++y) {
        const double fy = static_cast<double>(y) / height;
        for (int x = 0; x < width; ++x) {
            const double fx = static_cast<double>(x) / width;
            double r, g, b;
            // fy grows downwards, so a larger ridge means lower hills. The two waves move it by at
            // most 0.11 around hill_height, which keeps it between 0.44 and 0.86 of the height.
            const double ridge = hill_height + 0.08 * std::sin(fx * 9 + hill_phase) + 0.03 * std::sin(fx * 37);
            // Ground is decided before the sun is looked at, so a low sun is hidden behind the
            // hills.
            if (fy > ridge) {  // ground: textured green-brown
                const double t = 0.5 + 0.5 * std::sin(fx * 220 * (1 + fy) + std::sin(fy * 90) * 3);
                r = 60 + 70 * hue + 30 * t;
                g = 90 + 50 * t;
                b = 30 + 20 * t;
            } else {  // sky with a sun
                r = 90 + 120 * fy + 40 * hue;
                g = 140 + 80 * fy;
                b = 230 - 40 * fy;
                // Scaling the vertical distance by height / width measures both directions in
                // picture widths and keeps the sun round: at 1920x1080 its radius of 0.06 is about
                // 115 pixels each way.
                const double d = std::hypot(fx - sun_x, (fy - sun_y) * height / width);
                // Around the disc a glow fades out to nothing at 0.12: halfway, at 0.09, red gains
                // 20 and green 15.
                if (d < 0.06)
                    r = g = 250, b = 200;
                else if (d < 0.12)
                    r += 40 * (0.12 - d) / 0.06, g += 30 * (0.12 - d) / 0.06;
            }
            // One value serves all three channels, so the grain changes brightness and not hue.
            const double n = grain(random);
            std::uint8_t* px = &p.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            // Grain can push a channel out of range, and converting such a double to a byte is
            // undefined, so it is clamped first: 250 + 9 becomes 255.
            px[0] = static_cast<std::uint8_t>(std::clamp(r + n, 0.0, 255.0));
            px[1] = static_cast<std::uint8_t>(std::clamp(g + n, 0.0, 255.0));
            px[2] = static_cast<std::uint8_t>(std::clamp(b + n, 0.0, 255.0));
        }
    }
    return p;
}

// The orientation is stored in one byte without a check, so 257 would be stored as 1; EXIF itself
// defines 1 to 8.
std::vector<std::uint8_t> exif_block(int orientation) {
    // "Exif\0\0", little-endian TIFF header, IFD0 with one entry: Orientation.
    std::vector<std::uint8_t> b = {'E', 'x',  'i',  'f', 0,
                                   0,   'I',  'I',  42,  0,
                                   8,   0,    0,    0,   1,
                                   0,   0x12, 0x01, 3,   0,
                                   1,   0,    0,    0,   static_cast<std::uint8_t>(orientation),
                                   0,   0,    0,    0,   0,
                                   0,   0};
    return b;
}

namespace {

struct file_closer {
    // unique_ptr doesn't call this for a null pointer, so a failed fopen needs no case here.
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

void write_jpeg(const std::string& path, const picture& image, const jpeg_settings& settings) {
    std::unique_ptr<std::FILE, file_closer> file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot create '" + path + "'");
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);  // test media: libjpeg's own exit on error is fine
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    const int components = settings.color == jpeg_color::grey ? 1 : settings.color == jpeg_color::adobe_cmyk ? 4 : 3;
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
    // The defaults depend on in_color_space and overwrite the other parameters, so the input's
    // form is set before this call and colour space, quality and scans after it.
    jpeg_set_defaults(&info);
    if (components == 4) jpeg_set_colorspace(&info, JCS_YCCK);  // writes the Adobe marker
    jpeg_set_quality(&info, settings.quality, TRUE);
    // libjpeg keeps only a pointer to this list, so it must outlive the compression and can't be
    // local to the block that fills it.
    std::vector<jpeg_scan_info> scans;
    // The standard scan script depends on the component count and colour space, so both must be
    // settled by now.
    if (settings.progressive) jpeg_simple_progression(&info);
    if (settings.progressive && settings.one_coefficient_per_scan && components == 3) {
        // Every AC coefficient of every component in scans of its own, one
        // bit at a time: over a thousand valid scans.
        scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
        for (int c = 0; c < 3; ++c)
            for (int k = 1; k < 64; ++k) {
                // The first scan of a coefficient leaves out its five lowest bits, and the next
                // five add one each. With the opening scan that makes 1 + 3 * 63 * 6 = 1135 scans.
                scans.push_back({1, {c, 0, 0, 0}, k, k, 0, 5});
                for (int bit = 5; bit > 0; --bit) scans.push_back({1, {c, 0, 0, 0}, k, k, bit, bit - 1});
            }
        // A limit of 10 keeps the opening scan, all six of the first coefficient and three of the
        // second.
        if (settings.scan_limit > 0 && scans.size() > static_cast<std::size_t>(settings.scan_limit))
            scans.resize(static_cast<std::size_t>(settings.scan_limit));
        // Takes the place of jpeg_simple_progression's script; the pointer is read only once the
        // list has its final size, since growing may move it.
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    if (settings.exif_orientation > 0) {
        const auto exif = exif_block(settings.exif_orientation);
        // libjpeg accepts extra markers only between the start of compression and the first row.
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * components);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* src = &image.rgb[static_cast<std::size_t>(y) * image.width * 3];
        for (int x = 0; x < image.width; ++x, src += 3) {
            if (components == 3) {
                std::copy(src, src + 3, &row[static_cast<std::size_t>(x) * 3]);
            } else if (components == 1) {
                // The weights add up to 1000, so white stays 255; the division rounds down, and
                // pure red gives 76.
                row[static_cast<std::size_t>(x)] =
                    static_cast<std::uint8_t>((src[0] * 299 + src[1] * 587 + src[2] * 114) / 1000);
            } else {  // inverted CMYK as Adobe applications store it: stored = 255 - ink
                // Black takes the ink all three colours share. For 200, 100, 50, k is 55, the inks
                // are 0, 127 and 191, and the stored bytes are 255, 128, 64 and 200.
                const int k = 255 - std::max({src[0], src[1], src[2]});
                std::uint8_t* out = &row[static_cast<std::size_t>(x) * 4];
                for (int c = 0; c < 3; ++c) {
                    // A black pixel has k = 255 and would divide by zero; it gets no coloured ink.
                    const int ink = k == 255 ? 0 : (255 - src[c] - k) * 255 / (255 - k);
                    out[c] = static_cast<std::uint8_t>(255 - ink);
                }
                out[3] = static_cast<std::uint8_t>(255 - k);
            }
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // file_closer drops the result of fclose, so a failed write has to be noticed here, while it
    // can still be thrown.
    if (std::fflush(file.get()) != 0 || std::ferror(file.get()))
        throw std::runtime_error("cannot write '" + path + "'");
}

// The order is fixed by FFmpeg: encoder opened, streams added, file opened, header, packets,
// trailer. The owners free what exists when a step throws.
void write_music(const std::string& path, const audio_settings& settings) {
    AVFormatContext* raw = nullptr;
    const std::string url = file_url(path);
    check_av(avformat_alloc_output_context2(&raw, nullptr, settings.container.c_str(), url.c_str()),
             "cannot create %1: %2", path);
    output_format_ptr muxer(raw);
    const AVCodec* codec = avcodec_find_encoder_by_name(settings.codec.c_str());
    if (!codec) throw std::runtime_error("no encoder " + settings.codec);
    codec_context_ptr enc(avcodec_alloc_context3(codec));
    if (!enc) throw std::bad_alloc();
    enc->sample_rate = settings.sample_rate;
    av_channel_layout_default(&enc->ch_layout, settings.channels);
    // Takes the encoder's first listed format, or 16-bit when it lists none; the switch that
    // stores samples must know it, or the first sample throws.
    enc->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    enc->bit_rate = 128000;
    // Quality mode: libmp3lame then varies the bit rate to hold quality 4 in place of the fixed
    // rate above.
    if (settings.variable_bit_rate) {
        enc->flags |= AV_CODEC_FLAG_QSCALE;
        enc->global_quality = FF_QP2LAMBDA * 4;
    }
    // One tick is one sample, so a frame's timestamp is simply the number of samples before it.
    enc->time_base = AVRational{1, settings.sample_rate};
    // Must be set before the encoder opens, as it then puts its headers in extradata, which is
    // copied to the stream for the muxer to write.
    if (muxer->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check_av(avcodec_open2(enc.get(), codec, nullptr), "cannot open encoder for %1: %2", path);
    AVStream* stream = avformat_new_stream(muxer.get(), nullptr);
    if (!stream) throw std::bad_alloc();
    stream->time_base = enc->time_base;
    check_av(avcodec_parameters_from_context(stream->codecpar, enc.get()), "cannot write %1: %2", path);

    AVStream* cover = nullptr;
    std::vector<std::uint8_t> cover_jpeg;
    if (settings.cover_picture) {
        // write_jpeg writes only to a path, so the cover passes through a temporary file beside
        // the music.
        const std::string cover_path = path + ".cover.jpg";
        write_jpeg(cover_path, photo_like_picture(64, 64, 7));
        {
            std::unique_ptr<std::FILE, file_closer> f(std::fopen(cover_path.c_str(), "rb"));
            if (!f) throw std::runtime_error("cannot read '" + cover_path + "'");
            // An int, so that EOF stays distinct from the byte 255.
            int c;
            while ((c = std::fgetc(f.get())) != EOF) cover_jpeg.push_back(static_cast<std::uint8_t>(c));
        }
        std::filesystem::remove(cover_path);
        cover = avformat_new_stream(muxer.get(), nullptr);
        if (!cover) throw std::bad_alloc();
        cover->disposition = AV_DISPOSITION_ATTACHED_PIC;
        cover->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        cover->codecpar->codec_id = AV_CODEC_ID_MJPEG;
        // The size must match the picture drawn for the cover above.
        cover->codecpar->width = 64;
        cover->codecpar->height = 64;
    }
    check_av(avio_open(&muxer->pb, url.c_str(), AVIO_FLAG_WRITE), "cannot create %1: %2", path);
    dictionary options;
    // The option belongs to the mp3 muxer, so it is set for that container alone.
    if (settings.container == "mp3" && !settings.xing_header) options.set("write_xing", "0");
    check_av(avformat_write_header(muxer.get(), &options.entries), "cannot write %1: %2", path);

    packet_ptr packet = make_packet();
    // Hands on every packet the encoder has ready. Writing the header may have changed the
    // stream's time base, hence the rescaling; the muxer takes over the packet's data and leaves
    // it blank for the next round.
    auto drain = [&] {
        while (avcodec_receive_packet(enc.get(), packet.get()) >= 0) {
            packet->stream_index = stream->index;
            av_packet_rescale_ts(packet.get(), enc->time_base, stream->time_base);
            check_av(av_interleaved_write_frame(muxer.get(), packet.get()), "cannot write %1: %2", path);
        }
    };
    // The mp3 muxer stores the cover in the tag ahead of the sound, so its packet goes first.
    if (cover) {
        packet_ptr picture_packet = make_packet();
        check_av(av_new_packet(picture_packet.get(), static_cast<int>(cover_jpeg.size())), "cannot write %1: %2", path);
        std::copy(cover_jpeg.begin(), cover_jpeg.end(), picture_packet->data);
        picture_packet->stream_index = cover->index;
        picture_packet->flags |= AV_PKT_FLAG_KEY;
        check_av(av_interleaved_write_frame(muxer.get(), picture_packet.get()), "cannot write %1: %2", path);
    }

    // An encoder that takes frames of any length, such as PCM, reports 0.
    const int frame_size = enc->frame_size > 0 ? enc->frame_size : 1024;
    const auto total = static_cast<std::int64_t>(settings.seconds * settings.sample_rate);
    frame_ptr frame = make_frame();
    const double chords[4][3] = {
        {261.6, 329.6, 392.0}, {220.0, 261.6, 329.6}, {174.6, 220.0, 261.6}, {196.0, 246.9, 293.7}};
    for (std::int64_t done = 0; done < total; done += frame_size) {
        // Only the last frame can be shorter: 5 s at 44100 Hz is 220500 samples, so with frames of
        // 1152 the last has 468.
        const int n = static_cast<int>(std::min<std::int64_t>(frame_size, total - done));
        // The encoder may still hold the previous samples, so each round gets a new buffer; its
        // size follows from the count, format and layout set before it is allocated.
        av_frame_unref(frame.get());
        frame->nb_samples = n;
        frame->format = enc->sample_fmt;
        frame->sample_rate = enc->sample_rate;
        check_av(av_channel_layout_copy(&frame->ch_layout, &enc->ch_layout), "cannot encode %1: %2", path);
        check_av(av_frame_get_buffer(frame.get(), 0), "cannot encode %1: %2", path);
        for (int i = 0; i < n; ++i) {
            // Time counts from the start of the track, not of the frame, so waves run on without a
            // click between frames.
            const double t = static_cast<double>(done + i) / settings.sample_rate;
            // A chord lasts two seconds and the four repeat after eight: t = 5 picks the third.
            const auto& chord = chords[static_cast<int>(t / 2) % 4];
            const double beat = std::fmod(t, 0.5);
            // Each half second starts at 0.25 and decays to about 0.03, which gives the beat.
            const double envelope = 0.25 * std::exp(-beat * 4);
            for (int c = 0; c < settings.channels; ++c) {
                double v = 0;
                if (settings.tone_hertz > 0) {
                    v = 0.5 * std::sin(2 * M_PI * settings.tone_hertz * t);
                } else {
                    // Each further channel is 0.2% higher, 220 Hz becoming 220.44 in the second,
                    // so left and right differ.
                    for (double f : chord) v += std::sin(2 * M_PI * f * (1 + 0.002 * c) * t);
                    // Three sines add up to at most 3, so dividing by 3 keeps the result within
                    // the envelope and the integer formats can't overflow.
                    v *= envelope / 3;
                }
                const bool planar = av_sample_fmt_is_planar(enc->sample_fmt);
                // Planar formats give each channel its own plane; otherwise channels alternate in
                // one, so in stereo sample 10 of channel 1 is at 21.
                const int index = planar ? i : i * settings.channels + c;
                std::uint8_t* plane = frame->data[planar ? c : 0];
                switch (enc->sample_fmt) {
                case AV_SAMPLE_FMT_S16P:
                case AV_SAMPLE_FMT_S16:
                    reinterpret_cast<std::int16_t*>(plane)[index] = static_cast<std::int16_t>(v * 32767);
                    break;
                case AV_SAMPLE_FMT_S32P:
                case AV_SAMPLE_FMT_S32:
                    reinterpret_cast<std::int32_t*>(plane)[index] = static_cast<std::int32_t>(v * 2147483647.0);
                    break;
                case AV_SAMPLE_FMT_FLTP:
                case AV_SAMPLE_FMT_FLT: reinterpret_cast<float*>(plane)[index] = static_cast<float>(v); break;
                default: throw std::runtime_error("unsupported sample format for test audio");
                }
            }
        }
        frame->pts = done;
        check_av(avcodec_send_frame(enc.get(), frame.get()), "cannot encode %1: %2", path);
        drain();
    }
    // A null frame ends the input, and the drain after it collects packets the encoder was still
    // holding; without both, the end of the music would be lost.
    check_av(avcodec_send_frame(enc.get(), nullptr), "cannot encode %1: %2", path);
    drain();
    check_av(av_write_trailer(muxer.get()), "cannot write %1: %2", path);
    // Closed here, after the trailer's last writes, so that a failure is reported; the pointer
    // becomes null, and the muxer's deleter doesn't close it again.
    check_av(avio_closep(&muxer->pb), "cannot write %1: %2", path);
}

// Only missing files are made, so a second run fills gaps and leaves changed files as they are.
void write_sample_folders(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path images = fs::path(folder) / "images", audio = fs::path(folder) / "audio";
    fs::create_directories(images);
    fs::create_directories(audio);
    const int sizes[][2] = {{1920, 1080}, {1080, 1920}, {1600, 1200}, {1200, 1600}, {1280, 720},
                            {2048, 1365}, {1365, 2048}, {1024, 768},  {1440, 1080}, {1080, 1350},
                            {1920, 1280}, {800, 1200},  {1500, 1000}, {1200, 800},  {1000, 1000}};
    int index = 0;
    for (const auto& size : sizes) {
        char name[32];
        // The index advances for skipped photos too and is also the seed, so a deleted photo comes
        // back the same; a size inserted midway would shift the later names and pictures.
        std::snprintf(name, sizeof name, "photo_%02d.jpg", ++index);
        const fs::path path = images / name;
        if (!fs::exists(path))
            write_jpeg(path.string(), photo_like_picture(size[0], size[1], static_cast<std::uint32_t>(index)));
    }
    const fs::path songs[2] = {audio / "morning_walk.mp3", audio / "evening_chords.mp3"};
    // Seconds, sample rate and channels; the other settings keep their defaults, which make an
    // mp3.
    if (!fs::exists(songs[0])) write_music(songs[0].string(), {60, 44100, 2});
    if (!fs::exists(songs[1])) write_music(songs[1].string(), {25, 48000, 2});
}

}  // namespace tarnquill::samples
