// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/key_picture_memory.hpp"

#include <algorithm>

namespace tarnquill {
namespace {

// libx264's own buffers for one key picture, in bytes per pixel of the
// frame: the reconstructed picture with its half-pixel planes, the input
// with its look-ahead planes, analysis buffers; of the 16.5 it allocates
// at 4032x4032 (its output buffers are mostly never touched), the 9 that
// makes each video's stated need cover what it took at its peak where
// memory is scarce (`bench_tool need`, frames from 64x64 to 6000x4000 and
// photos scaled up into 4K, still and moving: docs/benchmarks.md).
constexpr double x264_bytes_per_pixel = 9.0;

// A moving photo's pictures, in bytes per pixel of the frame: its key
// picture, its anchors and the frames between, for the longest showing.
// Measured at 0.38 to 1.02 (photo-like pictures with grain at Full HD the
// most) on the benchmarks' photo sets at Full HD, upright and 4K, each
// plan's moves all held until the video is written.
constexpr double move_bytes_per_pixel = 1.25;

}  // namespace

std::uint64_t key_picture_memory(const video_frame& frame, std::uint64_t photo_decode_memory) {
    const std::uint64_t frame_pixels = frame.pixels();
    const std::uint64_t canvas = frame_pixels * 3, yuv = frame_pixels * 3 / 2;
    const auto x264 = static_cast<std::uint64_t>(x264_bytes_per_pixel * static_cast<double>(frame_pixels));
    // The decoded photo is freed once it is on the canvas, the canvas once
    // it is converted, both before the encoder starts.
    return std::max(photo_decode_memory + canvas, canvas + yuv) + yuv + x264;
}

std::uint64_t move_pictures_memory(const video_frame& frame) {
    return static_cast<std::uint64_t>(move_bytes_per_pixel * static_cast<double>(frame.pixels()));
}

}  // namespace tarnquill
