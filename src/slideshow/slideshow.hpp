// SPDX-License-Identifier: GPL-3.0-or-later
// Public interface of the slideshow library: all the programs use of it.
// Beside what is declared here, its words are those of the few headers it
// includes, defined below because the stages speak them too: names in
// messages, the library's failures as sentences, video settings and H.264
// levels. No GUI code lives here; everything runs headless.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "slideshow/base/names.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/base/video_settings.hpp"
#include "slideshow/h264/levels.hpp"

namespace tarnquill {

// The random choices for one video.
struct slideshow_plan {
    int random_images = 0;                     // 7..13
    int random_time = 0;                       // seconds per image, 2..4
    int total_video_time = 0;                  // random_images * random_time
    std::vector<std::string> selected_images;  // in the order shown
    std::string selected_audio;
};

// What create_multiple_videos throws when its request's stop was requested
// (Cancel, a signal): the video in progress left no file.
struct batch_cancelled : std::runtime_error {
    batch_cancelled() : std::runtime_error("batch cancelled") {}
};

// The plans' one process-wide generator is seeded unpredictably on first
// use, unless this was called before: then the same folders give the same
// plans on every machine.
void seed_random_generator(std::uint64_t seed);

// What a program calls once at start-up, before anything else: descriptors
// 0 to 2 are kept open (on /dev/null where they are closed, so no video
// file can take one of their numbers) and FFmpeg's log is kept for the
// failures it explains.
void set_up_process();
// Ends the program as `signal` (one that stopped a batch) ends it, so that
// whatever started it sees the signal: a shell loop stops. No core file for
// SIGQUIT: the program was stopped, it did not crash.
[[noreturn]] void end_by_signal(int signal);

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
};

// A whole number in decimal digits only, from 0 to 2^64 - 1.
enum class number_read { whole, not_whole, out_of_range };
number_read read_decimal(std::string_view digits, std::uint64_t& number);

// One batch, as START (or the batch command) asks for it.
struct batch_request {
    std::string image_folder, audio_folder;
    // How many videos: read after the output folder is made.
    std::string count_text;
    std::string output_folder = "videos";
    // The first video's index in its name: created_video_<first_index>.mp4,
    // then first_index + 1, ... (several jobs can share one batch's folder).
    std::uint64_t first_index = 0;
    video_settings video;
    // Requested (Cancel, a signal): the batch stops within a moment and
    // throws batch_cancelled.
    std::stop_token stop;
};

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
};

// What a batch reports as it goes; the programs put it into words. Each is
// called on the thread that runs the batch, and only reports: stopping is
// the request's stop token.
class batch_observer {
public:
    virtual ~batch_observer() = default;
    // A video is begun: its place in the batch (from 0), of how many, and
    // its file's name.
    virtual void video_started(std::uint64_t /*index*/, std::uint64_t /*count*/, const std::string& /*name*/) {}
    // As a video's frames advance; frames done never go back.
    virtual void progress(const batch_progress& /*now*/) {}
    // A video is finished and in place.
    virtual void video_made(const made_video& /*video*/) {}
    // Every video is made (none, for a count of 0 or less).
    virtual void batch_ended(const batch_summary& /*made*/) {}
};

// Makes the output folder, reads the count, then makes the videos one after
// another, telling `observer` as it goes. A failure ends the batch (thrown),
// and so does a stop (batch_cancelled); the videos made before it stay.
void create_multiple_videos(const batch_request& request, batch_observer& observer);

}  // namespace tarnquill
