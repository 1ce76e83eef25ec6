// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways of writing a video's pictures into its file: as its
// schedule says (the programs' way), or every frame through the encoder.
#pragma once

#include <vector>

#include "slideshow/photos/frame.hpp"
#include "slideshow/photos/photo_checks.hpp"
#include "slideshow/pictures/encoder_settings.hpp"
#include "slideshow/pictures/key_picture_jobs.hpp"
#include "slideshow/video/video_file.hpp"

namespace tarnquill {

// Each photo's key picture and the pictures written without the encoder,
// as the video's schedule lists them (picture_schedule.hpp).
void write_scheduled_pictures(video_file& file, key_picture_jobs& jobs, std::size_t photo_count);

// Every frame through the encoder: the reference the fast path is measured
// against. Each photo's picture is the one its check kept, or is decoded
// when its turn comes.
void write_every_frame(video_file& file, video_photos& set, const encoder_tuning& tuning);

}  // namespace tarnquill
