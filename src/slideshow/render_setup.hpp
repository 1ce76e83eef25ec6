// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the library, for the batch, tests and benchmarks: what rendering a
// video can be given beyond the public render_options. The batch hands in
// what it keeps between videos; tests and benchmarks set the machine the
// video sees, the encoder's settings, the reference path, and where the
// time goes. The defaults give what the programs ship.
#pragma once

#include "slideshow/base/machine.hpp"
#include "slideshow/base/video_timing.hpp"
#include "slideshow/pictures/encoder_tuning.hpp"
#include "slideshow/slideshow.hpp"

namespace tarnquill {

class photo_records;
class key_picture_store;
class sound_store;

enum class render_mode {
    repeat_by_skipping,  // each image encoded once, its repeats written as skipped pictures
    every_frame,         // every frame goes through the encoder (reference path)
};

struct render_setup {
    render_mode mode = render_mode::repeat_by_skipping;
    // The batch's records of its photos, its key pictures and its music
    // encodings, reused across its videos; none: the video makes its own.
    photo_records* photos = nullptr;
    key_picture_store* pictures = nullptr;
    sound_store* sounds = nullptr;
    // The encoder's settings, and the machine's threads and memory as the
    // video sees them.
    encoder_tuning tuning;
    machine_resources machine;
    // Where the video's time went is added here.
    video_timing* timing = nullptr;
};

made_video render_slideshow(const slideshow_plan& plan, const std::string& output_name,
                            const render_options& options, const render_setup& setup);
made_video create_video(const std::string& output_name, const std::string& image_folder,
                        const std::string& audio_folder, const render_options& options, const render_setup& setup);

}  // namespace tarnquill
