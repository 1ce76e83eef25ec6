// SPDX-License-Identifier: GPL-3.0-or-later
// The music stage: the plan's music file, opened and checked (it must give
// sound) before anything is written, or known from the batch's store when
// an earlier video used that version of it.
#pragma once

#include <memory>
#include <string>

#include "slideshow/base/video_context.hpp"
#include "slideshow/sound/sound_encoding.hpp"

namespace tarnquill {

class sound_store;

// The video's stop flag ends the opening (Cancel). `store`: the batch's
// encodings (none: the music is encoded for this video alone).
std::shared_ptr<sound_encoding> open_music(const std::string& path, const video_context& video, sound_store* store);

}  // namespace tarnquill
