// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways of writing a video's pictures into its file.
#pragma once

#include <vector>

#include "slideshow/photos/frame.hpp"
#include "slideshow/photos/photo_checks.hpp"
#include "slideshow/pictures/encoder_settings.hpp"
#include "slideshow/pictures/key_picture_jobs.hpp"
#include "slideshow/video/video_file.hpp"

namespace tarnquill {

// Each photo is its key picture, then pictures in which every macroblock is
// skipped, which repeat it exactly and cost a few bytes each.
void write_key_pictures_and_skips(video_file& file, key_picture_jobs& jobs, std::size_t photo_count);

// The same with a dissolve of half a second centred on each change of
// photo, and a fade from black at the start and to black at the end: each
// frame of a dissolve a skipped B picture weighting the photo before and
// the photo after, the later photo's key picture coded ahead of it.
void write_key_pictures_and_dissolves(video_file& file, key_picture_jobs& jobs, std::size_t photo_count);

// Every frame through the encoder: the reference the fast path is measured
// against. Each photo's picture is the one its check kept, or is decoded
// when its turn comes.
void write_every_frame(video_file& file, video_photos& set, const encoder_tuning& tuning);

}  // namespace tarnquill
