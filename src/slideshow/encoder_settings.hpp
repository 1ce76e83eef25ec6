// The video encoder's settings, shared by the renderer and the benchmark.
#pragma once

#include <string>

#include "compose.hpp"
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

// Everything that shapes a key picture's bits, for one video.
struct key_picture_settings {
    std::string preset = x264_preset;
    int crf = key_picture_crf;   // used unless qp > 0
    int qp = 0;
    std::string params;          // x264-params
    int refinement_pictures = 0; // P pictures of the same photo after the IDR picture
    // Text that differs whenever the pictures would.
    std::string id() const;
};
key_picture_settings key_picture_settings_for(const render_options& options);

// libx264 for width x height yuv420p frames at 24 fps, BT.709 limited range,
// with the every-frame settings (all threads).
codec_context_ptr open_video_encoder(int width, int height, bool global_header, const render_options& options,
                                     const std::string& output_name);
// libx264 for one key picture: one thread, so its bits depend on nothing but
// the picture and the settings.
codec_context_ptr open_key_picture_encoder(int width, int height, const key_picture_settings& settings,
                                           const std::string& output_name);

// The video stream's parameters for pictures of `frame` coded with `headers`
// (SPS and PPS).
void set_video_parameters(AVCodecParameters* parameters, const frame_geometry& frame,
                          const std::vector<std::uint8_t>& headers);

}  // namespace tarnquill
