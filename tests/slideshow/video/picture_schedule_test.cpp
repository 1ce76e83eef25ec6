// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/video/picture_schedule.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "media_check.hpp"
#include "slideshow/h264/mixing_stream.hpp"

using namespace tarnquill;
using tarnquill::check::failure_of;
namespace {

constexpr transition_plan cut = transition_plan_for(photo_transition::cut),
                          crossfade = transition_plan_for(photo_transition::crossfade);
constexpr transition_plan one_second_dissolve{24, 12, 12, 1.5};
constexpr transition_plan fades_only{0, 12, 12, 1.5};
constexpr transition_plan dissolves_only{12, 0, 0, 0};

// The schedule in short, in coding order: "K0@12" photo 0's key picture
// shown at frame 12 ("K-" the black frame's, "K0.1" its second part), and
// runs of skipped ("S13-41") and mixed ("M1-11") pictures.
std::string in_short(const picture_schedule& schedule) {
    std::string text;
    const auto& all = schedule.pictures;
    for (std::size_t i = 0; i < all.size();) {
        const scheduled_picture& p = all[i];
        if (!text.empty()) text += ' ';
        if (p.kind == scheduled_picture::key) {
            text += "K" + (p.photo == scheduled_picture::black ? std::string("-") : std::to_string(p.photo)) +
                    (p.part > 0 ? "." + std::to_string(p.part) : "") + "@" + std::to_string(p.shown);
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < all.size() && all[end].kind == p.kind && all[end].shown == all[end - 1].shown + 1) ++end;
        text += (p.kind == scheduled_picture::skipped ? "S" : "M") + std::to_string(p.shown) + "-" +
                std::to_string(all[end - 1].shown);
        i = end;
    }
    return text;
}

// What every schedule must be for a decoder: each frame shown once; each
// picture decoded in turn, never after it is shown, `reordered` at most
// ahead; reference pictures numbered from the IDR picture, their order
// counts 2 a frame and near enough to the reference before for the stream's
// bits; each mixed picture between the two references before it in coding
// order (those a two-frame buffer holds), one shown before and one after,
// weighted by where it lies between them.
void expect_decodable(const picture_schedule& s, std::int64_t frames) {
    std::vector<int> shown(static_cast<std::size_t>(frames), 0);
    std::int64_t frame_num = 0;
    std::vector<const scheduled_picture*> references;
    std::size_t turn = 0;
    for (std::size_t i = 0; i < s.pictures.size(); ++i) {
        const scheduled_picture& p = s.pictures[i];
        SCOPED_TRACE(testing::Message() << "picture " << i << " shown at " << p.shown);
        ASSERT_GE(p.shown, 0);
        ASSERT_LT(p.shown, frames);
        ++shown[static_cast<std::size_t>(p.shown)];
        EXPECT_EQ(p.decoded, static_cast<std::int64_t>(i) - s.reordered);
        EXPECT_LE(p.decoded, p.shown);
        EXPECT_GE(p.turn, turn);
        turn = p.turn;
        if (p.idr) {
            EXPECT_EQ(p.kind, scheduled_picture::key);
            frame_num = 0;
            references.clear();
        }
        EXPECT_EQ(p.numbers.frame_num, frame_num);
        if (s.mixes) {
            EXPECT_EQ(p.numbers.order, 2 * p.shown);
            if (!references.empty()) {
                EXPECT_LT(std::abs(p.shown - references.back()->shown), h264::mixing_frames_apart_limit);
            }
        }
        if (p.kind == scheduled_picture::mixed) {
            ASSERT_GE(references.size(), 2u);
            const scheduled_picture &before = *references[references.size() - 2], &after = *references.back();
            EXPECT_LT(before.shown, p.shown);
            EXPECT_GT(after.shown, p.shown);
            const double share =
                static_cast<double>(p.shown - before.shown) / static_cast<double>(after.shown - before.shown);
            EXPECT_EQ(p.weight, std::lround(128 * share));
            continue;
        }
        ++frame_num;
        references.push_back(&p);
    }
    for (std::int64_t f = 0; f < frames; ++f) EXPECT_EQ(shown[static_cast<std::size_t>(f)], 1) << "frame " << f;
}

}  // namespace

// Each transition, with one photo, two and seven, at the shortest photo it
// allows and at 2 s: the pictures in coding order, and each schedule as a
// decoder needs it.
TEST(PictureSchedule, EachTransitionAndPlanShape) {
    struct schedule_case {
        const char* name;
        transition_plan transition;
        std::size_t photos;
        std::int64_t per_photo;
        int key_parts;
        const char* pictures;  // in short; nullptr: only checked as a decoder needs it
    };
    const schedule_case cases[] = {
        {"cuts", cut, 2, 48, 1, "K0@0 S1-47 K1@48 S49-95"},
        {"cuts, a frame a photo", cut, 3, 1, 1, "K0@0 K1@1 K2@2"},
        {"cuts, key pictures of two parts", cut, 2, 48, 2, "K0@0 K0.1@1 S2-47 K1@48 K1.1@49 S50-95"},
        {"crossfade", crossfade, 2, 48, 1, "K-@0 K0@12 M1-11 S13-41 K1@54 M42-53 S55-83 K-@95 M84-94"},
        {"crossfade, one photo as short as it may be", crossfade, 1, 25, 1, "K-@0 K0@12 M1-11 K-@24 M13-23"},
        {"crossfade, two photos as short as they may be", crossfade, 2, 19, 1,
         "K-@0 K0@12 M1-11 K1@25 M13-24 K-@37 M26-36"},
        {"crossfade, seven photos", crossfade, 7, 48, 1, nullptr},
        {"dissolves of a second", one_second_dissolve, 2, 48, 1,
         "K-@0 K0@12 M1-11 S13-35 K1@60 M36-59 S61-83 K-@95 M84-94"},
        {"dissolves of a second, seven photos", one_second_dissolve, 7, 48, 1, nullptr},
        {"fades only", fades_only, 2, 48, 1, "K-@0 K0@12 M1-11 S13-47 K1@48 S49-83 K-@95 M84-94"},
        {"dissolves only", dissolves_only, 2, 48, 1, "K0@0 S1-41 K1@54 M42-53 S55-95"},
    };
    for (const schedule_case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(c.per_photo, c.transition.shortest_photo_frames(static_cast<std::int64_t>(c.photos)));
        const picture_schedule s = schedule_pictures(c.photos, c.per_photo, c.transition, c.key_parts);
        if (c.pictures) {
            EXPECT_EQ(in_short(s), c.pictures);
        }
        EXPECT_EQ(s.mixes, c.transition.mixes());
        EXPECT_EQ(s.reordered, c.transition.mixes() ? 1 : 0);
        expect_decodable(s, static_cast<std::int64_t>(c.photos) * c.per_photo);
    }
    // A frame fewer than the shortest is a plan the renderer refuses.
    EXPECT_NE(failure_of([] { schedule_pictures(1, 24, crossfade); }).find("too short"), std::string::npos);
    EXPECT_NE(failure_of([] { schedule_pictures(2, 18, crossfade); }).find("too short"), std::string::npos);
}
