// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways of writing a video's pictures into its file.
#pragma once

#include <vector>

#include "compose.hpp"
#include "encoder_settings.hpp"
#include "key_picture_jobs.hpp"
#include "photos.hpp"
#include "slideshow_file.hpp"

namespace tarnquill {

// Each photo is its key picture, then pictures in which every macroblock is
// skipped, which repeat it exactly and cost a few bytes each.
void write_key_pictures_and_skips(slideshow_file& file, key_picture_jobs& jobs, std::size_t photo_count);

// Every frame through the encoder: the reference the fast path is measured
// against. Each photo is decoded when its turn comes.
void write_every_frame(slideshow_file& file, std::vector<shown_photo>& photos, const frame_geometry& frame,
                       const fit_box& fit, const encoder_tuning& tuning);

}  // namespace tarnquill
