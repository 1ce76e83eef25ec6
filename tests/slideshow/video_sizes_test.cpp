// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/base/names.hpp"
#include "slideshow/photos/exif.hpp"
#include "slideshow/photos/jpeg_photo.hpp"
#include "slideshow/photos/picture_transforms.hpp"
#include "slideshow/slideshow.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace samples = tarnquill::samples;

// Photos larger than the box are scaled into it (after their EXIF turn);
// smaller ones keep their size; the frame is the largest width by the largest
// height of what is shown, each photo centred; the stream's level is one
// that phones and TVs play, and it decodes strictly.
TEST(VideoSizes, PhotosScaledIntoTheBoxGiveAPlayableLevel) {
    struct box_case {
        fit_box box;
        int frame_width, frame_height;
        int max_level;  // level_idc: 42 is level 4.2
    };
    for (const box_case& c : {box_case{{1920, 1080}, 1440, 1080, 42}, box_case{{3840, 2160}, 2880, 2160, 51}}) {
        SCOPED_TRACE(c.box.width);
        scratch_folder root;
        struct photo {
            int width, height, orientation;
            std::uint8_t r, g, b;
        };
        // Stored 4032x3024 with EXIF 6: upright it is a 3024x4032 portrait.
        const photo photos[] = {{4032, 3024, 0, 200, 40, 40}, {4032, 3024, 6, 40, 200, 40}, {640, 360, 0, 40, 40, 200}};
        std::vector<std::string> images;
        for (std::size_t i = 0; i < std::size(photos); ++i) {
            const photo& p = photos[i];
            images.push_back(root / ("p" + std::to_string(i) + ".jpg"));
            samples::jpeg_settings settings{92};
            settings.exif_orientation = p.orientation;
            samples::write_jpeg(images.back(), samples::flat_picture(p.width, p.height, p.r, p.g, p.b), settings);
        }
        const slideshow_plan plan = plan_of(images, 2, root / "song.mp3");
        samples::write_music(plan.selected_audio, {2, 44100, 2});
        const made_video made = render_slideshow(plan, root / "out.mp4", {c.box});

        const decoded_video v = decode_video(root / "out.mp4");
        EXPECT_TRUE(v.decoder_messages.empty());
        EXPECT_EQ(v.width, c.frame_width);
        EXPECT_EQ(v.height, c.frame_height);
        EXPECT_EQ(v.run_lengths, std::vector<std::int64_t>(3, 48));
        EXPECT_TRUE(made.plays_on_devices());
        EXPECT_EQ(made.width, c.frame_width);
        const std::vector<std::uint8_t> avcc = video_extradata(root / "out.mp4");
        ASSERT_GT(avcc.size(), 4u);
        EXPECT_LE(avcc[3], c.max_level);

        // Where each photo's edges fall: the landscape fills the frame; the
        // portrait is as tall as the frame and centred; the small photo keeps
        // its 640x360, centred.
        const int portrait_width = c.frame_height * 3 / 4;
        struct edge {
            std::size_t image;
            int left, top, width, height;
            photo color;
        };
        const int W = c.frame_width, H = c.frame_height;
        for (const edge& e :
             {edge{0, 0, 0, W, H, photos[0]}, edge{1, (W - portrait_width) / 2, 0, portrait_width, H, photos[1]},
              edge{2, (W - 640) / 2, (H - 360) / 2, 640, 360, photos[2]}}) {
            SCOPED_TRACE(e.image);
            const AVFrame* f = v.distinct_frames.at(e.image).get();
            const yuv inside = expected_yuv(e.color.r, e.color.g, e.color.b), black = expected_yuv(0, 0, 0);
            for (auto [x, y] : {std::pair{e.left + 4, e.top + 4},
                                {e.left + e.width - 5, e.top + e.height - 5},
                                {e.left + e.width / 2, e.top + e.height / 2}})
                EXPECT_TRUE(close_to(pixel_at(f, x, y), inside, 6)) << x << "," << y;
            for (auto [x, y] : {std::pair{e.left - 4, e.top + e.height / 2},
                                {e.left + e.width + 3, e.top + e.height / 2},
                                {e.left + e.width / 2, e.top - 4},
                                {e.left + e.width / 2, e.top + e.height + 3}}) {
                if (x >= 0 && y >= 0 && x < W && y < H) {
                    EXPECT_TRUE(close_to(pixel_at(f, x, y), black, 4)) << x << "," << y;
                }
            }
        }
    }
}

// The window's four video sizes with upright, landscape and mixed phone
// photos (4032x3024 and 3024x4032): each video's frame and level, decoded
// strictly. Vertical Full HD gives an upright photo 1080x1440, twice the
// pixels Full HD gives it, at level 4.0.
TEST(VideoSizes, EachVideoSizeWithUprightLandscapeAndMixedPhotos) {
    scratch_folder root;
    const std::string landscape = root / "landscape.jpg", upright = root / "upright.jpg", song = root / "song.mp3";
    samples::write_jpeg(landscape, samples::flat_picture(4032, 3024, 200, 120, 40));
    samples::write_jpeg(upright, samples::flat_picture(3024, 4032, 40, 120, 200));
    samples::write_music(song, {2, 22050, 1});
    struct size_case {
        fit_box box;
        std::vector<std::string> photos;
        int width, height, level;
    };
    const fit_box own{}, full_hd{1920, 1080}, vertical{1080, 1920}, uhd{3840, 2160};
    const size_case cases[] = {
        {own, {upright}, 3024, 4032, 60},
        {own, {landscape}, 4032, 3024, 60},
        {own, {upright, landscape}, 4032, 4032, 60},
        {full_hd, {upright}, 810, 1080, 31},
        {full_hd, {landscape}, 1440, 1080, 40},
        {full_hd, {upright, landscape}, 1440, 1080, 40},
        {vertical, {upright}, 1080, 1440, 40},
        {vertical, {landscape}, 1080, 810, 31},
        {vertical, {upright, landscape}, 1080, 1440, 40},
        {uhd, {upright}, 1620, 2160, 50},
        {uhd, {landscape}, 2880, 2160, 51},
        {uhd, {upright, landscape}, 2880, 2160, 51},
    };
    for (const size_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box.width << "x" << c.box.height << ", " << c.photos.size()
                                        << " photos, first " << file_name(c.photos[0]));
        const made_video made = render_slideshow(plan_of(c.photos, 1, song), root / "out.mp4", {c.box});
        EXPECT_EQ(made.width, c.width);
        EXPECT_EQ(made.height, c.height);
        EXPECT_EQ(made.level, c.level);
        const decoded_video v = decode_video(root / "out.mp4");
        EXPECT_TRUE(v.decoder_messages.empty());
        EXPECT_EQ(v.width, c.width);
        EXPECT_EQ(v.height, c.height);
        const std::vector<std::uint8_t> avcc = video_extradata(root / "out.mp4");
        ASSERT_GT(avcc.size(), 4u);
        EXPECT_EQ(avcc[3], c.level);
    }
}
