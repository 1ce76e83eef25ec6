// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tarnquill {
namespace {

// libx264's own buffers for one frame size with one thread, in bytes per
// pixel of the frame (measured on 4032x4032 frames, with some margin:
// reference and reconstructed pictures with their half-pixel planes,
// look-ahead and analysis buffers).
constexpr double x264_bytes_per_pixel = 6.0;
// Everything else a video holds (the photos' files, sound, muxer, the
// libraries' own, the store's bookkeeping).
constexpr std::uint64_t fixed_overhead = std::uint64_t{160} << 20;
// More threads make a batch faster only while their memory is modest: at
// 4032x4032 this allows two (about 0.55 GB at the peak), at 1920x1080 many.
constexpr std::uint64_t key_picture_work_budget = std::uint64_t{576} << 20;

std::uint64_t read_number(const std::string& path) {
    std::ifstream in(path);
    std::string text;
    if (!(in >> text) || text == "max") return UINT64_MAX;
    try {
        return std::stoull(text);
    } catch (const std::exception&) {
        return UINT64_MAX;
    }
}

std::string megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1 << 19)) >> 20) + " MB"; }

}  // namespace

std::uint64_t available_memory() {
    std::uint64_t available = UINT64_MAX;
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string name;
        std::uint64_t kilobytes = 0;
        if (fields >> name >> kilobytes && name == "MemAvailable:") available = kilobytes * 1024;
    }
    // cgroup v2: the limit of the group this process runs in.
    std::ifstream cgroup("/proc/self/cgroup");
    while (std::getline(cgroup, line)) {
        if (line.rfind("0::", 0) != 0) continue;
        const std::string folder = "/sys/fs/cgroup" + line.substr(3);
        const std::uint64_t limit = read_number(folder + "/memory.max");
        const std::uint64_t used = read_number(folder + "/memory.current");
        if (limit != UINT64_MAX && used != UINT64_MAX) available = std::min(available, limit > used ? limit - used : 0);
    }
    return available;
}

std::uint64_t key_picture_memory(const frame_geometry& frame, std::int64_t photo_pixels) {
    const auto frame_pixels = static_cast<std::uint64_t>(frame.even_width) * static_cast<std::uint64_t>(frame.even_height);
    const std::uint64_t photo = static_cast<std::uint64_t>(photo_pixels) * 3;
    const std::uint64_t canvas = frame_pixels * 3, yuv = frame_pixels * 3 / 2;
    const auto x264 = static_cast<std::uint64_t>(x264_bytes_per_pixel * static_cast<double>(frame_pixels));
    // The photo and the canvas are freed before the encoder starts.
    return std::max(photo + canvas, canvas + yuv) + yuv + x264;
}

int threads_for_key_pictures(const frame_geometry& frame, std::int64_t largest_photo_pixels, int jobs,
                             const render_options& options, const std::string& output_name) {
    const std::uint64_t available = options.memory_available ? options.memory_available : available_memory();
    const std::uint64_t each = key_picture_memory(frame, largest_photo_pixels);
    if (available < fixed_overhead + each) {
        throw std::runtime_error("cannot make video '" + output_name + "': its " + std::to_string(frame.even_width) +
                                 "x" + std::to_string(frame.even_height) + " frame needs about " +
                                 megabytes(fixed_overhead + each) + " of memory, and " + megabytes(available) +
                                 " are available");
    }
    const int cores = options.threads > 0 ? options.threads
                                          : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const std::uint64_t budget = std::min(available - fixed_overhead, key_picture_work_budget);
    const auto fit = static_cast<int>(std::min<std::uint64_t>(budget / each, 1024));
    return std::max(1, std::min({cores, jobs, fit}));
}

}  // namespace tarnquill
