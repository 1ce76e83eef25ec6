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

// The weight of the picture after in frame `at`, between the references
// shown at `from` and `to`.
int weight_between(std::int64_t from, std::int64_t to, std::int64_t at) {
    const double share = static_cast<double>(at - from) / static_cast<double>(to - from);
    return std::clamp(static_cast<int>(std::lround(h264::mix_weight_scale * share)), 1, h264::mix_weight_scale - 1);
}

// Pictures in coding order, numbered as they are added.
class schedule_builder {
public:
    explicit schedule_builder(int reordered) : reordered_(reordered) {}

    void key(std::size_t photo, std::int64_t shown, bool idr, std::size_t turn, int part = 0) {
        if (idr) {
            frame_num_ = 0;
            idr_shown_ = shown;
        }
        scheduled_picture& p = add(scheduled_picture::key, shown, turn, true);
        p.photo = photo;
        p.part = part;
        p.idr = idr;
    }
    // Frame `shown` predicted from its views' reference pictures.
    void predicted(std::int64_t shown, std::size_t turn, int weight, const scheduled_picture::view& first,
                   const scheduled_picture::view& second, bool single) {
        scheduled_picture& p = add(scheduled_picture::predicted, shown, turn, false);
        p.weight = weight;
        p.views[0] = first;
        p.views[1] = second;
        p.single = single;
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
        p.numbers = {frame_num_, 2 * (shown - idr_shown_)};
        p.turn = turn;
        if (reference) ++frame_num_;
        return p;
    }
    int reordered_;
    std::int64_t coded_ = 0, frame_num_ = 0, idr_shown_ = 0;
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

// Where each photo's frames are: its key picture's frame (where it is first
// whole) and its last whole frame; frames between them are its own.
struct photo_span {
    std::int64_t key = 0, whole_end = 0;
};
photo_span span_of(std::size_t k, std::size_t photos, std::int64_t per_photo, const transition_plan& t) {
    const std::int64_t first = static_cast<std::int64_t>(k) * per_photo;
    const int before_change = t.dissolve_frames / 2;
    photo_span span;
    span.key = k == 0 ? t.fade_in_frames : first + t.dissolve_frames - before_change;
    span.whole_end = k + 1 == photos ? static_cast<std::int64_t>(photos) * per_photo - 1 - t.fade_out_frames
                                     : first + per_photo - before_change - 1;
    return span;
}

// The anchors' times in a move: the frames before each multiple of the
// spacing, in (after, until].
template <typename Each>
void for_each_anchor(std::int64_t after, std::int64_t until, int spacing, Each each) {
    for (std::int64_t t = (after + 1) / spacing * spacing + spacing - 1; t <= until; t += spacing)
        if (t > after) each(t);
}

// Each photo moves: its key picture, its anchors, the frames between them
// predicted from the two around them, in a dissolve from one picture of each
// photo, after its last anchor from it alone. With cuts, each photo begins
// the stream anew.
picture_schedule moving(std::size_t photos, std::int64_t per_photo, const transition_plan& transition, int spacing) {
    using view = scheduled_picture::view;
    constexpr std::size_t black = scheduled_picture::black;
    const std::int64_t lead = move_lead(transition), last_frame = static_cast<std::int64_t>(photos) * per_photo - 1;
    schedule_builder s(1);
    // The last reference picture of the photo before (or the black frame):
    // its photo, the frame it was whole to, its move's time.
    struct reference {
        std::size_t photo = black;
        std::int64_t frame = 0, time = 0;
    } before;
    std::vector<photo_span> spans;
    const auto time_of = [&](std::size_t photo, std::int64_t frame) {
        return photo == black ? 0 : frame - spans[photo].key + lead;
    };
    if (transition.fade_in_frames > 0) s.key(black, 0, true, 0);
    for (std::size_t k = 0; k < photos; ++k) {
        const photo_span span = spans.emplace_back(span_of(k, photos, per_photo, transition));
        s.key(k, span.key, !transition.mixes() || (k == 0 && transition.fade_in_frames == 0), k);
        for (std::int64_t f = before.frame + 1; f < span.key && transition.mixes(); ++f)
            s.predicted(f, k, weight_between(before.frame, span.key, f), view{before.photo, time_of(before.photo, f), before.time},
                        view{k, time_of(k, f), lead}, false);
        std::int64_t anchor = lead;
        int part = 0;
        for_each_anchor(lead, time_of(k, span.whole_end), spacing, [&](std::int64_t t) {
            s.key(k, span.key + t - lead, false, k, ++part);
            for (std::int64_t between = anchor + 1; between < t; ++between)
                s.predicted(span.key + between - lead, k, weight_between(anchor, t, between), view{k, between, anchor},
                            view{k, between, t}, false);
            anchor = t;
        });
        for (std::int64_t t = anchor + 1; t <= time_of(k, span.whole_end); ++t)
            s.predicted(span.key + t - lead, k, h264::mix_weight_scale / 2, view{k, t, anchor}, view{}, true);
        before = {k, span.whole_end, anchor};
    }
    if (transition.fade_out_frames > 0) {
        s.key(black, last_frame, false, photos);
        for (std::int64_t f = before.frame + 1; f < last_frame; ++f)
            s.predicted(f, photos, weight_between(before.frame, last_frame, f),
                        view{before.photo, time_of(before.photo, f), before.time}, view{}, false);
    }
    return s.done(true);
}

}  // namespace

std::int64_t move_lead(const transition_plan& transition) {
    return transition.mixes() ? std::max(transition.dissolve_frames, transition.fade_in_frames) : 0;
}

std::int64_t move_whole_until(std::int64_t frames_per_photo, const transition_plan& transition) {
    // In any place of a video: first, between others, last, alone.
    const std::int64_t lead = move_lead(transition);
    std::int64_t until = lead;
    for (const std::size_t photos : {1u, 3u})
        for (std::size_t k = 0; k < photos; ++k) {
            const photo_span span = span_of(k, photos, frames_per_photo, transition);
            until = std::max(until, span.whole_end - span.key + lead);
        }
    return until;
}

std::vector<std::int64_t> move_picture_times(std::int64_t frames_per_photo, const transition_plan& transition,
                                             int spacing) {
    const std::int64_t lead = move_lead(transition);
    std::vector<std::int64_t> times{lead};
    for_each_anchor(lead, move_whole_until(frames_per_photo, transition), spacing,
                    [&](std::int64_t t) { times.push_back(t); });
    return times;
}

picture_schedule schedule_pictures(std::size_t photos, std::int64_t frames_per_photo, const transition_plan& transition,
                                   int key_parts, int move_spacing) {
    if (photos == 0 || frames_per_photo < transition.shortest_photo_frames(static_cast<std::int64_t>(photos)))
        throw std::logic_error("a plan too short for its transition reached the schedule");
    if (move_spacing > 0) {
        if (key_parts != 1) throw std::logic_error("a moving photo's pictures are its move's");
        return moving(photos, frames_per_photo, transition, move_spacing);
    }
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
