// SPDX-License-Identifier: GPL-3.0-or-later
// The video encoder's settings, shared by the renderer and the benchmark.
#pragma once

#include <string>

#include "slideshow/photos/frame.hpp"
#include "slideshow/pictures/encoder_tuning.hpp"
#include "slideshow/base/ffmpeg.hpp"

namespace tarnquill {

constexpr int frames_per_second = 24;
// Settings for still photos. B-frames, weighted prediction and macroblock-tree
// would only matter for moving pictures.
constexpr const char* x264_preset = "medium";
constexpr const char* x264_tune = "stillimage";
constexpr const char* x264_fixed_params = "bframes=0:ref=1:weightp=0:mbtree=0";
// The every-frame reference path: libx264 at CRF 18 fed every frame.
constexpr double every_frame_crf = 18;

// Key pictures, chosen on picture quality against the original photos
// (bench/sweep.sh over photo-like and real photos; the tables are in the
// README): every photo at least as good as in the usual ffmpeg recipe's video
// (x264 defaults, every frame encoded), in a file no larger, many times
// faster. psy-rd and psy-trellis add texture that costs bits and moves away
// from the photo; without them chroma needs 3 steps of quantiser less.
// subme 8 (rate-distortion choice of the intra modes) gives 0.1 to 0.2 dB for
// a smaller file, and AQ strength 1.0 instead of tune stillimage's 1.2 moves
// bits from SSIM, where there is margin, to PSNR, where real photos needed
// it. The CRF rises by a quarter step from 1920x1080 frames to frames twice
// as large: larger frames meet the recipe's quality at a higher CRF, and a
// lower one would make their files larger than the recipe's. Two slices,
// each on a thread of its own, keep both cores of a small machine busy to
// the last photo.
constexpr double key_picture_crf_hd = 17.5;     // 1920x1080 and smaller
constexpr double key_picture_crf_large = 17.75; // twice that and larger
constexpr const char* x264_key_picture_params = "psy=0:chroma-qp-offset=-3:subme=8:aq-strength=1.0";
constexpr int key_picture_slices = 2;

// Everything that shapes a key picture's bits, for one video.
struct key_picture_settings {
    std::string preset = x264_preset;
    double crf = key_picture_crf_hd;  // used unless qp > 0
    int qp = 0;
    std::string params;          // x264-params
    int refinement_pictures = 0; // P pictures of the same photo after the IDR picture
    // Slices of each picture, each coded by a thread of its own. Fixed, so a
    // picture's bits are the same on every machine whatever its cores.
    int slices = key_picture_slices;
    // Text that differs whenever the pictures would.
    std::string id() const;
};
// The key picture settings for a frame (the CRF follows its size).
key_picture_settings key_picture_settings_for(const encoder_tuning& tuning, const frame_geometry& frame);

// libx264 for width x height yuv420p frames at 24 fps, tagged as the frames are,
// with the every-frame settings (all threads).
codec_context_ptr open_video_encoder(int width, int height, bool global_header, const encoder_tuning& tuning,
                                     const std::string& output_name);
// libx264 for one key picture: a fixed number of slices, each on a thread of
// its own, so its bits depend on nothing but the picture and the settings.
codec_context_ptr open_key_picture_encoder(int width, int height, const key_picture_settings& settings,
                                           const std::string& output_name);

// The video stream's parameters for pictures of `frame` coded with `headers`
// (SPS and PPS).
void set_video_parameters(AVCodecParameters* parameters, const frame_geometry& frame,
                          const std::vector<std::uint8_t>& headers);

}  // namespace tarnquill
