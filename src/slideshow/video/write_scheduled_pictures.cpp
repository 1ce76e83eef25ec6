// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "slideshow/base/sentence.hpp"
#include "slideshow/h264/mixing_stream.hpp"
#include "slideshow/pictures/move_pictures.hpp"
#include "slideshow/pictures/move_vectors.hpp"
#include "slideshow/video/picture_schedule.hpp"
#include "slideshow/video/writers.hpp"

namespace tarnquill {

// Writes a video by walking its schedule once, from the first entry to the last, and putting one
// picture into the file for each entry. Key pictures come coded from the jobs; skipped, mixed and
// predicted ones are built here from the stream's parameter sets. The headers must be known before
// the file can begin, so the first key picture is taken ahead of the loop. Sound is written
// between turns, which keeps it in step with the pictures, and the file is finished once the last
// turn has its sound.
void write_scheduled_pictures(video_file& file, key_picture_jobs& jobs, std::size_t photo_count) {
    const std::vector<moving_photo> moving = jobs.moving_photos();
    const picture_schedule schedule =
        schedule_pictures(photo_count, file.time().frames_per_photo, file.video().transition,
                          jobs.settings().refinement_pictures + 1, jobs.move_spacing());
    auto take = [&](std::size_t photo) {
        return measured(file.timing(), &video_timing::key_pictures,
                        [&] { return photo == scheduled_picture::black ? jobs.take_black() : jobs.take(photo); });
    };
    // The stream's parameter sets come with the first key picture.
    file.report(0);
    std::shared_ptr<const key_picture> key = take(schedule.pictures.front().photo);
    const std::vector<std::uint8_t> coded_headers = key->headers;
    const std::size_t key_parts = key->pictures.size();
    h264::stream_parameters coded, stream;
    std::vector<std::uint8_t> headers = coded_headers;
    try {
        // Without mixing, both parameter sets stay equal and the encoder's header bytes are used
        // unchanged. With mixing, the stream gets parameter sets of its own, so key pictures coded
        // under the first set must be rewritten to fit the second.
        coded = stream = h264::read_stream_parameters(coded_headers.data(), coded_headers.size());
        if (schedule.mixes) {
            stream = h264::mixing_stream(coded, schedule.reordered);
            headers = h264::parameter_set_units(stream);
        }
    } catch (const std::runtime_error& unusable) {
        // Parameter sets the pictures written here can't follow: the encoder's doing.
        throw failure(sentence(encoding_failed, {named(file.name()), unusable.what()}));
    }
    file.begin([&](AVCodecParameters* parameters) {
        set_video_parameters(parameters, file.frame(), headers, schedule.reordered);
    });

    h264::written_pictures pictures(stream);
    std::size_t turn = 0;
    std::int64_t written = 0;
    for (const scheduled_picture& p : schedule.pictures) {
        // A change of turn closes the photo before it: going from turn 0 to 1 writes the sound of
        // photo 0 before the first picture of turn 1.
        if (p.turn != turn) {
            file.write_sound_to_end_of_photo(turn);
            turn = p.turn;
            file.report(written);
        }
        // Only part 0 fetches a key picture; its later parts read the one already held, so they
        // must follow it in the schedule. The very first was taken before the loop, hence the test
        // on the count written.
        if (p.kind == scheduled_picture::key && p.part == 0 && written > 0) {
            key = take(p.photo);
            // A moving photo's pictures may be more than this video needs.
            if (key->headers != coded_headers || (moving.empty() && key->pictures.size() != key_parts))
                throw std::logic_error("key pictures of one video were coded with different settings");
        }
        switch (p.kind) {
        case scheduled_picture::key: {
            const std::vector<std::uint8_t>& picture = key->pictures.at(static_cast<std::size_t>(p.part));
            if (schedule.mixes)
                file.write_picture(pictures.renumbered(picture, coded, p.numbers, p.idr), p.shown, p.decoded, p.idr);
            else
                file.write_picture(picture, p.shown, p.decoded, p.idr);
            break;
        }
        case scheduled_picture::skipped:
            file.write_picture(pictures.skipped(p.numbers), p.shown, p.decoded, false);
            break;
        case scheduled_picture::mixed:
            file.write_picture(pictures.mixed(p.numbers, p.weight), p.shown, p.decoded, false);
            break;
        case scheduled_picture::predicted: {
            // Between two of a photo's own pictures: made with them; else
            // (a dissolve, a fade, after its last anchor) here.
            const std::size_t photo = p.views[0].photo;
            // True only when two views are used and both are of the same photo, the one case in
            // which a picture coded along with the key may serve.
            const bool own = !p.single && photo == p.views[1].photo;
            // An index found here picks a picture out of the held key; with none, control goes on
            // to compute the motion field below.
            if (const auto kept = own ? picture_between(jobs.move_times(), p.views[0].time) : std::nullopt) {
                file.write_picture(pictures.predicted(p.numbers, macroblocks_of(key->pictures.at(*kept)), p.weight),
                                   p.shown, p.decoded, false);
                break;
            }
            const auto view = [&](const scheduled_picture::view& v) {
                return moved_view{v.photo == scheduled_picture::black ? nullptr : &moving[v.photo], v.time, v.from};
            };
            const h264::motion_field field = move_vectors(view(p.views[0]), view(p.views[1]), p.single, own,
                                                          file.frame().even_width, file.frame().even_height);
            file.write_picture(pictures.predicted(p.numbers, field, p.weight), p.shown, p.decoded, false);
            break;
        }
        }
        ++written;
    }
    // Covers a schedule that ends inside the last photo's turn. With 3 photos, ending at turn 2
    // writes that sound here; ending at turn 3 means the loop has already written it.
    if (turn < photo_count) file.write_sound_to_end_of_photo(turn);
    file.report(written);
    file.finish();
}

}  // namespace tarnquill
