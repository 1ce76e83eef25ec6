// SPDX-License-Identifier: GPL-3.0-or-later
// Public interface of the slideshow library: batch run, plan and rendering.
// No GUI code lives here; everything runs headless.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnquill {

// The random choices for one video.
struct slideshow_plan {
    int random_images = 0;      // 7..13
    int random_time = 0;        // seconds per image, 2..4
    int total_video_time = 0;   // random_images * random_time
    std::vector<std::string> selected_images;  // in the order shown
    std::string selected_audio;
};

// Thrown when a progress hook asks the batch to stop.
struct batch_cancelled : std::runtime_error {
    batch_cancelled() : std::runtime_error("batch cancelled") {}
};

// The one process-wide generator. Seeded unpredictably on first use unless
// seed_random_generator() was called before.
std::mt19937_64& random_generator();
void seed_random_generator(std::uint64_t seed);
// A uniform whole number in [0, bound) (bound >= 1) from `generator`, drawn
// the same way on every platform.
std::uint64_t uniform_below(std::mt19937_64& generator, std::uint64_t bound);

slideshow_plan plan_slideshow(const std::string& image_folder, const std::string& audio_folder);

class key_picture_store;

// A box that photos are fitted into: a larger photo is scaled down to fit,
// keeping its aspect ratio; a smaller one keeps its size. 0 x 0: no box.
struct fit_box {
    int width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const fit_box&) const = default;
};

enum class render_mode {
    repeat_by_skipping,  // each image encoded once, its repeats written as skipped pictures
    every_frame,         // every frame goes through the encoder (reference path)
};

struct render_options {
    render_mode mode = render_mode::repeat_by_skipping;
    // Called between frames with frames done and total; may throw (e.g.
    // batch_cancelled) to abandon the video, which then leaves no file.
    // It is also called while waiting for a picture, with the same figures.
    std::function<void(std::int64_t done, std::int64_t total)> progress;
    // Warnings about the video (a frame beyond what players support).
    std::function<void(const std::string& line)> warn;
    // The batch's store of key pictures, reused across its videos; none: the
    // video makes its own.
    key_picture_store* store = nullptr;
    // Photos larger than this box are scaled down into it.
    fit_box fit;
    // Threads that make key pictures (0: as many as the cores and the
    // available memory allow).
    int threads = 0;
    // Memory the video may use, in bytes (0: what the machine has available).
    std::uint64_t memory_available = 0;

    // Encoder GOP limit override, for tests (0 = default). A small value gives a
    // small frame_num range in the stream headers.
    int keyint = 0;
    // Entropy coder override for tests: -1 default, 0 CAVLC, 1 CABAC.
    int cabac = -1;
    // libx264 CRF override for benchmarks (0 = the mode's own setting).
    double crf = 0;
    // Key picture overrides for benchmarks: a fixed quantiser instead of CRF
    // (0: none), another preset (empty: the default), x264 options added
    // after the fixed ones, refinement pictures (-1: the default).
    int qp = 0;
    std::string preset;
    std::string x264_params;
    int refinement_pictures = -1;
    int slices = 0;  // 0: the default
};

void render_slideshow(const slideshow_plan& plan, const std::string& output_name,
                      const render_options& options = {});

// Reads a count text: optional surrounding white space, optional sign, one or
// more decimal digits. Values beyond the 64-bit range saturate. Throws on
// anything else.
std::int64_t parse_video_count(std::string_view text);

struct batch_hooks {
    // Called once after "Videos created." was written (the window shows its
    // message box here).
    std::function<void()> completed;
    // Progress of the video being written: its place in the batch (from 0),
    // the number of videos, and frames done of total. May throw
    // batch_cancelled.
    std::function<void(std::uint64_t index, std::uint64_t count, std::int64_t done, std::int64_t total)>
        progress;
    // One line for each finished video: its file name and what went into it.
    std::function<void(const std::string& line)> video_created;
    // Warnings about a video (a frame beyond what players support).
    std::function<void(const std::string& line)> warning;
    render_mode mode = render_mode::repeat_by_skipping;
    // The first video's index in its name: created_video_<first_index>.mp4,
    // then first_index + 1, ... (several jobs can share one batch's folder).
    std::uint64_t first_index = 0;
    // Photos larger than this box are scaled down into it.
    fit_box fit;
};

// Makes one video from a fresh plan; returns the plan.
slideshow_plan create_video(const std::string& output_name, const std::string& image_folder,
                            const std::string& audio_folder, const render_options& options = {});

// "created_video_0.mp4: 9 images x 3 s, music song.mp3, images a.jpg, b.jpg, ..."
std::string describe_video(const std::string& output_name, const slideshow_plan& plan);

void create_multiple_videos(const std::string& image_folder, const std::string& audio_folder,
                            const std::string& count_text, const std::string& output_folder = "videos",
                            const batch_hooks& hooks = {});

}  // namespace tarnquill
