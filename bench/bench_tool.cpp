// Helpers for bench/run.sh:
//   bench_tool make-set SET FOLDER         photo set "phone" or "hd" (13 images) and music
//   bench_tool render MODE FOLDER OUT      MODE: skip | every-frame; plan = 13 images x 4 s
//   bench_tool lower-bound FOLDER          seconds: JPEG decoding + one libx264 encode per image + sound
//   bench_tool quality FOLDER VIDEO        mean and lowest per-image luma PSNR against the source
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "samples/sample_media.hpp"
#include "slideshow/compose.hpp"
#include "slideshow/encoder_settings.hpp"
#include "slideshow/ffmpeg_util.hpp"
#include "slideshow/image.hpp"
#include "slideshow/slideshow.hpp"

extern "C" {
#include <libavutil/opt.h>
}

using namespace tarnquill;
namespace fs = std::filesystem;

namespace {

constexpr int images_per_plan = 13;
constexpr int seconds_per_image = 4;

slideshow_plan plan_for(const std::string& folder) {
    slideshow_plan plan;
    plan.random_images = images_per_plan;
    plan.random_time = seconds_per_image;
    plan.total_video_time = images_per_plan * seconds_per_image;
    for (int i = 0; i < images_per_plan; ++i) plan.selected_images.push_back(folder + "/photo_" + std::to_string(i) + ".jpg");
    plan.selected_audio = folder + "/music.mp3";
    return plan;
}

void make_set(const std::string& set, const std::string& folder) {
    fs::create_directories(folder);
    for (int i = 0; i < images_per_plan; ++i) {
        int w = 1920, h = 1080;
        if (set == "phone") {
            w = i % 2 ? 3024 : 4032;
            h = i % 2 ? 4032 : 3024;
        }
        samples::write_jpeg(folder + "/photo_" + std::to_string(i) + ".jpg",
                            samples::photo_like_picture(w, h, static_cast<std::uint32_t>(100 + i)), {92});
    }
    samples::write_music(folder + "/music.mp3", {60, 44100, 2});
}

// The composed source pictures, as the renderer makes them, in yuv420p.
std::vector<frame_ptr> composed_sources(const slideshow_plan& plan) {
    std::vector<rgb_image> images;
    std::vector<picture_size> sizes;
    for (const auto& path : plan.selected_images) {
        images.push_back(load_jpeg(path));
        sizes.push_back({images.back().width, images.back().height});
    }
    const frame_geometry frame = frame_for(sizes);
    std::vector<frame_ptr> frames;
    for (const rgb_image& image : images) frames.push_back(compose_frame(frame, image));
    return frames;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Decoding the JPEGs plus one libx264 encode of each composed picture (as a
// keyframe, with the renderer's settings), timed apart from composing.
void lower_bound(const std::string& folder) {
    const slideshow_plan plan = plan_for(folder);
    auto start = std::chrono::steady_clock::now();
    for (const auto& path : plan.selected_images) load_jpeg(path);
    const double decoding = seconds_since(start);
    const std::vector<frame_ptr> sources = composed_sources(plan);

    start = std::chrono::steady_clock::now();
    codec_context_ptr enc = open_video_encoder(sources[0]->width, sources[0]->height, true, {}, "lower bound");
    packet_ptr packet = make_packet();
    auto drain = [&] {
        while (avcodec_receive_packet(enc.get(), packet.get()) >= 0) av_packet_unref(packet.get());
    };
    for (std::size_t k = 0; k < sources.size(); ++k) {
        sources[k]->pts = static_cast<std::int64_t>(k) * 96;
        sources[k]->pict_type = AV_PICTURE_TYPE_I;
        avcodec_send_frame(enc.get(), sources[k].get());
        drain();
    }
    avcodec_send_frame(enc.get(), nullptr);
    drain();
    const double encoding = seconds_since(start);

    // The sound track: the same plan over one tiny picture costs the audio
    // decoding and encoding, and next to nothing else.
    const std::string tiny = folder + "/tiny";
    fs::create_directories(tiny);
    slideshow_plan sound_only = plan;
    sound_only.random_images = 1;
    sound_only.random_time = plan.total_video_time;
    sound_only.selected_images = {tiny + "/dot.jpg"};
    samples::write_jpeg(sound_only.selected_images[0], samples::flat_picture(16, 16, 0, 0, 0));
    start = std::chrono::steady_clock::now();
    render_slideshow(sound_only, tiny + "/sound.mp4");
    const double audio = seconds_since(start);
    std::printf("%.3f %.3f %.3f %.3f\n", decoding + encoding + audio, decoding, encoding, audio);
}

void quality(const std::string& folder, const std::string& video) {
    const slideshow_plan plan = plan_for(folder);
    const std::vector<frame_ptr> sources = composed_sources(plan);
    AVFormatContext* raw = nullptr;
    check_av(avformat_open_input(&raw, file_url(video).c_str(), nullptr, nullptr), "open", video);
    input_format_ptr format(raw);
    avformat_find_stream_info(raw, nullptr);
    const int vi = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(raw->streams[vi]->codecpar->codec_id);
    codec_context_ptr dec(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(dec.get(), raw->streams[vi]->codecpar);
    avcodec_open2(dec.get(), codec, nullptr);
    std::vector<double> error_sum(sources.size(), 0);
    std::vector<int> frames(sources.size(), 0);
    std::int64_t index = 0;
    frame_ptr frame = make_frame();
    packet_ptr packet = make_packet();
    auto take = [&] {
        while (avcodec_receive_frame(dec.get(), frame.get()) >= 0) {
            const auto k = static_cast<std::size_t>(index++ / (24 * seconds_per_image));
            if (k < sources.size()) {
                const AVFrame* s = sources[k].get();
                double sum = 0;
                for (int y = 0; y < s->height; ++y) {
                    const std::uint8_t* a = s->data[0] + std::ptrdiff_t{y} * s->linesize[0];
                    const std::uint8_t* b = frame->data[0] + std::ptrdiff_t{y} * frame->linesize[0];
                    for (int x = 0; x < s->width; ++x) sum += (a[x] - b[x]) * (a[x] - b[x]);
                }
                error_sum[k] += sum / (static_cast<double>(s->width) * s->height);
                ++frames[k];
            }
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(raw, packet.get()) >= 0) {
        if (packet->stream_index == vi) avcodec_send_packet(dec.get(), packet.get());
        av_packet_unref(packet.get());
        take();
    }
    avcodec_send_packet(dec.get(), nullptr);
    take();
    double lowest = 1e9, mean = 0;
    for (std::size_t k = 0; k < sources.size(); ++k) {
        const double psnr = 10 * std::log10(255.0 * 255.0 / (error_sum[k] / frames[k]));
        lowest = std::min(lowest, psnr);
        mean += psnr / static_cast<double>(sources.size());
    }
    std::printf("%.2f %.2f", mean, lowest);
    for (std::size_t k = 0; k < sources.size(); ++k)
        std::printf(" %.2f", 10 * std::log10(255.0 * 255.0 / (error_sum[k] / frames[k])));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "make-set" && argc == 4) {
            make_set(argv[2], argv[3]);
        } else if (command == "render" && argc == 5) {
            render_options options;
            options.mode = std::string(argv[2]) == "every-frame" ? render_mode::every_frame : render_mode::repeat_by_skipping;
            if (const char* crf = std::getenv("BENCH_CRF")) options.crf = std::atoi(crf);
            if (const char* threads = std::getenv("BENCH_THREADS")) options.threads = std::atoi(threads);
            render_slideshow(plan_for(argv[3]), argv[4], options);
        } else if (command == "lower-bound" && argc == 3) {
            lower_bound(argv[2]);
        } else if (command == "quality" && argc == 4) {
            quality(argv[2], argv[3]);
        } else {
            std::cerr << "usage: see the top of bench/bench_tool.cpp\n";
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << "bench_tool: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
