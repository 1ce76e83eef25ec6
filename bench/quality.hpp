// SPDX-License-Identifier: GPL-3.0-or-later
// Picture quality of a slideshow video against its original photos.
//
// The photos are decoded by TurboJPEG (not by the renderer's own code), with
// their EXIF orientation applied; the video is decoded by FFmpeg and turned
// into RGB by the colour tags of its own stream (untagged: BT.601, as FFmpeg
// assumes). Each photo's region of the frame is compared with the photo: RGB
// PSNR, and SSIM on luma (8x8 windows, 4 apart). A photo's figures cover
// sampled frames of its time on screen (every half second, and its last
// frame), so pictures that improve over their repeats are judged over time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "slideshow/base/fit_box.hpp"
#include "slideshow/photos/rgb_photo.hpp"

struct AVFrame;

namespace bench {

// Each frame of `video`'s video stream, decoded by FFmpeg, in the order
// shown. Throws std::runtime_error when it can't be read.
void for_each_frame(const std::string& video, const std::function<void(const AVFrame*)>& take);

// The photo as TurboJPEG decodes it (accurate DCT), upright.
tarnquill::rgb_photo reference_photo(const std::string& path);

// A decoded frame in RGB, by the colour tags of its stream (untagged: BT.601).
std::vector<std::uint8_t> rgb_of(const AVFrame* frame);

struct image_quality {
    double psnr = 0;  // dB, RGB
    double ssim = 0;  // luma
};

// Photo k is shown on frames [k * frames_each, (k + 1) * frames_each). In a
// `box`, the photos are fitted into it (Lanczos, as a player's scaler would)
// and the frame is the box; only each photo's own region is compared.
std::vector<image_quality> measure_quality(const std::vector<std::string>& photos, int frames_each,
                                           const std::string& video, const tarnquill::fit_box& box = {});

}  // namespace bench
