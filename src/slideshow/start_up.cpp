// SPDX-License-Identifier: GPL-3.0-or-later
// What a program does once before it uses the library.
#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/files/standard_streams.hpp"
#include "slideshow/slideshow.hpp"

namespace tarnquill {

void set_up_process() {
    ensure_standard_descriptors();
    keep_ffmpeg_messages();
}

}  // namespace tarnquill
