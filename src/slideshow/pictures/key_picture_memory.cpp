// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/key_picture_memory.hpp"

#include <algorithm>
#include <stdexcept>

#include "slideshow/base/names.hpp"

namespace tarnquill {
namespace {

// libx264's own buffers for one frame size with one thread, in bytes per
// pixel of the frame (measured on 4032x4032 frames, with some margin:
// reference and reconstructed pictures with their half-pixel planes,
// look-ahead and analysis buffers).
constexpr double x264_bytes_per_pixel = 6.0;
// More threads make a batch faster only while their memory is modest: at
// 4032x4032 this allows two (about 0.55 GB at the peak), at 1920x1080 many.
constexpr std::uint64_t key_picture_work_budget = std::uint64_t{576} << 20;

}  // namespace

std::uint64_t key_picture_memory(const frame_geometry& frame, std::uint64_t photo_decode_memory) {
    const auto frame_pixels = static_cast<std::uint64_t>(frame.even_width) * static_cast<std::uint64_t>(frame.even_height);
    const std::uint64_t canvas = frame_pixels * 3, yuv = frame_pixels * 3 / 2;
    const auto x264 = static_cast<std::uint64_t>(x264_bytes_per_pixel * static_cast<double>(frame_pixels));
    // The decoded photo is freed once it is on the canvas, the canvas once
    // it is converted, both before the encoder starts.
    return std::max(photo_decode_memory + canvas, canvas + yuv) + yuv + x264;
}

std::uint64_t photo_keep_memory(const machine_resources& machine, std::uint64_t photo_file_bytes,
                                const frame_geometry& frame, std::uint64_t largest_decode_memory,
                                std::uint64_t largest_check, int jobs) {
    const std::uint64_t available = usable_memory(machine);
    const auto threads = static_cast<std::uint64_t>(std::max(1, std::min(usable_threads(machine), jobs)));
    const std::uint64_t key_pictures =
        std::max(std::min(key_picture_work_budget, threads * key_picture_memory(frame, largest_decode_memory)),
                 key_picture_memory(frame, largest_decode_memory));
    const std::uint64_t others = video_fixed_memory + photo_file_bytes + threads * largest_check + key_pictures;
    return available > others ? available - others : 0;
}

int threads_for_key_pictures(const frame_geometry& frame, std::uint64_t largest_decode_memory, int jobs,
                             std::uint64_t photo_file_bytes, const machine_resources& machine,
                             const std::string& output_name) {
    const std::uint64_t available = usable_memory(machine);
    const std::uint64_t held = video_fixed_memory + photo_file_bytes;
    const std::uint64_t each = key_picture_memory(frame, largest_decode_memory);
    if (available < held + each) {
        throw std::runtime_error("cannot make video " + quoted_name(output_name) + ": its " +
                                 std::to_string(frame.even_width) + "x" + std::to_string(frame.even_height) +
                                 " frame needs about " + memory_text(held + each) + " of memory, and " +
                                 memory_text(available) + " are available; photos scaled down to a smaller video size need less");
    }
    const std::uint64_t budget = std::min(available - held, key_picture_work_budget);
    const auto fit = static_cast<int>(std::min<std::uint64_t>(budget / each, 1024));
    return std::max(1, std::min({usable_threads(machine), jobs, fit}));
}

}  // namespace tarnquill
