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

#include "encoder_tuning.hpp"
#include "fit_box.hpp"
#include "machine.hpp"
#include "video_timing.hpp"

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
class sound_store;

enum class render_mode {
    repeat_by_skipping,  // each image encoded once, its repeats written as skipped pictures
    every_frame,         // every frame goes through the encoder (reference path)
};

// What a caller sets for one video.
struct render_options {
    render_mode mode = render_mode::repeat_by_skipping;
    // Called with frames done and total: before and after each photo's
    // frames, and about ten times a second while the video waits for work
    // in progress. May throw (e.g. batch_cancelled) to abandon the video,
    // which then leaves no file.
    std::function<void(std::int64_t done, std::int64_t total)> progress;
    // Warnings about the video (a frame beyond what players support).
    std::function<void(const std::string& line)> warning;
    // Told the video's frame size once the photos are checked.
    std::function<void(int width, int height)> frame_size;
    // The batch's store of key pictures, reused across its videos; none: the
    // video makes its own.
    key_picture_store* store = nullptr;
    // The batch's music encodings, reused across its videos; none: the
    // video encodes its own.
    sound_store* sounds = nullptr;
    // Photos larger than this box are scaled down into it.
    fit_box fit;

    // For tests and benchmarks: the encoder's settings, and the machine's
    // threads and memory as the video sees them.
    encoder_tuning tuning;
    machine_resources machine;
    // For benchmarks: where the video's time went is added here.
    video_timing* timing = nullptr;
};

void render_slideshow(const slideshow_plan& plan, const std::string& output_name,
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

// What a finished batch made.
struct batch_summary {
    std::uint64_t videos = 0;
    // The videos whose frame is beyond H.264 level 5.1, which phones, TVs
    // and hardware decoders may not play.
    struct large_video {
        std::string name;
        int width = 0, height = 0;
    };
    std::vector<large_video> beyond_level_5_1;
};

struct batch_hooks {
    // Called once after "Videos created." was written (the window shows its
    // message box here).
    std::function<void(const batch_summary& made)> completed;
    // Progress: about ten times a second while a video is made. May throw
    // batch_cancelled.
    std::function<void(const batch_progress& progress)> progress;
    // One line for each finished video: its file name and what went into it.
    std::function<void(const std::string& line)> video_created;
    // Warnings about a video (a frame beyond what players support).
    std::function<void(const std::string& line)> warning;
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
