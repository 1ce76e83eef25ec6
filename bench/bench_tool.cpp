// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for bench/run.sh:
//   bench_tool make-set SET FOLDER         photo set "phone", "hd" or "small" (13 images) and music
//   bench_tool render MODE FOLDER OUT      MODE: skip | every-frame; plan = 13 images x 4 s
//   bench_tool quality FOLDER VIDEO        RGB PSNR and luma SSIM against the original photos:
//                                          mean, worst, then each image
//   bench_tool recipe OUT SECONDS AUDIO PHOTO...  the ffmpeg command line for a plan, an argument a line
//   bench_tool soak FOLDER OUTPUT COUNT    a batch of COUNT videos from the .jpg and .mp3 files of
//                                          FOLDER; after each: index, resident kB, open descriptors
// render takes key picture settings from BENCH_CRF, BENCH_QP, BENCH_PRESET,
// BENCH_PARAMS, BENCH_REFINE, BENCH_SLICES and BENCH_THREADS.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "quality.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/ffmpeg_util.hpp"
#include "slideshow/image.hpp"
#include "slideshow/slideshow.hpp"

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
        } else if (set == "small") {
            w = i % 2 ? 480 : 640;
            h = i % 2 ? 640 : 480;
        }
        samples::write_jpeg(folder + "/photo_" + std::to_string(i) + ".jpg",
                            samples::photo_like_picture(w, h, static_cast<std::uint32_t>(100 + i)), {92});
    }
    samples::write_music(folder + "/music.mp3", {60, 44100, 2});
}

void quality(const std::string& folder, const std::string& video) {
    const slideshow_plan plan = plan_for(folder);
    const std::vector<bench::image_quality> q = bench::measure_quality(plan.selected_images, 24 * seconds_per_image, video);
    double psnr_mean = 0, psnr_worst = 1e9, ssim_mean = 0, ssim_worst = 1;
    for (const auto& image : q) {
        psnr_mean += image.psnr / static_cast<double>(q.size());
        ssim_mean += image.ssim / static_cast<double>(q.size());
        psnr_worst = std::min(psnr_worst, image.psnr);
        ssim_worst = std::min(ssim_worst, image.ssim);
    }
    std::printf("%.2f %.2f %.4f %.4f", psnr_mean, psnr_worst, ssim_mean, ssim_worst);
    for (const auto& image : q) std::printf(" %.3f/%.5f", image.psnr, image.ssim);
    std::printf("\n");
}

// The ffmpeg command line a user would script for a plan, x264's defaults,
// every frame encoded: one argument a line.
void recipe(const std::string& out, int seconds, const std::string& audio, const std::vector<std::string>& photos) {
    int width = 0, height = 0;
    for (const std::string& path : photos) {
        const jpeg_photo photo = read_jpeg_photo(path);
        width = std::max(width, photo.width);
        height = std::max(height, photo.height);
    }
    width += width & 1;
    height += height & 1;
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-v", "error", "-y"};
    std::string filter;
    for (std::size_t k = 0; k < photos.size(); ++k) {
        for (const char* a : {"-framerate", "24", "-loop", "1", "-t"}) args.push_back(a);
        args.push_back(std::to_string(seconds));
        args.push_back("-i");
        args.push_back(photos[k]);
        filter += "[" + std::to_string(k) + ":v]pad=" + std::to_string(width) + ":" + std::to_string(height) +
                  ":(ow-iw)/2:(oh-ih)/2:black,setsar=1[v" + std::to_string(k) + "];";
    }
    for (std::size_t k = 0; k < photos.size(); ++k) filter += "[v" + std::to_string(k) + "]";
    filter += "concat=n=" + std::to_string(photos.size()) + ":v=1:a=0,format=yuv420p[v]";
    const std::string total = std::to_string(seconds * static_cast<int>(photos.size()));
    for (const std::string& a : {std::string("-i"), audio, std::string("-filter_complex"), filter, std::string("-map"),
                                 std::string("[v]"), std::string("-map"), std::to_string(photos.size()) + ":a",
                                 std::string("-t"), total, std::string("-c:v"), std::string("libx264"),
                                 std::string("-c:a"), std::string("aac"), std::string("-b:a"), std::string("160k"),
                                 std::string("-movflags"), std::string("+faststart"), out})
        args.push_back(a);
    for (const std::string& a : args) std::printf("%s\n", a.c_str());
}

// Resident memory (kB) and open file descriptors of this process.
std::pair<long, int> resources() {
    long rss = 0;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) rss = std::atol(line.c_str() + 6);
    int descriptors = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) descriptors += entry.path().filename() != ".";
    return {rss, descriptors};
}

// A long batch from one folder: after each video, its index, resident memory
// (kB) and open file descriptors.
void soak(const std::string& folder, const std::string& output, const std::string& count) {
    seed_random_generator(2026);
    batch_hooks hooks;
    std::uint64_t index = 0;
    hooks.video_created = [&](const std::string&) {
        const auto [rss, descriptors] = resources();
        std::printf("%llu %ld %d\n", static_cast<unsigned long long>(index++), rss, descriptors);
        std::fflush(stdout);
    };
    hooks.warning = [](const std::string&) {};
    create_multiple_videos(folder, folder, count, output, hooks);
}

render_options options_from_environment() {
    render_options options;
    auto number = [](const char* name, int& field) {
        if (const char* value = std::getenv(name)) field = std::atoi(value);
    };
    if (const char* crf = std::getenv("BENCH_CRF")) options.tuning.crf = std::atof(crf);
    number("BENCH_QP", options.tuning.qp);
    number("BENCH_THREADS", options.machine.threads);
    number("BENCH_REFINE", options.tuning.refinement_pictures);
    number("BENCH_SLICES", options.tuning.slices);
    if (const char* preset = std::getenv("BENCH_PRESET")) options.tuning.preset = preset;
    if (const char* params = std::getenv("BENCH_PARAMS")) options.tuning.x264_params = params;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "make-set" && argc == 4) {
            make_set(argv[2], argv[3]);
        } else if (command == "render" && argc == 5) {
            render_options options = options_from_environment();
            options.mode = std::string(argv[2]) == "every-frame" ? render_mode::every_frame : render_mode::repeat_by_skipping;
            render_slideshow(plan_for(argv[3]), argv[4], options);
        } else if (command == "soak" && argc == 5) {
            soak(argv[2], argv[3], argv[4]);
        } else if (command == "recipe" && argc >= 6) {
            recipe(argv[2], std::atoi(argv[3]), argv[4], std::vector<std::string>(argv + 5, argv + argc));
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
