// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/base/names.hpp"
#include "slideshow/photos/exif.hpp"
#include "slideshow/photos/jpeg_photo.hpp"
#include "slideshow/photos/photo_transforms.hpp"
#include "slideshow/render_setup.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace samples = tarnquill::samples;

// A chosen video size is the frame; each photo (after its EXIF turn) is
// scaled to fit inside it, down when larger and up when smaller, centred,
// black around it; the stream's level is one that phones and TVs play, and
// it decodes strictly.
TEST(VideoSizes, TheBoxIsTheFrameAndPhotosFitInside) {
    struct box_case {
        fit_box box;
        int frame_width, frame_height;
        int max_level;  // level_idc: 42 is level 4.2
    };
    for (const box_case& c : {box_case{{1920, 1080}, 1920, 1080, 40}, box_case{{3840, 2160}, 3840, 2160, 51}}) {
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

        // Where each photo's edges fall: the landscape and the portrait are as
        // tall as the frame, centred; the small 16:9 photo, scaled up, fills it.
        const int landscape_width = c.frame_height * 4 / 3, portrait_width = c.frame_height * 3 / 4;
        struct edge {
            std::size_t image;
            int left, top, width, height;
            photo color;
        };
        const int W = c.frame_width, H = c.frame_height;
        for (const edge& e :
             {edge{0, (W - landscape_width) / 2, 0, landscape_width, H, photos[0]},
              edge{1, (W - portrait_width) / 2, 0, portrait_width, H, photos[1]}, edge{2, 0, 0, W, H, photos[2]}}) {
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
// strictly. A chosen size is the frame whatever the photos; at their own
// size, the frame is the largest photos' width by their largest height.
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
        {full_hd, {upright}, 1920, 1080, 40},
        {full_hd, {landscape}, 1920, 1080, 40},
        {full_hd, {upright, landscape}, 1920, 1080, 40},
        {vertical, {upright}, 1080, 1920, 40},
        {vertical, {landscape}, 1080, 1920, 40},
        {vertical, {upright, landscape}, 1080, 1920, 40},
        {uhd, {upright}, 3840, 2160, 51},
        {uhd, {landscape}, 3840, 2160, 51},
        {uhd, {upright, landscape}, 3840, 2160, 51},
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

namespace {

// Luma of the frame at (x, y).
int luma(const AVFrame* frame, int x, int y) { return frame->data[0][y * frame->linesize[0] + x]; }

// How much luma changes between neighbours, on average, over a region.
double detail(const AVFrame* frame, int left, int top, int width, int height) {
    double sum = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x + 1 < left + width; ++x) sum += std::abs(luma(frame, x + 1, y) - luma(frame, x, y));
    return sum / (static_cast<double>(width - 1) * height);
}

}  // namespace

// Blurred photo: around a landscape photo in a Vertical Full HD frame lies
// the photo itself, neither black nor sharp, and darker than the photo;
// the photo's own region is the Black video's.
TEST(VideoSizes, ABlurredPhotoFillsTheFrameAroundIt) {
    scratch_folder root;
    const std::string photo = root / "landscape.jpg", song = root / "song.mp3";
    samples::write_jpeg(photo, samples::photo_like_picture(1600, 1200, 7));
    samples::write_music(song, {2, 22050, 1});
    const slideshow_plan plan = plan_of({photo}, 1, song);
    render_slideshow(plan, root / "black.mp4", {{1080, 1920}, frame_background::black});
    render_slideshow(plan, root / "blurred.mp4", {{1080, 1920}, frame_background::blurred_photo});
    const decoded_video black = decode_video(root / "black.mp4"), blurred = decode_video(root / "blurred.mp4");
    ASSERT_TRUE(blurred.decoder_messages.empty());
    ASSERT_EQ(blurred.width, 1080);
    ASSERT_EQ(blurred.height, 1920);
    const AVFrame *with = blurred.distinct_frames.at(0).get(), *without = black.distinct_frames.at(0).get();
    // The photo is 1080x810, rows 555 to 1364.
    const int top = 555, bottom = 1365;
    const double photo_detail = detail(without, 0, top, 1080, bottom - top);
    double photo_luma = 0, background_luma = 0;
    for (int x = 0; x < 1080; x += 8) {
        photo_luma += luma(without, x, (top + bottom) / 2);
        background_luma += (luma(with, x, 100) + luma(with, x, 1820)) / 2.0;
        EXPECT_EQ(luma(without, x, 100), 16);  // limited-range black
    }
    for (const auto& [region_top, region_height] :
         {std::pair{0, top - 40}, std::pair{bottom + 40, 1920 - bottom - 40}}) {
        SCOPED_TRACE(region_top);
        EXPECT_LT(detail(with, 0, region_top, 1080, region_height), photo_detail / 8);
        for (int x = 0; x < 1080; x += 120) EXPECT_GT(luma(with, x, region_top + region_height / 2), 40) << x;
    }
    EXPECT_LT(background_luma, photo_luma);
    // The photo's own pixels, away from its edges, as on black.
    double differences = 0;
    int samples_taken = 0;
    for (int y = top + 16; y < bottom - 16; y += 3)
        for (int x = 0; x < 1080; x += 3, ++samples_taken)
            differences += std::abs(luma(with, x, y) - luma(without, x, y));
    EXPECT_LT(differences / samples_taken, 1.0);
}
