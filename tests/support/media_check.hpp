// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: decode what was written, strictly, and describe it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/render_setup.hpp"

namespace tarnquill::check {

struct decoded_video {
    int width = 0, height = 0;
    std::string video_codec, audio_codec;
    AVColorSpace colorspace = AVCOL_SPC_UNSPECIFIED;
    AVColorRange color_range = AVCOL_RANGE_UNSPECIFIED;
    std::vector<std::uint64_t> frame_hashes;           // one per decoded frame, in order
    std::vector<char> frame_types;                     // 'I', 'P' or 'B', per decoded frame
    std::vector<frame_ptr> distinct_frames;            // the first frame of each run of equal frames
    std::vector<std::int64_t> run_lengths;             // frames in each run
    std::vector<std::int64_t> packet_pts, packet_dts;  // video packets, in 1/24 s
    std::vector<bool> packet_key;
    double video_seconds = 0;  // frames / 24
    std::int64_t audio_samples = 0;
    int audio_rate = 0, audio_channels = 0;
    double audio_seconds = 0;
    std::vector<float> audio_peak_per_second;   // loudest sample of each second
    std::vector<float> audio_first_channel;     // every decoded sample of the first channel
    std::vector<std::string> decoder_messages;  // warnings and errors while decoding
    bool index_before_data = false;             // 'moov' ahead of 'mdat'
};

// Decodes every frame and sample, with FFmpeg's strictest error detection.
decoded_video decode_video(const std::string& path);

// Y, U, V of a decoded yuv420p frame at (x, y).
struct yuv {
    int y, u, v;
};
yuv pixel_at(const AVFrame* frame, int x, int y);
// The video value of an RGB colour (BT.601 matrix, limited range).
yuv expected_yuv(int r, int g, int b);
bool close_to(const yuv& a, const yuv& b, int tolerance);

// Collects FFmpeg log lines of warning level and above (installed once).
void install_log_collector();
std::vector<std::string> take_log_lines();

// The message of what `body` throws, or "" when it throws nothing.
template <typename Body>
std::string failure_of(Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// A hidden temporary folder (or file) of a video, as a killed batch leaves it.
void leave_stale(const std::string& folder, const std::string& name, bool as_folder);

// A scratch folder removed at the end of the test.
struct scratch_folder {
    std::string path;
    scratch_folder();
    ~scratch_folder();
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

// File names in a folder (hidden ones included), sorted.
std::vector<std::string> folder_entries(const std::string& folder);

// A plan that shows `images` for `seconds` each over `music`, as a drawn
// plan would (its fields agree).
slideshow_plan plan_of(std::vector<std::string> images, int seconds, std::string music);

// How many file descriptors this process has open.
int open_descriptor_count();

// The whole of a file, as bytes in a string ("" when it can't be read).
std::string read_file(const std::string& path);

// Runs `body` in a child process and returns its exit status (100 when it
// did not exit: a signal ended it; 101 when it threw).
int in_child(const std::function<int()>& body);

// In a child process only: from now on the system call `number` fails with
// `error`, for every call, or only when its argument `argument` (0 to 5)
// equals `value` (`match_bits`: has all of `value`'s bits). False when the
// kernel refuses the filter.
struct failing_call {
    long number;
    int error;
    int argument = -1;
    unsigned value = 0;
    bool match_bits = false;
};
bool make_calls_fail(const std::vector<failing_call>& calls);

}  // namespace tarnquill::check

namespace tarnquill::check {
// Hash of the first frame shown after seeking to `frame_index` (1/24 s units).
std::uint64_t frame_hash_after_seek(const std::string& path, std::int64_t frame_index);
std::uint64_t hash_of(const AVFrame* frame);
// The video stream's codec extradata (its SPS and PPS).
std::vector<std::uint8_t> video_extradata(const std::string& path);
}  // namespace tarnquill::check
