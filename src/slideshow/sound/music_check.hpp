// SPDX-License-Identifier: GPL-3.0-or-later
// The music stage: the plan's music file, opened and checked (it must give
// sound) before anything is written, or known from the batch's store when
// an earlier video used that version of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "slideshow/base/video_context.hpp"
#include "slideshow/sound/sound_encoding.hpp"

namespace tarnquill {

class sound_store;

// The video's stop flag ends the opening (Cancel). `store`: the batch's
// encodings (none: the music is encoded for this video alone).
std::shared_ptr<sound_encoding> open_music(const std::string& path, const video_context& video, sound_store* store);

// What the encoding of the music at `path` keeps of its samples for a
// video of `seconds` that fades it, at most, for the video's memory plan:
// MP3 gives at most 48 kHz stereo, and a second of sound for every 1,000
// bytes of the file (8 kb/s, its lowest rate).
std::uint64_t kept_samples_memory(const std::string& path, int seconds);

}  // namespace tarnquill
