// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/key_picture_memory.hpp"

#include <algorithm>

namespace tarnquill {
namespace {

// libx264's own buffers for one key picture, in bytes per pixel of the
// frame: the reconstructed picture with its half-pixel planes, the input
// with its look-ahead planes, analysis buffers; of the 16.5 it allocates
// at 4032x4032 (its output buffers are mostly never touched), the 9 that
// makes each video's stated need cover what it took at its peak
// (`bench_tool need`, frames from 64x64 to 6000x4000: docs/benchmarks.md).
constexpr double x264_bytes_per_pixel = 9.0;

}  // namespace

std::uint64_t key_picture_memory(const video_frame& frame, std::uint64_t photo_decode_memory) {
    const auto frame_pixels =
        static_cast<std::uint64_t>(frame.even_width) * static_cast<std::uint64_t>(frame.even_height);
    const std::uint64_t canvas = frame_pixels * 3, yuv = frame_pixels * 3 / 2;
    const auto x264 = static_cast<std::uint64_t>(x264_bytes_per_pixel * static_cast<double>(frame_pixels));
    // The decoded photo is freed once it is on the canvas, the canvas once
    // it is converted, both before the encoder starts.
    return std::max(photo_decode_memory + canvas, canvas + yuv) + yuv + x264;
}

}  // namespace tarnquill
