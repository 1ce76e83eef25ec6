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

enum class render_mode {
    repeat_by_skipping,  // each image encoded once, its repeats written as skipped pictures
    every_frame,         // every frame goes through the encoder (reference path)
};

struct render_options {
    render_mode mode = render_mode::repeat_by_skipping;
    // Called between frames with frames done and total; may throw (e.g.
    // batch_cancelled) to abandon the video, which then leaves no file.
    std::function<void(std::int64_t done, std::int64_t total)> progress;
    // Encoder GOP limit override, for tests (0 = default). A small value gives a
    // small frame_num range in the stream headers.
    int keyint = 0;
    // Entropy coder override for tests: -1 default, 0 CAVLC, 1 CABAC.
    int cabac = -1;
    // libx264 CRF override for benchmarks (0 = the mode's own setting).
    int crf = 0;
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
    // Progress of the video being written: its index, the number of videos,
    // and frames done of total. May throw batch_cancelled.
    std::function<void(std::uint64_t index, std::uint64_t count, std::int64_t done, std::int64_t total)>
        progress;
    render_mode mode = render_mode::repeat_by_skipping;
};

void create_video(const std::string& output_name, const std::string& image_folder,
                  const std::string& audio_folder, const render_options& options = {});

void create_multiple_videos(const std::string& image_folder, const std::string& audio_folder,
                            const std::string& count_text, const std::string& output_folder = "videos",
                            const batch_hooks& hooks = {});

}  // namespace tarnquill
