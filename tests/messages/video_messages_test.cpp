// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/video_messages.hpp"

#include <gtest/gtest.h>

using namespace tarnquill;

namespace {

made_video video_of(int width, int height, int photos = 2) {
    made_video v;
    v.name = "created_video_7.mp4";
    v.width = width;
    v.height = height;
    v.level = h264_level(width, height, 24);
    v.plan.random_images = photos;
    v.plan.random_time = 3;
    v.plan.total_video_time = 3 * photos;
    v.plan.selected_audio = "/music/Lied\nneu.mp3";
    for (int i = 0; i < photos; ++i) v.plan.selected_images.push_back("/photos/p" + std::to_string(i) + ".jpg");
    return v;
}

}  // namespace

// After each video, one line of what went into it: its name, the photos'
// count and seconds in the language's plural, the music and the photos'
// names, escaped so the line stays one.
TEST(VideoMessages, EachVideoInOneLine) {
    EXPECT_EQ(messages::describe_video(video_of(640, 480)),
              "created_video_7.mp4: 2 photos x 3 s, music Lied\\nneu.mp3, photos p0.jpg, p1.jpg");
    EXPECT_EQ(messages::describe_video(video_of(640, 480, 1)),
              "created_video_7.mp4: 1 photo x 3 s, music Lied\\nneu.mp3, photo p0.jpg");
}

// A frame beyond level 5.1 is warned of, with the program's advice; one
// within it is not.
TEST(VideoMessages, LevelWarningsNameTheFrameAndTheLevel) {
    struct level_case {
        int width, height;
        const char* warning;
    };
    const level_case cases[] = {
        {1920, 1080, ""},
        {3840, 2160, ""},
        {4032, 4032,
         "warning: created_video_7.mp4: the frame is 4032x4032, H.264 level 6.0, beyond the 5.1 that phones, TVs and "
         "hardware decoders play; advice"},
        {9000, 1000,
         "warning: created_video_7.mp4: the frame is 9000x1000, H.264 level 6.0, beyond the 5.1 that phones, TVs and "
         "hardware decoders play; advice"},
        {8000, 8000,
         "warning: created_video_7.mp4: the frame is 8000x8000, beyond every H.264 level (6.2 is the highest): most "
         "players, and all hardware decoders, will refuse it; advice"},
    };
    for (const level_case& c : cases)
        EXPECT_EQ(messages::level_warning(video_of(c.width, c.height), "advice"), c.warning)
            << c.width << "x" << c.height;
    EXPECT_EQ(messages::level_name(51), "5.1");
    EXPECT_EQ(messages::level_name(beyond_every_h264_level), "beyond 6.2");
}
