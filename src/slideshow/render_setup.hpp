// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the library, for the batch, tests and benchmarks: what rendering a
// video can be given beyond its settings. The batch hands in what it keeps
// between videos, where progress goes and its stop flag; tests and benchmarks set the
// machine the video sees, the encoder's settings, the reference path, and
// where the time goes. The defaults give what the programs ship.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "slideshow/base/machine.hpp"
#include "slideshow/base/photo_move.hpp"
#include "slideshow/base/video_timing.hpp"
#include "slideshow/photos/photo_records.hpp"
#include "slideshow/pictures/encoder_tuning.hpp"
#include "slideshow/pictures/key_picture_store.hpp"
#include "slideshow/slideshow.hpp"
#include "slideshow/sound/sound_store.hpp"

namespace tarnquill {

// What a batch keeps from one video to the next: a photo shown in several
// videos is checked once, moves the same way, and at the same frame size is
// encoded once, and each music file is encoded once. Key pictures beyond the store's memory
// go to a temporary file in `output_folder`.
struct batch_stores {
    explicit batch_stores(const std::string& output_folder,
                          std::size_t key_picture_budget = key_picture_store::default_memory_budget,
                          std::uint64_t key_picture_spill_budget = key_picture_store::default_spill_budget)
        : pictures(output_folder, key_picture_budget, key_picture_spill_budget) {}
    photo_records photos;
    key_picture_store pictures;
    sound_store sounds;
    // Each photo's move, by its path, drawn once (Pan and zoom).
    std::map<std::string, photo_move> moves;

    // Gives up what is kept in memory (key pictures, sound) for a video
    // that needs it, and hands it back to the system; the bytes freed.
    std::uint64_t give_up_memory();
};

enum class render_mode {
    repeat_by_skipping,  // each image encoded once, its repeats written as skipped pictures
    // Every frame through the encoder: what the programs never use, kept as
    // the reference the tests and benchmarks measure the fast path against.
    every_frame,
};

struct render_setup {
    render_mode mode = render_mode::repeat_by_skipping;
    // Frames done and total, as they advance: before and after each photo's
    // frames.
    std::function<void(std::int64_t done, std::int64_t total)> progress;
    // Requested: the video stops within a moment, throwing work_stopped,
    // and leaves no file. None: it is never stopped.
    const stop_flag* stop = nullptr;
    // What the batch keeps between its videos; none: the video makes its own.
    batch_stores* stores = nullptr;
    // The encoder's settings, and the machine's threads and memory as the
    // video sees them.
    encoder_tuning tuning;
    machine_resources machine;
    // Where the video's time went is added here.
    video_timing* timing = nullptr;
    // What the video's transition is, when not the table's.
    std::optional<transition_plan> transition;
};

// Renders one plan into the file `output_name`.
made_video render_slideshow(const slideshow_plan& plan, const std::string& output_name,
                            const video_settings& settings = {}, const render_setup& setup = {});
// Makes one video from a fresh plan.
made_video create_video(const std::string& output_name, const std::string& image_folder,
                        const std::string& audio_folder, const video_settings& settings, const render_setup& setup);

}  // namespace tarnquill
