// SPDX-License-Identifier: GPL-3.0-or-later
// AAC out: FFmpeg's "aac" encoder as every encoding of a music file opens it
// (fast coder; 160 kb/s stereo or 96 kb/s mono, at the rate it offers
// nearest above the music's), the frames it is given and the packets kept.
#pragma once

#include <string>

#include "slideshow/base/ffmpeg.hpp"

namespace tarnquill {

// `file` names the music in errors.
codec_context_ptr open_aac_encoder(int channels, int sample_rate, const std::string& file);

// `frame` made empty and ready for `samples` samples in the encoder's format.
void prepare_frame(AVFrame* frame, const AVCodecContext* encoder, int samples, const std::string& file);

// A new reference to a sound packet kept for the videos that take it.
packet_ptr new_reference(const AVPacket* packet, const std::string& file);

}  // namespace tarnquill
