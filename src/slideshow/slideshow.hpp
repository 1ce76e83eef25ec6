// SPDX-License-Identifier: GPL-3.0-or-later
// Public interface of the slideshow library: batch run, plan and rendering.
// No GUI code lives here; everything runs headless.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "slideshow/base/fit_box.hpp"
#include "slideshow/pictures/h264_levels.hpp"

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

// What a finished video is: facts for the programs to put into words.
struct made_video {
    std::string name;  // its file's name, e.g. "created_video_0.mp4"
    slideshow_plan plan;
    int width = 0, height = 0;  // the frame
    // The H.264 level its frame needs (level_idc: 40 is level 4.0, 51 is
    // 5.1; 0 beyond every level).
    int level = 0;
    std::uint64_t bytes = 0;  // the file's size
    // Within level 5.1: what phones, TVs and hardware decoders play.
    bool plays_on_devices() const { return within_level_5_1(level); }
    bool upright() const { return height > width; }
};

// What a caller sets for one video.
struct render_options {
    // Called with frames done and total: before and after each photo's
    // frames, and about ten times a second while the video waits for work
    // in progress. May throw (e.g. batch_cancelled) to abandon the video,
    // which then leaves no file.
    std::function<void(std::int64_t done, std::int64_t total)> progress;
    // Photos larger than this box are scaled down into it.
    fit_box fit;
};

made_video render_slideshow(const slideshow_plan& plan, const std::string& output_name,
                            const render_options& options = {});

// Reads a count text: optional surrounding white space, optional sign, one or
// more decimal digits. Throws on anything else, and on a positive number
// beyond the 64-bit range; a negative one beyond it is read as -(2^63 - 1),
// which like any negative number means no video.
std::int64_t parse_video_count(std::string_view text);

// Where a batch stands.
struct batch_progress {
    std::uint64_t index = 0, count = 0;  // the video being written (from 0), of the videos
    std::int64_t done = 0, total = 0;    // its frames
    // An estimate of the seconds the batch still takes, once a video is done.
    std::optional<double> seconds_left;
};

// What a finished batch made, in the order it made it.
struct batch_summary {
    std::vector<made_video> videos;
    fit_box fit;  // the box the photos were fitted into
};

struct batch_hooks {
    // Called once when every video is made (the programs say "Videos
    // created." here, and the window shows its message box).
    std::function<void(const batch_summary& made)> completed;
    // Progress: about ten times a second while a video is made. May throw
    // batch_cancelled.
    std::function<void(const batch_progress& progress)> progress;
    // Each finished video.
    std::function<void(const made_video& video)> video_made;
    // The first video's index in its name: created_video_<first_index>.mp4,
    // then first_index + 1, ... (several jobs can share one batch's folder).
    std::uint64_t first_index = 0;
    // Photos larger than this box are scaled down into it.
    fit_box fit;
};

// Makes one video from a fresh plan.
made_video create_video(const std::string& output_name, const std::string& image_folder,
                        const std::string& audio_folder, const render_options& options = {});

void create_multiple_videos(const std::string& image_folder, const std::string& audio_folder,
                            const std::string& count_text, const std::string& output_folder = "videos",
                            const batch_hooks& hooks = {});

}  // namespace tarnquill
