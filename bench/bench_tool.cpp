// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the benchmark scripts. PLAN is "all" (the first 13 photos of
// the folder by name, 4 s each) or a seed for the plan a batch would draw
// from the folder's photos and music.
//   bench_tool make-set SET FOLDER          photo set "phone", "hd", "small" or "WIDTHxHEIGHT" (13 images)
//                                           and music
//   bench_tool make-music FOLDER            60 s of music as FOLDER/music.mp3
//   bench_tool exif-turn IN OUT ORIENTATION the JPEG with its EXIF orientation set (other EXIF dropped)
//   bench_tool plan FOLDER PLAN             the plan: seconds per photo, then the photos, a line each
//   bench_tool render MODE FOLDER PLAN OUT  MODE: skip | every-frame
//   bench_tool quality FOLDER PLAN VIDEO    RGB PSNR and luma SSIM against the original photos:
//                                           mean, worst, then each image
//   bench_tool recipe FOLDER PLAN OUT       the ffmpeg command line for a plan, an argument a line
//   bench_tool recipe-of OUT SECONDS AUDIO PHOTO...   the same for photos named one by one
//   bench_tool dissolves VIDEO SECONDS PHOTOS  a crossfade video's dissolved frames against the exact
//                                           weighted means of the frames around them (levels)
//   bench_tool soak FOLDER OUTPUT COUNT     a batch of COUNT videos from the .jpg and .mp3 files of
//                                           FOLDER; after each: index, resident kB, open descriptors
//   bench_tool kept FOLDER OUTPUT COUNT     COUNT videos of one batch's stores (seed 2026); after each:
//                                           index, anonymous resident kB over the start, and the same once
//                                           the stores gave up their memory
//   bench_tool breakdown FOLDER OUTPUT RUNS the "all" plan made once, then RUNS times more with its
//                                           key pictures and sound kept: where each video's time went
//   bench_tool need FOLDER PLAN             the memory the plan's video says it needs, and what it took:
//                                           the stated need and the peak resident memory it added when
//                                           made with just that much (BENCH_NEED_MORE: MB more), all of
//                                           it and its anonymous part (MiB)
//   bench_tool reused-encoder FOLDER PLAN   each photo's key picture from one libx264 opened for all of
//                                           them in turn, against one opened for it alone: bytes of each,
//                                           and whether they are the same
//   bench_tool floor FOLDER PLAN            the least the machine can do for the plan: each distinct
//                                           photo decoded once and its key picture encoded once, on
//                                           all cores, nothing else (no checks, sound or file)
//   bench_tool motion FOLDER PLAN OUT       the plan with Pan and zoom (Cuts) into OUT, its moves into
//                                           OUT.moves; prints its bytes and each frame's RGB PSNR against
//                                           its ideal frame: median, worst, and the jitter (px)
//   bench_tool motion-ideal FOLDER PLAN MOVES  every ideal frame, raw yuv420p (BT.601, limited), to stdout
//   bench_tool motion-compare FOLDER PLAN MOVES VIDEO  VIDEO's frames against the ideal: as motion prints
//   bench_tool motion-zoompan FOLDER PLAN MOVES OUT  the ffmpeg command line with zoompan for the moves
// recipe takes another CRF from BENCH_RECIPE_CRF (a point of its curve), the
// video size from BENCH_FIT and an xfade chain from BENCH_TRANSITION=crossfade.
// render takes key picture settings from BENCH_CRF, BENCH_QP, BENCH_PRESET,
// BENCH_PARAMS, BENCH_REFINE, BENCH_SLICES and BENCH_THREADS, and the video
// size, background and transition from BENCH_FIT (WIDTHxHEIGHT),
// BENCH_BACKGROUND (black or blur) and BENCH_TRANSITION (cut or crossfade);
// quality takes BENCH_FIT too.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "motion.hpp"
#include "quality.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/photos/jpeg_photo.hpp"
#include "slideshow/photos/moving_frame.hpp"
#include "slideshow/photos/photo_records.hpp"
#include "slideshow/pictures/key_picture.hpp"
#include "slideshow/pictures/key_picture_memory.hpp"
#include "slideshow/pictures/key_picture_store.hpp"
#include "slideshow/plan.hpp"
#include "slideshow/render_setup.hpp"
#include "slideshow/sound/sound_store.hpp"

using namespace tarnquill;
namespace fs = std::filesystem;

namespace {

constexpr int images_per_plan = 13;
constexpr int seconds_per_image = 4;

slideshow_plan plan_for(const std::string& folder, const std::string& which) {
    if (which != "all") {
        seed_random_generator(std::stoull(which));
        return plan_slideshow(folder, folder);
    }
    // What is drawn after the plan (the photos' moves) is the same every run.
    seed_random_generator(0);
    std::vector<std::string> photos;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".jpg") photos.push_back(entry.path().string());
    std::sort(photos.begin(), photos.end());
    if (photos.size() < images_per_plan) throw std::runtime_error("fewer than 13 photos in " + folder);
    photos.resize(images_per_plan);
    slideshow_plan plan;
    plan.random_images = images_per_plan;
    plan.random_time = seconds_per_image;
    plan.total_video_time = images_per_plan * seconds_per_image;
    plan.selected_images = photos;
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
        } else if (set != "hd" && std::sscanf(set.c_str(), "%dx%d", &w, &h) != 2) {
            throw std::runtime_error("unknown set " + set);
        }
        // Two digits: name order is showing order.
        char name[32];
        std::snprintf(name, sizeof name, "/photo_%02d.jpg", i);
        samples::write_jpeg(folder + name, samples::photo_like_picture(w, h, static_cast<std::uint32_t>(100 + i)),
                            {92});
    }
    samples::write_music(folder + "/music.mp3", {60, 44100, 2});
}

std::vector<std::uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The JPEG with its APP1 EXIF blocks replaced by one that holds only the
// orientation: a photo a camera would have stored turned.
void exif_turn(const std::string& in, const std::string& out, int orientation) {
    const std::vector<std::uint8_t> jpeg = file_bytes(in);
    std::vector<std::uint8_t> result(jpeg.begin(), jpeg.begin() + 2);
    const std::vector<std::uint8_t> exif = samples::exif_block(orientation);
    const std::size_t length = exif.size() + 2;
    result.insert(result.end(),
                  {0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
    result.insert(result.end(), exif.begin(), exif.end());
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA) {
        const std::size_t segment = 2 + (std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
        const bool exif_block =
            jpeg[at + 1] == 0xE1 && segment >= 10 && std::equal(jpeg.begin() + at + 4, jpeg.begin() + at + 8, "Exif");
        if (!exif_block) result.insert(result.end(), jpeg.begin() + at, jpeg.begin() + at + segment);
        at += segment;
    }
    result.insert(result.end(), jpeg.begin() + at, jpeg.end());
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(result.data()), result.size());
}

video_settings settings_from_environment() {
    video_settings settings;
    if (const char* fit = std::getenv("BENCH_FIT"))
        std::sscanf(fit, "%dx%d", &settings.box.width, &settings.box.height);
    if (const char* background = std::getenv("BENCH_BACKGROUND"))
        if (const auto* b = choice_named(offered_backgrounds, background)) settings.background = *b;
    if (const char* transition = std::getenv("BENCH_TRANSITION"))
        if (const auto* t = choice_named(offered_transitions, transition)) settings.transition = *t;
    if (const char* motion = std::getenv("BENCH_MOTION"))
        if (const auto* m = choice_named(offered_motions, motion)) settings.motion = *m;
    return settings;
}

void quality(const slideshow_plan& plan, const std::string& video) {
    const std::vector<bench::image_quality> q =
        bench::measure_quality(plan.selected_images, 24 * plan.random_time, video, settings_from_environment().box);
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
// every frame encoded: one argument a line. With `moves`, each photo moves
// as the usual recipe has it: zoompan over the photo on its frame, the same
// zoom about the same point (zoompan places its window on whole, even pixels).
void recipe(const std::string& out, const slideshow_plan& plan, const std::vector<photo_move>& moves = {}) {
    const int seconds = plan.random_time;
    const std::string& audio = plan.selected_audio;
    const std::vector<std::string>& photos = plan.selected_images;
    const video_settings settings = settings_from_environment();
    int width = settings.box.width, height = settings.box.height;
    if (settings.box.empty()) {
        for (const std::string& path : photos) {
            const jpeg_photo photo = read_jpeg_photo(path);
            width = std::max(width, photo.width);
            height = std::max(height, photo.height);
        }
        width += width & 1;
        height += height & 1;
    }
    const std::string w = std::to_string(width), h = std::to_string(height);
    // With BENCH_TRANSITION=crossfade, the usual xfade chain: each photo a
    // clip half a second longer (a quarter at the ends), each dissolve of
    // half a second centred on its change, a fade in and out of the video
    // and of the music; the video as long as with cuts.
    const bool crossfade = settings.transition == photo_transition::crossfade;
    const auto clip = [&](std::size_t k) {
        if (!crossfade || photos.size() == 1) return std::to_string(seconds);
        const bool end = k == 0 || k + 1 == photos.size();
        char text[32];
        std::snprintf(text, sizeof text, "%g", seconds + (end ? 0.25 : 0.5));
        return std::string(text);
    };
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-v", "error", "-y"};
    std::string filter;
    for (std::size_t k = 0; k < photos.size(); ++k) {
        for (const char* a : {"-framerate", "24", "-loop", "1", "-t"}) args.push_back(a);
        args.push_back(clip(k));
        args.push_back("-i");
        args.push_back(photos[k]);
        filter += "[" + std::to_string(k) + ":v]";
        if (!settings.box.empty()) filter += "scale=" + w + ":" + h + ":force_original_aspect_ratio=decrease,";
        filter += "pad=" + w + ":" + h + ":(ow-iw)/2:(oh-ih)/2:black,setsar=1,";
        if (!moves.empty()) {
            const photo_move& m = moves.at(k);
            int pw = 0, ph = 0;
            {
                const jpeg_photo photo = read_jpeg_photo(photos[k]);
                pw = photo.width;
                ph = photo.height;
            }
            fitted_size(pw, ph, settings.box);
            const photo_place place = place_on(frame_for({{width, height}}, settings), pw, ph);
            char zoom[512];
            std::snprintf(
                zoom, sizeof zoom,
                "zoompan=z='pow(%.9g,%s)':x='%.9g*(1-1/zoom)':y='%.9g*(1-1/zoom)':d=1:s=%dx%d:fps=24,", m.closest,
                m.zoom_in ? ("on/" + std::to_string(m.frames)).c_str() : ("1-on/" + std::to_string(m.frames)).c_str(),
                place.left + m.focus_x * place.width, place.top + m.focus_y * place.height, width, height);
            filter += zoom;
        }
        filter += "format=yuv420p[v" + std::to_string(k) + "];";
    }
    const std::string total = std::to_string(seconds * static_cast<int>(photos.size()));
    if (crossfade) {
        std::string last = "v0";
        for (std::size_t k = 1; k < photos.size(); ++k) {
            char offset[32];
            std::snprintf(offset, sizeof offset, "%g", seconds * static_cast<double>(k) - 0.25);
            const std::string next = "x" + std::to_string(k);
            filter += "[" + last + "][v" + std::to_string(k) + "]xfade=transition=fade:duration=0.5:offset=" + offset +
                      "[" + next + "];";
            last = next;
        }
        char end[32];
        std::snprintf(end, sizeof end, "%g", seconds * static_cast<double>(photos.size()) - 0.5);
        filter += "[" + last + "]fade=t=in:d=0.5,fade=t=out:st=" + end + ":d=0.5[v];";
        char music_end[32];
        std::snprintf(music_end, sizeof music_end, "%g", seconds * static_cast<double>(photos.size()) - 1.5);
        filter += "[" + std::to_string(photos.size()) + ":a]afade=t=out:st=" + music_end + ":d=1.5[a]";
    } else {
        for (std::size_t k = 0; k < photos.size(); ++k) filter += "[v" + std::to_string(k) + "]";
        filter += "concat=n=" + std::to_string(photos.size()) + ":v=1:a=0,format=yuv420p[v]";
    }
    const std::string sound = crossfade ? std::string("[a]") : std::to_string(photos.size()) + ":a";
    for (const std::string& a : {std::string("-i"), audio, std::string("-filter_complex"), filter, std::string("-map"),
                                 std::string("[v]"), std::string("-map"), sound, std::string("-t"), total,
                                 std::string("-r"), std::string("24"), std::string("-c:v"), std::string("libx264")})
        args.push_back(a);
    // Points of the recipe's rate-quality curve: another CRF than x264's 23.
    if (const char* crf = std::getenv("BENCH_RECIPE_CRF")) {
        args.push_back("-crf");
        args.push_back(crf);
    }
    for (const std::string& a : {std::string("-c:a"), std::string("aac"), std::string("-b:a"), std::string("160k"),
                                 std::string("-movflags"), std::string("+faststart"), out})
        args.push_back(a);
    for (const std::string& a : args) std::printf("%s\n", a.c_str());
}

// The dissolves of a crossfade video of `photos` photos, `seconds` each:
// for each frame of a dissolve or fade, the mean absolute difference (in
// levels, over every Y, U and V sample) between it and the exact weighted
// mean of the two frames it lies between, at the share of the way it is;
// prints the worst and the mean of them.
void dissolves(const std::string& video, int seconds, int photos) {
    std::vector<std::vector<std::uint8_t>> frames;
    bench::for_each_frame(video, [&](const AVFrame* frame) {
        std::vector<std::uint8_t> bytes;
        for (int plane = 0; plane < 3; ++plane) {
            const int pw = plane ? (frame->width + 1) / 2 : frame->width;
            const int ph = plane ? (frame->height + 1) / 2 : frame->height;
            for (int y = 0; y < ph; ++y) {
                const std::uint8_t* row = frame->data[plane] + static_cast<std::ptrdiff_t>(y) * frame->linesize[plane];
                bytes.insert(bytes.end(), row, row + pw);
            }
        }
        frames.push_back(std::move(bytes));
    });
    const int per_photo = 24 * seconds, last = per_photo * photos - 1;
    std::vector<std::pair<int, int>> spans = {{0, 12}, {last - 12, last}};
    for (int k = 1; k < photos; ++k) spans.emplace_back(k * per_photo - 7, k * per_photo + 6);
    double worst = 0, sum = 0;
    int count = 0;
    for (const auto& [before, after] : spans) {
        if (after >= static_cast<int>(frames.size())) throw std::runtime_error("the video is shorter than its plan");
        const std::vector<std::uint8_t>&a = frames[static_cast<std::size_t>(before)],
              &b = frames[static_cast<std::size_t>(after)];
        for (int f = before + 1; f < after; ++f) {
            const double share = static_cast<double>(f - before) / (after - before);
            const std::vector<std::uint8_t>& shown = frames[static_cast<std::size_t>(f)];
            double difference = 0;
            for (std::size_t i = 0; i < shown.size(); ++i)
                difference += std::fabs(shown[i] - ((1 - share) * a[i] + share * b[i]));
            const double mean = difference / static_cast<double>(shown.size());
            worst = std::max(worst, mean);
            sum += mean;
            ++count;
        }
    }
    std::printf("%d dissolved frames: worst mean difference %.3f levels, mean %.3f\n", count, worst, sum / count);
}

// A figure of this process's /proc/self/status, such as "VmRSS" (kB).
long status_figure(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name + ":", 0) == 0) return std::atol(line.c_str() + name.size() + 1);
    return 0;
}

// Resident memory (kB) and open file descriptors of this process.
std::pair<long, int> resources() {
    const long rss = status_figure("VmRSS");
    int descriptors = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) descriptors += entry.path().filename() != ".";
    return {rss, descriptors};
}

// Key pictures from one encoder kept open, each forced to be an IDR
// picture, against the shipped way (an encoder of its own for each).
void reused_encoder(const slideshow_plan& plan) {
    std::vector<std::string> photos = plan.selected_images;
    std::vector<picture_size> sizes;
    std::vector<jpeg_photo> files;
    for (const std::string& path : photos) {
        files.push_back(read_jpeg_header(source_file(path, file_kind::photo, max_photo_file_bytes).read_all(), path));
        sizes.push_back({files.back().width, files.back().height});
    }
    const video_frame frame = frame_for(sizes);
    const key_picture_settings settings = key_picture_settings_for({});
    codec_context_ptr kept = open_key_picture_encoder(frame.even_width, frame.even_height, settings, "reused");
    packet_ptr packet = make_packet();
    std::vector<std::vector<std::uint8_t>> alone, reused(files.size());
    const auto keep = [&](const AVPacket* p) {
        if (p->pts >= 0 && static_cast<std::size_t>(p->pts) < reused.size())
            reused[static_cast<std::size_t>(p->pts)].assign(p->data, p->data + p->size);
    };
    for (std::size_t k = 0; k < files.size(); ++k) {
        const frame_ptr picture = compose_frame(frame, decode_photo(files[k]));
        alone.push_back(encode_key_picture(picture.get(), settings, "alone").pictures.at(0));
        picture->pts = static_cast<std::int64_t>(k);
        picture->pict_type = AV_PICTURE_TYPE_I;
        encode_and_drain(kept.get(), picture.get(), packet.get(), "reused", keep);
    }
    encode_and_drain(kept.get(), nullptr, packet.get(), "reused", keep);
    for (std::size_t k = 0; k < files.size(); ++k)
        std::printf("photo %zu: alone %zu bytes, reused encoder %zu bytes, %s\n", k, alone[k].size(), reused[k].size(),
                    reused[k] == alone[k] ? "the same" : "different");
}

// Anonymous resident memory (kB): what a memory limit counts and the kernel
// can't take back as it can a file's pages.
long anonymous_memory() { return status_figure("RssAnon"); }

// Resident memory (kB) at its peak since the last reset_peak_memory().
long peak_memory() { return status_figure("VmHWM"); }
void reset_peak_memory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The plan's video made with just the memory it says it needs (and
// BENCH_NEED_MORE MB more, if set): that need, and the resident memory it
// added at its peak, all of it and the anonymous part.
void need(const slideshow_plan& plan, render_setup setup) {
    const std::string out = "/dev/null/none.mp4";
    setup.machine.memory_available = 1;
    const video_settings settings = settings_from_environment();
    std::uint64_t stated = 0;
    try {
        render_slideshow(plan, out, settings, setup);
    } catch (const video_memory_shortfall& shortfall) {
        stated = shortfall.needed;
    }
    const std::string video = (fs::temp_directory_path() / "bench-need.mp4").string();
    setup.machine.memory_available = stated;
    if (const char* more = std::getenv("BENCH_NEED_MORE")) setup.machine.memory_available += std::stoull(more) << 20;
    const long before = resources().first, anonymous_before = anonymous_memory();
    // The anonymous memory's peak, looked at every millisecond.
    std::atomic<bool> done{false};
    std::atomic<long> anonymous_peak{anonymous_before};
    std::thread watch([&] {
        while (!done) {
            anonymous_peak = std::max(anonymous_peak.load(), anonymous_memory());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    reset_peak_memory();
    render_slideshow(plan, video, settings, setup);
    const long peak = peak_memory();
    done = true;
    watch.join();
    fs::remove(video);
    std::printf("%.1f %.1f %.1f\n", static_cast<double>(stated) / (1 << 20), static_cast<double>(peak - before) / 1024,
                static_cast<double>(anonymous_peak - anonymous_before) / 1024);
}

// A long batch from one folder: after each video, its index, resident memory
// (kB) and open file descriptors.
void soak(const std::string& folder, const std::string& output, const std::string& count) {
    seed_random_generator(2026);
    struct : batch_observer {
        std::uint64_t index = 0;
        void video_made(const made_video&) override {
            const auto [rss, descriptors] = resources();
            std::printf("%llu %ld %d\n", static_cast<unsigned long long>(index++), rss, descriptors);
            std::fflush(stdout);
        }
    } after_each;
    create_multiple_videos({folder, folder, count, output, 0, {}, {}}, after_each);
}

// One batch's store kept across renders of the "all" plan: the first makes
// everything, the others reuse its key pictures and sound. A line for each:
// the parts of video_timing, in seconds.
void breakdown(const std::string& folder, const std::string& output, int runs) {
    fs::create_directories(output);
    batch_stores stores(output);
    const slideshow_plan plan = plan_for(folder, "all");
    std::printf("video total photo_checks key_pictures sound muxing writing file_sync folder_sync\n");
    for (int run = 0; run <= runs; ++run) {
        video_timing t;
        render_setup setup;
        setup.stores = &stores;
        setup.timing = &t;
        render_slideshow(plan, output + "/created_video_" + std::to_string(run) + ".mp4", {}, setup);
        std::printf("%s %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f\n", run == 0 ? "first" : "further", t.total,
                    t.photo_checks, t.key_pictures, t.sound, t.muxing, t.writing, t.file_sync, t.folder_sync);
        std::fflush(stdout);
    }
}

// The floor of a plan: decode and encode, nothing more, on as many workers
// as the video would use.
void floor(const slideshow_plan& plan, const render_setup& setup) {
    std::vector<std::string> photos = plan.selected_images;
    std::sort(photos.begin(), photos.end());
    photos.erase(std::unique(photos.begin(), photos.end()), photos.end());
    std::vector<jpeg_photo> files;
    std::vector<picture_size> sizes;
    for (const std::string& path : photos) {
        files.push_back(read_jpeg_header(source_file(path, file_kind::photo, max_photo_file_bytes).read_all(), path));
        sizes.push_back({files.back().width, files.back().height});
    }
    const video_frame frame = frame_for(sizes);
    const key_picture_settings settings = key_picture_settings_for(setup.tuning);
    std::uint64_t largest_decode = 0;
    for (const jpeg_photo& f : files) largest_decode = std::max(largest_decode, f.decode_memory);
    // As many workers as the video's memory would give its key pictures.
    video_photos shown;
    shown.frame = frame;
    const int threads =
        share_video_memory(setup.machine, shown,
                           {static_cast<int>(files.size()), key_picture_memory(frame, largest_decode)}, 0, "floor")
            .key_picture_threads;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> bytes{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t k = next++; k < files.size(); k = next++) {
                const frame_ptr picture = compose_frame(frame, decode_photo(files[k]));
                bytes += encode_key_picture(picture.get(), settings, "floor").bytes();
            }
        });
    }
    for (std::thread& w : workers) w.join();
    std::printf("%zu photos on %d workers, %zu bytes of key pictures\n", files.size(), threads, bytes.load());
}

render_setup setup_from_environment() {
    render_setup options;
    auto number = [](const char* name, int& field) {
        if (const char* value = std::getenv(name)) field = std::atoi(value);
    };
    if (const char* crf = std::getenv("BENCH_CRF")) options.tuning.crf = std::atof(crf);
    number("BENCH_QP", options.tuning.qp);
    number("BENCH_THREADS", options.machine.threads);
    number("BENCH_REFINE", options.tuning.refinement_pictures);
    number("BENCH_SLICES", options.tuning.slices);
    number("BENCH_MOVE_SPACING", options.tuning.move_spacing);
    if (const char* preset = std::getenv("BENCH_PRESET")) options.tuning.preset = preset;
    if (const char* params = std::getenv("BENCH_PARAMS")) options.tuning.x264_params = params;
    if (const char* params = std::getenv("BENCH_MOVE_PARAMS")) options.tuning.move_params = params;
    if (const char* preset = std::getenv("BENCH_MOVE_PRESET")) options.tuning.move_preset = preset;
    if (const char* crf = std::getenv("BENCH_MOVE_CRF")) options.tuning.move_crf = std::atof(crf);
    return options;
}

void print_motion_figures(const bench::frame_figures& f, int frames_each) {
    std::printf("%.2f %.2f %.3f\n", f.median_psnr(), f.worst_psnr(), f.jitter(frames_each));
    // BENCH_PER_FRAME: every frame's PSNR and offset too.
    if (std::getenv("BENCH_PER_FRAME"))
        for (std::size_t i = 0; i < f.psnr.size(); ++i)
            std::printf("%zu %.2f %.2f %.2f\n", i, f.psnr[i], f.shift_x[i], f.shift_y[i]);
}

// The plan with Pan and zoom (Cuts), judged against its ideal frames.
void motion(const std::string& folder, const std::string& which, const std::string& out) {
    const slideshow_plan plan = plan_for(folder, which);
    video_settings settings = settings_from_environment();
    settings.motion = photo_motion::pan_zoom;
    settings.transition = photo_transition::cut;
    render_setup setup = setup_from_environment();
    batch_stores stores(fs::path(out).parent_path().string());
    setup.stores = &stores;
    const made_video made = render_slideshow(plan, out, settings, setup);
    std::vector<photo_move> moves;
    for (const std::string& photo : plan.selected_images) moves.push_back(stores.moves.at(photo));
    bench::write_moves(out + ".moves", moves);
    std::printf("%llu ", static_cast<unsigned long long>(made.bytes));
    print_motion_figures(bench::compare_with_ideal(bench::ideal_frames(plan, moves, settings.box), out),
                         24 * plan.random_time);
}

// What a batch keeps that giving up its caches does not give back: COUNT
// videos of fresh plans (seed 2026) with one batch's stores, as the batch
// makes them, the settings from the environment. After each: its index,
// the anonymous resident memory (kB) over that before the first video, and
// the same once the stores have given up their memory.
void kept(const std::string& folder, const std::string& output, int count) {
    fs::create_directories(output);
    seed_random_generator(2026);
    const video_settings settings = settings_from_environment();
    const render_setup base = setup_from_environment();
    batch_stores stores(output);
    const long start = anonymous_memory();
    for (int i = 0; i < count; ++i) {
        render_setup setup = base;
        setup.stores = &stores;
        create_video(output + "/created_video_" + std::to_string(i) + ".mp4", folder, folder, settings, setup);
        const long held = anonymous_memory() - start;
        stores.give_up_memory();
        std::printf("%d %ld %ld\n", i, held, anonymous_memory() - start);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    set_up_process();
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "make-set" && argc == 4) {
            make_set(argv[2], argv[3]);
        } else if (command == "make-music" && argc == 3) {
            samples::write_music(std::string(argv[2]) + "/music.mp3", {60, 44100, 2});
        } else if (command == "exif-turn" && argc == 5) {
            exif_turn(argv[2], argv[3], std::atoi(argv[4]));
        } else if (command == "plan" && argc == 4) {
            const slideshow_plan plan = plan_for(argv[2], argv[3]);
            std::printf("%d\n", plan.random_time);
            for (const std::string& photo : plan.selected_images) std::printf("%s\n", photo.c_str());
        } else if (command == "render" && argc == 6) {
            render_setup setup = setup_from_environment();
            setup.mode =
                std::string(argv[2]) == "every-frame" ? render_mode::every_frame : render_mode::repeat_by_skipping;
            render_slideshow(plan_for(argv[3], argv[4]), argv[5], settings_from_environment(), setup);
        } else if (command == "soak" && argc == 5) {
            soak(argv[2], argv[3], argv[4]);
        } else if (command == "recipe" && argc == 5) {
            recipe(argv[4], plan_for(argv[2], argv[3]));
        } else if (command == "recipe-of" && argc >= 6) {
            slideshow_plan plan;
            plan.random_time = std::atoi(argv[3]);
            plan.selected_audio = argv[4];
            plan.selected_images.assign(argv + 5, argv + argc);
            recipe(argv[2], plan);
        } else if (command == "dissolves" && argc == 5) {
            dissolves(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
        } else if (command == "motion" && argc == 5) {
            motion(argv[2], argv[3], argv[4]);
        } else if (command == "motion-ideal" && argc == 5) {
            const slideshow_plan plan = plan_for(argv[2], argv[3]);
            const bench::ideal_frames ideal(plan, bench::read_moves(argv[4]), settings_from_environment().box);
            for (std::int64_t i = 0; i < ideal.count(); ++i) {
                const std::vector<std::uint8_t> frame = ideal.yuv(i);
                std::fwrite(frame.data(), 1, frame.size(), stdout);
            }
        } else if (command == "motion-compare" && argc == 6) {
            const slideshow_plan plan = plan_for(argv[2], argv[3]);
            const bench::ideal_frames ideal(plan, bench::read_moves(argv[4]), settings_from_environment().box);
            print_motion_figures(bench::compare_with_ideal(ideal, argv[5]), 24 * plan.random_time);
        } else if (command == "motion-zoompan" && argc == 6) {
            recipe(argv[5], plan_for(argv[2], argv[3]), bench::read_moves(argv[4]));
        } else if (command == "quality" && argc == 5) {
            quality(plan_for(argv[2], argv[3]), argv[4]);
        } else if (command == "reused-encoder" && argc == 4) {
            reused_encoder(plan_for(argv[2], argv[3]));
        } else if (command == "need" && argc == 4) {
            need(plan_for(argv[2], argv[3]), setup_from_environment());
        } else if (command == "floor" && argc == 4) {
            floor(plan_for(argv[2], argv[3]), setup_from_environment());
        } else if (command == "kept" && argc == 5) {
            kept(argv[2], argv[3], std::atoi(argv[4]));
        } else if (command == "breakdown" && argc == 5) {
            breakdown(argv[2], argv[3], std::atoi(argv[4]));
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
