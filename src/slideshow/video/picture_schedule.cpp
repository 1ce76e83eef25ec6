// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/video/picture_schedule.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "slideshow/h264/mixing_stream.hpp"

namespace tarnquill {
namespace {

// Every transition's pictures stay close enough to the reference picture
// before them for the mixing stream's picture order counts.
static_assert(std::ranges::all_of(transition_plans, [](const transition_entry& e) {
    return e.plan.longest_reference_step() < h264::mixing_frames_apart_limit;
}));

// Pictures in coding order, numbered as they are added.
class schedule_builder {
public:
    explicit schedule_builder(int reordered) : reordered_(reordered) {}

    void key(std::size_t photo, std::int64_t shown, bool idr, std::size_t turn) {
        if (idr) frame_num_ = 0;
        scheduled_picture& p = add(scheduled_picture::key, shown, turn, true);
        p.photo = photo;
        p.idr = idr;
    }
    // Frames first..last repeating the reference picture before them.
    void repeats(std::int64_t first, std::int64_t last, std::size_t turn) {
        for (std::int64_t shown = first; shown <= last; ++shown) add(scheduled_picture::skipped, shown, turn, true);
    }
    // The frames strictly between `from` and `to`, both references already
    // coded, each the mean of the two weighted by where it lies between them.
    void mix(std::int64_t from, std::int64_t to, std::size_t turn) {
        for (std::int64_t shown = from + 1; shown < to; ++shown) {
            const double share = static_cast<double>(shown - from) / static_cast<double>(to - from);
            const int weight = std::clamp(static_cast<int>(std::lround(h264::mix_weight_scale * share)), 1,
                                          h264::mix_weight_scale - 1);
            add(scheduled_picture::mixed, shown, turn, false).weight = weight;
        }
    }
    picture_schedule done(bool mixes) { return {std::move(pictures_), reordered_, mixes}; }

private:
    scheduled_picture& add(scheduled_picture::kind_of kind, std::int64_t shown, std::size_t turn, bool reference) {
        scheduled_picture& p = pictures_.emplace_back();
        p.kind = kind;
        p.shown = shown;
        p.decoded = coded_++ - reordered_;
        p.numbers = {frame_num_, 2 * shown};
        p.turn = turn;
        if (reference) ++frame_num_;
        return p;
    }
    int reordered_;
    std::int64_t coded_ = 0, frame_num_ = 0;
    std::vector<scheduled_picture> pictures_;
};

// Each photo's key picture begins the stream anew; its repeats follow it,
// numbered from it. Every picture is shown as it is decoded.
picture_schedule cuts(std::size_t photos, std::int64_t per_photo, int key_parts) {
    picture_schedule schedule;
    for (std::size_t k = 0; k < photos; ++k) {
        const std::int64_t first = static_cast<std::int64_t>(k) * per_photo;
        for (std::int64_t i = 0; i < per_photo; ++i) {
            scheduled_picture p;
            p.kind = i < key_parts ? scheduled_picture::key : scheduled_picture::skipped;
            p.photo = k;
            p.part = i < key_parts ? static_cast<int>(i) : 0;
            p.idr = i == 0;
            p.shown = p.decoded = first + i;
            p.numbers = {i, 2 * i};
            p.turn = k;
            schedule.pictures.push_back(p);
        }
    }
    return schedule;
}

}  // namespace

picture_schedule schedule_pictures(std::size_t photos, std::int64_t frames_per_photo, const transition_plan& transition,
                                   int key_parts) {
    if (photos == 0 || frames_per_photo < transition.shortest_photo_frames(static_cast<std::int64_t>(photos)))
        throw std::logic_error("a plan too short for its transition reached the schedule");
    if (!transition.mixes()) {
        if (key_parts < 1 || key_parts > frames_per_photo) throw std::logic_error("key pictures longer than a photo");
        return cuts(photos, frames_per_photo, key_parts);
    }
    if (key_parts != 1) throw std::logic_error("mixed pictures follow key pictures of one picture each");
    if (transition.longest_reference_step() >= h264::mixing_frames_apart_limit)
        throw std::logic_error("a transition too long for the stream's picture order counts");

    // Photo k owns frames k * per_photo on. Its key picture is shown where
    // the dissolve that leads to it ends (a whole fade after the black frame
    // that begins the video); the photo before is whole up to where that
    // dissolve begins, the last photo up to where the fade to black begins.
    const int dissolve = transition.dissolve_frames, before_change = dissolve / 2;
    const std::int64_t last_frame = static_cast<std::int64_t>(photos) * frames_per_photo - 1;
    schedule_builder s(1);
    std::int64_t before = 0;  // the reference picture shown last
    if (transition.fade_in_frames > 0) s.key(scheduled_picture::black, 0, true, 0);
    for (std::size_t k = 0; k < photos; ++k) {
        const std::int64_t first = static_cast<std::int64_t>(k) * frames_per_photo;
        const std::int64_t shown = k == 0 ? transition.fade_in_frames : first + dissolve - before_change;
        s.key(k, shown, k == 0 && transition.fade_in_frames == 0, k);
        s.mix(before, shown, k);
        before =
            k + 1 == photos ? last_frame - transition.fade_out_frames : first + frames_per_photo - before_change - 1;
        s.repeats(shown + 1, before, k);
    }
    if (transition.fade_out_frames > 0) {
        s.key(scheduled_picture::black, last_frame, false, photos);
        s.mix(before, last_frame, photos);
    }
    return s.done(true);
}

}  // namespace tarnquill
