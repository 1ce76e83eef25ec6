// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering one plan into an MP4 file: H.264 (libx264) video, AAC audio.
#include <string>

#include "compose.hpp"
#include "encoder_settings.hpp"
#include "key_picture_jobs.hpp"
#include "music.hpp"
#include "names.hpp"
#include "photos.hpp"
#include "picture_memory.hpp"
#include "slideshow.hpp"
#include "slideshow_file.hpp"
#include "writers.hpp"

namespace tarnquill {
namespace {

// A plan's fields have to agree, or sound and picture would differ in length.
void check_plan(const slideshow_plan& plan, const std::string& output_name) {
    const auto images = static_cast<std::int64_t>(plan.selected_images.size());
    std::string wrong;
    if (images == 0 || plan.random_time <= 0)
        wrong = "it shows no images";
    else if (plan.random_images != images)
        wrong = "it counts " + std::to_string(plan.random_images) + " images and lists " + std::to_string(images);
    else if (std::int64_t{plan.total_video_time} != images * plan.random_time)
        wrong = "it lasts " + std::to_string(plan.total_video_time) + " s, not " + std::to_string(images) +
                " images x " + std::to_string(plan.random_time) + " s";
    if (!wrong.empty()) throw std::runtime_error("cannot render " + quoted_name(output_name) + ": " + wrong);
}

}  // namespace

void render_slideshow(const slideshow_plan& plan, const std::string& output_name, const render_options& options) {
    keep_ffmpeg_messages();
    check_plan(plan, output_name);
    const kept_pictures_scope pictures;
    video_timing* const timing = options.timing;
    const timed whole(timing, &video_timing::total);
    const std::function<void()> waiting = [&] {
        if (options.progress) options.progress(0, frames_per_second * std::int64_t{plan.total_video_time});
    };

    checked_photos checked = measured(timing, &video_timing::photo_checks, [&] {
        return check_photos(plan.selected_images, {options.fit, options.store, options.machine, output_name, waiting});
    });
    std::vector<shown_photo>& photos = checked.photos;
    const frame_geometry frame = checked.frame;
    if (options.frame_size) options.frame_size(frame.even_width, frame.even_height);
    const key_picture_settings settings = key_picture_settings_for(options.tuning, frame);
    std::shared_ptr<sound_encoding> music = measured(
        timing, &video_timing::sound, [&] { return open_music(plan.selected_audio, options.sounds, waiting); });

    const video_length length{plan.random_images, plan.random_time};
    const video_reports reports{options.progress, options.warning, timing};
    if (options.mode == render_mode::every_frame) {
        slideshow_file file(length, std::move(music), frame, output_name, reports);
        write_every_frame(file, photos, frame, options.fit, options.tuning);
        return;
    }
    key_picture_jobs jobs = measured(timing, &video_timing::key_pictures, [&] {
        return key_picture_jobs(photos, frame, settings, options.fit, options.store, options.machine, output_name);
    });
    slideshow_file file(length, std::move(music), frame, output_name, reports);
    write_key_pictures_and_skips(file, jobs, photos.size());
}

}  // namespace tarnquill
