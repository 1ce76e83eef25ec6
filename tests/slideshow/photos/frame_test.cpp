// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/frame.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/slideshow.hpp"

using namespace tarnquill;
using namespace tarnquill::check;

// Small photos of mixed sizes, odd ones among them, some scaled into the
// box: their colour conversion once read past the end of the picture it
// converted (seen as a crash under ThreadSanitizer, whose heap puts such a
// buffer's end at a page's).
TEST(Frame, SmallMixedPhotosFittedIntoABox) {
    scratch_folder root;
    const int sizes[][2] = {{320, 240}, {240, 320}, {300, 300}, {321, 241}, {1200, 800}, {800, 1200}, {321, 241}};
    std::vector<std::string> photos;
    for (int i = 0; i < 7; ++i) {
        photos.push_back(root / ("p" + std::to_string(i) + ".jpg"));
        samples::write_jpeg(photos.back(),
                            samples::photo_like_picture(sizes[i][0], sizes[i][1], static_cast<std::uint32_t>(i)),
                            {90, i % 2 == 1});
    }
    samples::write_music(root / "song.mp3", {2, 22050, 1});
    for (const fit_box box : {fit_box{640, 360}, fit_box{}}) {
        SCOPED_TRACE(box.width);
        render_slideshow(plan_of(photos, 2, root / "song.mp3"), root / "out.mp4", {box});
        const decoded_video v = decode_video(root / "out.mp4");
        EXPECT_TRUE(v.decoder_messages.empty());
        EXPECT_EQ(v.width, box.empty() ? 1200 : 640);  // the box is the frame
        EXPECT_EQ(v.height, box.empty() ? 1200 : 360);
        EXPECT_EQ(v.run_lengths.size(), photos.size());
    }
}

// Only the part of a frame around its photo goes through the colour
// conversion. The frame must still be, byte for byte, what converting the
// whole black canvas with the photo on it gives: margins of every width,
// odd sizes, photos reaching one edge or none.
TEST(Frame, IsTheWholeCanvasConverted) {
    const struct {
        int photo_width, photo_height, frame_width, frame_height;
    } cases[] = {{640, 480, 640, 640}, {480, 640, 640, 640}, {641, 479, 1001, 1081}, {100, 900, 901, 901},
                 {901, 99, 901, 901},  {1, 1, 301, 301},     {200, 150, 777, 555},   {1920, 1080, 1920, 1080}};
    std::mt19937 random(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.photo_width << "x" << c.photo_height << " in " << c.frame_width << "x"
                                        << c.frame_height);
        rgb_photo photo;
        photo.width = c.photo_width;
        photo.height = c.photo_height;
        photo.pixels.resize(static_cast<std::size_t>(photo.width) * photo.height * 3);
        for (std::uint8_t& v : photo.pixels) v = static_cast<std::uint8_t>(random());
        const video_frame geometry = frame_for({{c.photo_width, c.photo_height}, {c.frame_width, c.frame_height}});
        const frame_ptr frame = compose_frame(geometry, photo);

        const int width = geometry.even_width, height = geometry.even_height;
        std::vector<std::uint8_t> canvas(static_cast<std::size_t>(width) * height * 3, 0);
        const int left = (c.frame_width - c.photo_width) / 2, top = (c.frame_height - c.photo_height) / 2;
        for (int y = 0; y < photo.height; ++y)
            std::copy_n(&photo.pixels[static_cast<std::size_t>(y) * photo.width * 3], photo.width * 3,
                        &canvas[(static_cast<std::size_t>(top + y) * width + left) * 3]);
        sws_ptr whole(sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV420P,
                                     SWS_SINC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr));
        sws_setColorspaceDetails(whole.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                                 sws_getCoefficients(SWS_CS_ITU601), 0, 0, 1 << 16, 1 << 16);
        frame_ptr expected = make_frame();
        expected->format = AV_PIX_FMT_YUV420P;
        expected->width = width;
        expected->height = height;
        ASSERT_GE(av_frame_get_buffer(expected.get(), 0), 0);
        const std::uint8_t* source[1] = {canvas.data()};
        const int stride[1] = {width * 3};
        sws_scale(whole.get(), source, stride, 0, height, expected->data, expected->linesize);

        for (int plane = 0; plane < 3; ++plane) {
            const int shift = plane == 0 ? 0 : 1;
            int differing = 0;
            for (int y = 0; y < height >> shift; ++y)
                for (int x = 0; x < width >> shift; ++x)
                    differing += frame->data[plane][y * frame->linesize[plane] + x] !=
                                 expected->data[plane][y * expected->linesize[plane] + x];
            EXPECT_EQ(differing, 0) << "plane " << plane;
        }
    }
}

// In a chosen box a photo sits on even rows and columns: no row or column
// at its edges shares its colour samples with the black around it (a red
// photo of 1080x810 in 1080x1920, centred at row 555, once had a row of
// (164, 36, 36) there). At the photos' own size the centring stays exact.
TEST(Frame, PhotosInABoxSitOnEvenRowsAndColumns) {
    scratch_folder root;
    samples::write_jpeg(root / "red.jpg", samples::flat_picture(1080, 810, 255, 0, 0), {100});
    samples::write_jpeg(root / "tall.jpg", samples::flat_picture(540, 1079, 255, 0, 0), {100});
    samples::write_music(root / "song.mp3", {2, 22050, 1});
    for (const char* photo : {"red.jpg", "tall.jpg"}) {
        SCOPED_TRACE(photo);
        render_slideshow(plan_of({root / photo}, 2, root / "song.mp3"), root / "out.mp4", {{1080, 1920}});
        const decoded_video v = decode_video(root / "out.mp4");
        const AVFrame* shown = v.distinct_frames.front().get();
        // Each row the photo's red or black (the chroma filter's ringing
        // a few levels off them beside the edge), none between: a row whose
        // colour samples it shared with the black would be halfway, 50
        // levels off either.
        const yuv red = expected_yuv(255, 0, 0), black{16, 128, 128};
        int red_rows = 0;
        for (int y = 0; y < 1920; ++y) {
            const yuv at = pixel_at(shown, 540, y);
            red_rows += close_to(at, red, 12);
            ASSERT_TRUE(close_to(at, red, 12) || (std::abs(at.y - 16) <= 1 && close_to(at, black, 12)))
                << "row " << y << ": " << at.y << "," << at.u << "," << at.v;
        }
        EXPECT_GE(red_rows, 810);
    }
    // The photos' own size: 1280x720 beside 1920x1080 has bands of 320 and 180.
    const video_frame own = frame_for({{1280, 720}, {1920, 1080}});
    EXPECT_FALSE(own.boxed);
}
