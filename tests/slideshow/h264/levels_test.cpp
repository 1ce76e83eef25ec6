// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/levels.hpp"

#include <gtest/gtest.h>

#include "slideshow/h264/parameter_sets.hpp"
#include "slideshow/pictures/encoder_settings.hpp"

using namespace tarnquill;
// The level of a frame, worked out in one place, is the level libx264 gives
// the stream: by its number of macroblocks, and by its longest side, which
// level 5.1 limits to 543 macroblocks (a panorama needs level 6 for its
// width alone).
TEST(H264Levels, AreTheEncodersOwn) {
    struct level_case {
        int width, height, level;
    };
    const level_case cases[] = {
        {640, 480, 30},   {1920, 1080, 40}, {1080, 1920, 40}, {1440, 1080, 40}, {810, 1080, 31},
        {3840, 2160, 51}, {2880, 2160, 51}, {1620, 2160, 50}, {4032, 3024, 60}, {4032, 4032, 60},
        {8688, 16, 51},   {8704, 16, 60},   {9000, 1000, 60}, {16384, 240, 60}, {320, 16384, 60},
    };
    for (const level_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(h264_level(c.width, c.height, frames_per_second), c.level);
        const codec_context_ptr encoder =
            open_key_picture_encoder(c.width, c.height, key_picture_settings_for({}), "out.mp4");
        const h264::stream_parameters written =
            h264::read_stream_parameters(encoder->extradata, static_cast<std::size_t>(encoder->extradata_size));
        EXPECT_EQ(static_cast<int>(written.sps.level_idc), c.level);
    }
    EXPECT_EQ(h264_level(8000, 8000, frames_per_second), beyond_every_h264_level);
}
