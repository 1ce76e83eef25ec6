// The video encoder's settings, shared by the renderer and the benchmark.
#pragma once

#include <string>

#include "ffmpeg_util.hpp"
#include "slideshow.hpp"

namespace tarnquill {

constexpr int frames_per_second = 24;
// Settings for still photos. B-frames, weighted prediction and macroblock-tree
// would only matter for moving pictures.
constexpr const char* x264_preset = "medium";
constexpr const char* x264_tune = "stillimage";
constexpr const char* x264_fixed_params = "bframes=0:ref=1:weightp=0:mbtree=0";
// Quality: fed every frame of a still picture, libx264 at CRF 18 spends the
// repeats refining it until it stops changing. A picture that is encoded once
// has to reach that final quality at once, which CRF 7 does (measured with
// bench/run.sh on photos: at least the same PSNR on every photo, smaller files).
constexpr int every_frame_crf = 18;
constexpr int key_picture_crf = 7;

// libx264 opened with these settings for width x height yuv420p frames at
// 24 fps, BT.709 limited range; the CRF follows options.mode (or options.crf).
codec_context_ptr open_video_encoder(int width, int height, bool global_header, const render_options& options,
                                     const std::string& output_name);

}  // namespace tarnquill
