// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering one plan into an MP4 file: H.264 (libx264) video, AAC audio. The
// stages in order: the photos (read, the frame, checked), the music, the
// key pictures, the file. Each is given the video's context and holds its
// own details.
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "slideshow/base/names.hpp"
#include "slideshow/base/pixel_buffers.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/base/transitions.hpp"
#include "slideshow/base/video_context.hpp"
#include "slideshow/photos/photo_checks.hpp"
#include "slideshow/pictures/encoder_settings.hpp"
#include "slideshow/pictures/key_picture_jobs.hpp"
#include "slideshow/pictures/key_picture_memory.hpp"
#include "slideshow/plan.hpp"
#include "slideshow/render_setup.hpp"
#include "slideshow/sound/music_check.hpp"
#include "slideshow/video/picture_schedule.hpp"
#include "slideshow/video/video_file.hpp"
#include "slideshow/video/writers.hpp"

namespace tarnquill {
namespace {

// A plan's fields have to agree, or sound and picture would differ in
// length; and its photos need the frames its transition mixes, and one of
// their own.
void check_plan(const slideshow_plan& plan, const std::string& output_name, const transition_plan& transition) {
    const auto photos = static_cast<std::int64_t>(plan.selected_images.size());
    const auto refuse = [&](sentence why) {
        throw failure(sentence(TQ_WORDS("library", "cannot render %1: %2"), {named(output_name), std::move(why)}));
    };
    if (photos == 0 || plan.random_time <= 0) refuse(sentence(TQ_WORDS("library", "it shows no photos")));
    if (plan.random_images != photos)
        refuse(sentence(TQ_WORDS("library", "it counts %1 photos and lists %2"), {plan.random_images, photos}));
    if (std::int64_t{plan.total_video_time} != photos * plan.random_time)
        refuse(sentence(TQ_WORDS("library", "it lasts %1 s, not %2 photos x %3 s"),
                        {plan.total_video_time, photos, plan.random_time}));
    const std::int64_t shortest = transition.shortest_photo_frames(photos);
    if (std::int64_t{frames_per_second} * plan.random_time < shortest)
        refuse(sentence(TQ_WORDS("library", "its transition needs each photo shown at least %1 s, not %2 s"),
                        {(shortest + frames_per_second - 1) / frames_per_second, plan.random_time}));
}

// Each photo's move, as the batch drew it, or drawn now from the batch's
// random source (in showing order) the first time the photo is shown: long
// enough for the longest showing the programs draw, or this one.
std::vector<photo_move> moves_of(const slideshow_plan& plan, std::map<std::string, photo_move>& drawn,
                                 const transition_plan& transition) {
    const int frames =
        std::max(most_seconds, plan.random_time) * frames_per_second + static_cast<int>(move_lead(transition));
    std::vector<photo_move> moves;
    for (const std::string& photo : plan.selected_images) {
        auto found = drawn.find(photo);
        if (found == drawn.end()) found = drawn.emplace(photo, draw_move(random_generator(), frames)).first;
        moves.push_back(found->second);
    }
    return moves;
}

}  // namespace

std::uint64_t batch_stores::give_up_memory() {
    const std::uint64_t freed = pictures.give_up_memory() + sounds.give_up_memory();
    release_kept_buffers();
    return_freed_memory();
    return freed;
}

made_video render_slideshow(const slideshow_plan& plan, const std::string& output_name, const video_settings& settings,
                            const render_setup& setup) {
    const video_context video{output_name,   settings,
                              setup.machine, setup.timing,
                              setup.stop,    setup.transition.value_or(transition_plan_for(settings.transition))};
    check_plan(plan, output_name, video.transition);
    const kept_buffers_scope pictures;
    const video_length length{plan.random_images, plan.random_time};
    // Without a batch, the video keeps what it learns for itself only.
    batch_stores own({}, 0, 0);
    batch_stores& stores = setup.stores ? *setup.stores : own;
    const timed whole(video.timing, &video_timing::total);

    // The photos read (their headers give the frame); their key pictures are
    // made as each is checked, while the later ones are.
    video_photos photos = measured(video.timing, &video_timing::photo_checks,
                                   [&] { return read_photos(plan.selected_images, video, &stores.photos); });
    const video_frame frame = photos.frame;
    const key_picture_settings key_settings = key_picture_settings_for(setup.tuning);
    photo_motion_pictures motion;
    if (settings.motion == photo_motion::pan_zoom) {
        if (setup.mode != render_mode::repeat_by_skipping)
            throw std::logic_error("moving photos are only written as their schedule says");
        motion.moves = moves_of(plan, stores.moves, video.transition);
        motion.spacing = setup.tuning.move_spacing > 0 ? setup.tuning.move_spacing : move_anchor_spacing;
        // The encoder's made for the longest showing; ours as far as
        // this video needs them.
        const std::int64_t frames = std::int64_t{frames_per_second} * plan.random_time;
        motion.times = move_picture_times(std::int64_t{frames_per_second} * std::max(most_seconds, plan.random_time),
                                          video.transition, motion.spacing);
        motion.until = move_whole_until(frames, video.transition);
    }
    std::optional<key_picture_jobs> jobs;
    if (setup.mode == render_mode::repeat_by_skipping)
        jobs.emplace(photos, key_settings, video, &stores.pictures, std::move(motion));
    // What runs at once, reckoned once: the photo checks and the key
    // pictures, each made as soon as its photo is checked; what the batch
    // keeps in memory is given up first when the video needs it.
    const std::uint64_t kept_music =
        video.transition.keeps_music_samples() ? kept_samples_memory(plan.selected_audio, plan.total_video_time) : 0;
    const video_memory memory = share_video_memory(video.machine, photos, jobs ? jobs->need() : key_picture_need{},
                                                   kept_music, output_name, [&] { return stores.give_up_memory(); });
    if (jobs) jobs->start(memory.key_picture_threads);
    measured(video.timing, &video_timing::photo_checks,
             [&] { check_photos(photos, video, memory.checks, &stores.photos); });
    std::shared_ptr<sound_encoding> music = measured(
        video.timing, &video_timing::sound, [&] { return open_music(plan.selected_audio, video, &stores.sounds); });

    made_video made;
    made.name = file_name(output_name);
    made.plan = plan;
    made.width = frame.even_width;
    made.height = frame.even_height;
    made.level = h264_level(frame.even_width, frame.even_height, frames_per_second);
    video_file file(length, std::move(music), frame, video, setup.progress);
    if (jobs)
        write_scheduled_pictures(file, *jobs, photos.photos.size());
    else
        write_every_frame(file, photos, setup.tuning);
    made.bytes = file.bytes();
    return made;
}
}  // namespace tarnquill
