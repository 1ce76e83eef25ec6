// SPDX-License-Identifier: GPL-3.0-or-later
// The video encoder's settings, shared by the renderer and the benchmark.
#pragma once

#include <string>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/pictures/encoder_tuning.hpp"

namespace tarnquill {

// Settings for still photos. B-frames, weighted prediction and macroblock-tree
// would only matter for moving pictures. No B-frames and one reference frame
// are also what the skipped pictures after each key picture are written for
// (h264/written_pictures.hpp): each refers to the picture before it, in coding and
// showing order alike. Changing them breaks every video's repeats.
constexpr const char* x264_preset = "medium";
constexpr const char* x264_tune = "stillimage";
constexpr const char* x264_fixed_params = "bframes=0:ref=1:weightp=0:mbtree=0";
// The every-frame reference path: libx264 at CRF 18 fed every frame.
constexpr double every_frame_crf = 18;

// Key pictures, chosen for speed first, then for the fewest bytes at the
// same picture quality, then the quantiser (bench/sweep.sh and bench/run.sh
// over photo-like and real photos, judged against the original photos beside
// the usual ffmpeg recipe's video, x264 defaults with every frame encoded;
// the tables are in docs/benchmarks.md):
// - subme 7: subme 8's rate-distortion refinement of the intra modes saves 2
//   to 3% of the bytes at the same quality, but takes half as long again, and
//   speed comes first;
// - psy off: psy-rd and psy-trellis add texture that costs bits and moves
//   away from the photo;
// - AQ strength 0.6 (tune stillimage's 1.2 spends bits on flat areas):
//   fewer bytes at the same PSNR and at the same SSIM;
// - chroma one step of quantiser below luma: without psy, chroma needs it
//   for RGB PSNR, more steps take bits the luma (and SSIM) need more;
// - the CRF: the highest at which every photo set's mean SSIM (which binds
//   before PSNR does) is still the recipe's on its 4-second plans, with a
//   little margin so photos the settings were not chosen on hold it too.
//   With these settings the same CRF suits every frame size (phone photos'
//   4032x4032 frames lose their SSIM margin a quarter step higher).
// Two slices, each on a thread of its own, keep both cores of a small
// machine busy to the last photo.
constexpr double key_picture_crf = 17.25;
constexpr const char* x264_key_picture_params = "psy=0:chroma-qp-offset=-1:subme=7:aq-strength=0.6";
constexpr int key_picture_slices = 2;
// A moving photo's pictures (its key picture and its move's anchors, one
// libx264 stream, shared by every moving photo of a video): a fast
// analysis and a low CRF, since a move's frames are as good as its anchors.
// Chosen on the real-tune photos by bench/motion.sh (docs/benchmarks.md):
// the frames between anchors gain only a quarter of a dB a CRF step (their
// prediction, not the anchors, limits them), so photos differ by more than
// the anchors make up, and the CRF stands 0.8 dB above x264's own quality
// on every frame there (17 stood 0.2 dB above and fell 0.4 dB short on
// other photos). At that CRF, preset medium with subme 4 made the smallest
// files but a batch took over twice the time of still photos; veryfast
// with subme 2 keeps within it, in files 12 % larger.
constexpr const char* x264_move_preset = "veryfast";
constexpr const char* x264_move_params = "subme=2";
constexpr double move_crf = 13;

// Everything that shapes a key picture's bits, for one video.
struct key_picture_settings {
    std::string preset = x264_preset;
    double crf = key_picture_crf;  // used unless qp > 0
    int qp = 0;
    std::string params;           // x264-params
    int refinement_pictures = 0;  // P pictures of the same photo after the IDR picture
    // Slices of each picture, each coded by a thread of its own. Fixed, so a
    // picture's bits are the same on every machine whatever its cores.
    int slices = key_picture_slices;
    // What a moving photo's pictures add to `params`, and their CRF.
    std::string move_preset = x264_move_preset, move_params = x264_move_params;
    double move_crf = ::tarnquill::move_crf;
    // The settings of a moving photo's pictures.
    key_picture_settings for_moves() const;
    // Text that differs whenever the pictures would.
    std::string id() const;
};
// The key picture settings the program ships with, or as `tuning` (tests,
// benchmarks) changes them.
key_picture_settings key_picture_settings_for(const encoder_tuning& tuning);

// libx264 for width x height yuv420p frames at 24 fps, tagged as the frames are,
// with the every-frame settings (all threads).
codec_context_ptr open_video_encoder(int width, int height, bool global_header, const encoder_tuning& tuning,
                                     const std::string& output_name);
// libx264 for one key picture: a fixed number of slices, each on a thread of
// its own, so its bits depend on nothing but the picture and the settings.
codec_context_ptr open_key_picture_encoder(int width, int height, const key_picture_settings& settings,
                                           const std::string& output_name);

// The video stream's parameters for pictures of `frame` coded with `headers`
// (SPS and PPS), `reordered` pictures shown after some coded behind them.
void set_video_parameters(AVCodecParameters* parameters, const video_frame& frame,
                          const std::vector<std::uint8_t>& headers, int reordered = 0);

}  // namespace tarnquill
