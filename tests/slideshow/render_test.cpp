// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/h264/levels.hpp"
#include "slideshow/h264/parameter_sets.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/pictures/encoder_settings.hpp"
#include "slideshow/render_setup.hpp"
#include "slideshow/slideshow.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace samples = tarnquill::samples;

namespace {

struct color {
    std::uint8_t r, g, b;
};
constexpr color palette[] = {{220, 30, 30}, {30, 200, 40}, {40, 60, 220}, {230, 210, 40}, {200, 60, 200}};

struct image_size {
    int width, height;
};

// A plan over flat-coloured images of the given sizes (colours from the palette).
slideshow_plan flat_plan(const scratch_folder& root, const std::vector<image_size>& sizes, int seconds,
                         const samples::audio_settings& music = {6}) {
    std::vector<std::string> images;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const color c = palette[i % std::size(palette)];
        images.push_back(root / ("image" + std::to_string(i) + ".jpg"));
        samples::write_jpeg(images.back(), samples::flat_picture(sizes[i].width, sizes[i].height, c.r, c.g, c.b), {95});
    }
    slideshow_plan plan = plan_of(images, seconds, root / "music.mp3");
    samples::write_music(plan.selected_audio, music);
    return plan;
}

// The decoded frame shown first for image k.
const AVFrame* first_frame_of_image(const decoded_video& v, const slideshow_plan& plan, std::size_t k) {
    std::int64_t start = 0;
    for (std::size_t run = 0; run < v.run_lengths.size(); start += v.run_lengths[run++])
        if (start == static_cast<std::int64_t>(k) * 24 * plan.random_time) return v.distinct_frames[run].get();
    ADD_FAILURE() << "no new picture where image " << k << " starts";
    return v.distinct_frames.at(0).get();
}

// Frame count, keyframes, timestamps and the sound track's length; with
// `identical_repeats`, every frame of an image equals its first frame.
void expect_timeline(const decoded_video& v, const slideshow_plan& plan, bool identical_repeats = true) {
    const std::int64_t per_image = 24 * plan.random_time;
    const std::int64_t total = per_image * plan.random_images;
    EXPECT_TRUE(v.decoder_messages.empty()) << v.decoder_messages.front();
    ASSERT_EQ(static_cast<std::int64_t>(v.frame_hashes.size()), total);
    if (identical_repeats) {
        EXPECT_EQ(v.run_lengths, std::vector<std::int64_t>(static_cast<std::size_t>(plan.random_images), per_image));
    }
    ASSERT_EQ(static_cast<std::int64_t>(v.packet_pts.size()), total);
    for (std::int64_t i = 0; i < total; ++i) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(v.packet_pts[at], i);
        EXPECT_EQ(v.packet_dts[at], i);
        EXPECT_EQ(v.packet_key[at], i % per_image == 0) << "frame " << i;
    }
    EXPECT_DOUBLE_EQ(v.video_seconds, plan.total_video_time);
    EXPECT_NEAR(v.audio_seconds, plan.total_video_time, 1024.0 / v.audio_rate);
    EXPECT_EQ(v.video_codec, "h264");
    EXPECT_EQ(v.audio_codec, "aac");
    EXPECT_TRUE(v.index_before_data);
}

}  // namespace

// A plan whose fields disagree would give sound and picture of different
// lengths, and one whose photos are too short for its transition's mixed
// frames would give pictures out of order: each is refused, naming the
// video, and nothing is written.
TEST(Render, PlansWhoseFieldsDisagreeAreRefused) {
    scratch_folder root;
    const slideshow_plan good = flat_plan(root, {{32, 32}, {32, 32}}, 2);
    struct wrong_plan {
        const char* reason;
        std::function<void(slideshow_plan&)> spoil;
        photo_transition transition = photo_transition::cut;
    };
    const auto one_image_of_one_second = [](slideshow_plan& p) {
        p.selected_images.resize(1);
        p.random_images = p.random_time = p.total_video_time = 1;
    };
    const wrong_plan cases[] = {
        {"it counts 3 photos and lists 2", [](slideshow_plan& p) { p.random_images = 3; }},
        {"it lasts 5 s, not 2 photos x 2 s", [](slideshow_plan& p) { p.total_video_time = 5; }},
        {"it shows no photos", [](slideshow_plan& p) { p.random_time = 0; }},
        // Half a second of fade in and out, and a frame between.
        {"its transition needs each photo shown at least 2 s, not 1 s", one_image_of_one_second,
         photo_transition::crossfade},
    };
    for (const wrong_plan& c : cases) {
        slideshow_plan plan = good;
        c.spoil(plan);
        EXPECT_EQ(failure_of([&] {
                      render_slideshow(plan, root / "out.mp4", {{}, {}, c.transition});
                  }),
                  "cannot render '" + (root / "out.mp4") + "': " + c.reason);
        EXPECT_FALSE(std::filesystem::exists(root / "out.mp4"));
    }
}

// Both ways of writing repeats, and both entropy coders, give the same video.
TEST(Render, TimelineColoursAndBandsInEveryMode) {
    struct variant {
        render_mode mode;
        int cabac;
    };
    for (const variant& variant : {variant{render_mode::repeat_by_skipping, 1},
                                   variant{render_mode::repeat_by_skipping, 0}, variant{render_mode::every_frame, 1}}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(variant.mode) << " cabac " << variant.cabac);
        scratch_folder root;
        const slideshow_plan plan = flat_plan(root, {{64, 48}, {96, 64}, {80, 80}}, 2);
        const std::string out = root / "out.mp4";
        render_setup setup;
        setup.mode = variant.mode;
        setup.tuning.cabac = variant.cabac;
        render_slideshow(plan, out, {}, setup);
        const decoded_video v = decode_video(out);
        // The every-frame path lets libx264 refine a picture over its first
        // repeats; skipping repeats the first picture exactly.
        expect_timeline(v, plan, variant.mode == render_mode::repeat_by_skipping);
        EXPECT_EQ(v.width, 96);
        EXPECT_EQ(v.height, 80);
        EXPECT_EQ(v.colorspace, AVCOL_SPC_SMPTE170M);
        EXPECT_EQ(v.color_range, AVCOL_RANGE_MPEG);
        const yuv black = expected_yuv(0, 0, 0);
        for (std::size_t k = 0; k < 3; ++k) {
            const AVFrame* f = first_frame_of_image(v, plan, k);
            const color c = palette[k];
            EXPECT_TRUE(close_to(pixel_at(f, 48, 40), expected_yuv(c.r, c.g, c.b), 4)) << "image " << k;
        }
        // 64x48 centred in 96x80: 16 columns and 16 rows of black around it.
        const AVFrame* first = first_frame_of_image(v, plan, 0);
        for (auto [x, y] : {std::pair{2, 40}, {93, 40}, {48, 2}, {48, 77}})
            EXPECT_TRUE(close_to(pixel_at(first, x, y), black, 3)) << x << "," << y;
        EXPECT_TRUE(close_to(pixel_at(first, 20, 20), expected_yuv(220, 30, 30), 6));
    }
}

TEST(Render, FrameIsTheLargestWidthByTheLargestHeight) {
    struct sizing {
        std::vector<image_size> images;
        int width, height;  // of the video (odd sides gain one black column or row)
        int left, top;      // where the first image sits
    };
    const sizing cases[] = {
        {{{1280, 720}, {1920, 1080}}, 1920, 1080, 320, 180},
        {{{1920, 1080}, {1080, 1920}}, 1920, 1920, 0, 420},
        {{{15, 9}, {8, 8}}, 16, 10, 0, 0},
        {{{8, 8}, {15, 9}}, 16, 10, 3, 0},
        {{{1, 1}}, 2, 2, 0, 0},
        {{{16, 16}}, 16, 16, 0, 0},
    };
    for (const sizing& c : cases) {
        SCOPED_TRACE(testing::Message() << c.images[0].width << "x" << c.images[0].height);
        scratch_folder root;
        const slideshow_plan plan = flat_plan(root, c.images, 2, {4});
        render_slideshow(plan, root / "out.mp4");
        const decoded_video v = decode_video(root / "out.mp4");
        expect_timeline(v, plan);
        EXPECT_EQ(v.width, c.width);
        EXPECT_EQ(v.height, c.height);
        const AVFrame* f = v.distinct_frames.at(0).get();
        const yuv red = expected_yuv(220, 30, 30);
        const int black = expected_yuv(0, 0, 0).y;
        const int w = c.images[0].width, h = c.images[0].height;
        // Inner pixels of the image are its colour; a pixel just outside it is black.
        if (w >= 4 && h >= 4) {
            EXPECT_TRUE(close_to(pixel_at(f, c.left + w / 2, c.top + h / 2), red, 6));
        }
        if (c.left > 0) {
            EXPECT_NEAR(pixel_at(f, c.left - 2, c.top + h / 2).y, black, 2);
        }
        if (c.top > 0) {
            EXPECT_NEAR(pixel_at(f, c.left + w / 2, c.top - 2).y, black, 2);
        }
        if (c.left + w + 1 < c.width) {
            EXPECT_NEAR(pixel_at(f, c.left + w + 1, c.top + h / 2).y, black, 2);
        }
    }
}

// Frame sizes that change the slice headers' field widths, and frame_num
// wrapping many times inside one image (small GOP limit, 96 frames per image).
TEST(Render, SkippedRepeatsDecodeStrictlyAtAnySize) {
    struct shape {
        std::vector<image_size> images;
        int seconds, keyint, cabac;
    };
    const shape shapes[] = {
        {{{16, 16}, {32, 16}}, 4, 8, 1},
        {{{17, 33}, {33, 17}}, 4, 8, 0},
        {{{4032, 3024}, {3024, 4032}}, 2, 0, 1},
    };
    for (const shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << s.images[0].width << "x" << s.images[0].height << " keyint " << s.keyint);
        scratch_folder root;
        const slideshow_plan plan = flat_plan(root, s.images, s.seconds, {4});
        render_setup setup;
        setup.tuning.keyint = s.keyint;
        setup.tuning.cabac = s.cabac;
        render_slideshow(plan, root / "out.mp4", {}, setup);
        const decoded_video v = decode_video(root / "out.mp4");
        expect_timeline(v, plan);
        const std::vector<std::uint8_t> headers = video_extradata(root / "out.mp4");
        const h264::stream_parameters stream = h264::read_stream_parameters(headers.data(), headers.size());
        EXPECT_EQ(stream.pps.entropy_coding_mode_flag, s.cabac == 1);
        if (s.keyint > 0) {
            EXPECT_LT(1 << stream.sps.log2_max_frame_num(), 24 * s.seconds) << "frame_num never wraps";
        }
        // Seeking to an image's start shows that image with its first packet.
        for (std::size_t k = 0; k < s.images.size(); ++k) {
            EXPECT_EQ(frame_hash_after_seek(root / "out.mp4", static_cast<std::int64_t>(k) * 24 * s.seconds),
                      hash_of(v.distinct_frames.at(k).get()));
        }
    }
}

TEST(Render, SoundTrackIsTheStartOfTheMusic) {
    struct music_case {
        const char* name;
        samples::audio_settings music;
        int rate, channels;
    };
    const music_case cases[] = {
        {"stereo 44.1 kHz, longer than the video", {30, 44100, 2}, 44100, 2},
        {"mono 22.05 kHz", {6, 22050, 1}, 22050, 1},
        {"48 kHz VBR without Xing header", {6, 48000, 2, "mp3", "libmp3lame", false, false, true}, 48000, 2},
        {"cover picture before the sound", {6, 44100, 2, "mp3", "libmp3lame", true}, 44100, 2},
        {"six channels (WAV named .mp3)", {6, 48000, 6, "wav", "pcm_s16le"}, 48000, 2},
        {"ends after 2.5 of 4 seconds", {2.5, 44100, 2}, 44100, 2},
    };
    for (const music_case& c : cases) {
        SCOPED_TRACE(c.name);
        scratch_folder root;
        const slideshow_plan plan = flat_plan(root, {{32, 32}, {32, 32}}, 2, c.music);
        render_slideshow(plan, root / "out.mp4");
        const decoded_video v = decode_video(root / "out.mp4");
        expect_timeline(v, plan);
        EXPECT_EQ(v.audio_rate, c.rate);
        EXPECT_EQ(v.audio_channels, c.channels);
        ASSERT_GE(v.audio_peak_per_second.size(), 4u);
        EXPECT_GT(v.audio_peak_per_second[0], 0.05f);
        EXPECT_GT(v.audio_peak_per_second[1], 0.05f);
        // Music that ends early continues as silence, not as a loop.
        if (c.music.seconds < 4) {
            EXPECT_LT(v.audio_peak_per_second[3], 0.001f);
        } else {
            EXPECT_GT(v.audio_peak_per_second[3], 0.05f);
        }
    }
}

// Stopped at each stage of a video (photo checks, key pictures, the sound,
// writing every frame), rendering ends within a moment (a key picture being
// encoded is finished first), with work_stopped, and leaves no file.
TEST(Render, StopsWithinAMomentAtEachStage) {
    struct stage_case {
        const char* stage;
        double video_timing::*part;
        std::function<slideshow_plan(const scratch_folder&)> plan;
        // When the stop comes: this long after the start, or else at the
        // first progress report of at least this many frames done.
        int after_ms = 0;
        std::int64_t at_frames = 0;
        render_mode mode = render_mode::repeat_by_skipping;
        fit_box box = {};
    };
    const auto copies = [](const scratch_folder& root, const std::string& first, int count) {
        std::vector<std::string> photos{first};
        for (int i = 1; i < count; ++i) {
            photos.push_back(root / ("copy" + std::to_string(i) + ".jpg"));
            std::filesystem::copy_file(first, photos.back());
        }
        return photos;
    };
    const stage_case cases[] = {
        // Progressive photos of 20 scans, each over the whole picture: the
        // checks take seconds.
        {"photo checks", &video_timing::photo_checks,
         [&](const scratch_folder& root) {
             samples::jpeg_settings slow{90, true};
             slow.one_coefficient_per_scan = true;
             slow.scan_limit = 20;
             samples::write_jpeg(root / "slow.jpg", samples::flat_picture(8000, 6000, 90, 120, 200), slow);
             samples::write_music(root / "song.mp3", {2, 22050, 1});
             return plan_of(copies(root, root / "slow.jpg", 7), 2, root / "song.mp3");
         },
         300},
        // Small photos, quick to check, on Full HD frames, slower to encode:
        // when the writing begins, most key pictures are still to come.
        {"key pictures",
         &video_timing::key_pictures,
         [](const scratch_folder& root) {
             std::vector<std::string> photos;
             for (int i = 0; i < 13; ++i) {
                 photos.push_back(root / ("p" + std::to_string(i) + ".jpg"));
                 samples::write_jpeg(photos.back(),
                                     samples::photo_like_picture(320, 240, static_cast<std::uint32_t>(i)));
             }
             samples::write_music(root / "song.mp3", {2, 22050, 1});
             return plan_of(photos, 2, root / "song.mp3");
         },
         0,
         0,
         render_mode::repeat_by_skipping,
         {3840, 2160}},
        // Tiny photos over the longest sound track: the writing soon waits
        // for the sound.
        {"sound", &video_timing::sound,
         [&](const scratch_folder& root) {
             samples::write_jpeg(root / "tiny.jpg", samples::flat_picture(16, 16, 200, 40, 40));
             samples::write_music(root / "song.mp3", {60, 48000, 2});
             return plan_of(copies(root, root / "tiny.jpg", 13), 4, root / "song.mp3");
         }},
        // Every frame through the encoder.
        {"writing", &video_timing::total,
         [](const scratch_folder& root) {
             samples::write_jpeg(root / "p.jpg", samples::photo_like_picture(1920, 1080, 1));
             samples::write_music(root / "song.mp3", {2, 22050, 1});
             return plan_of({root / "p.jpg"}, 4, root / "song.mp3");
         },
         0, 12, render_mode::every_frame},
    };
    for (const stage_case& c : cases) {
        SCOPED_TRACE(c.stage);
        scratch_folder root;
        const slideshow_plan plan = c.plan(root);
        stop_flag stop;
        video_timing timing;
        render_setup setup;
        setup.stop = &stop;
        setup.timing = &timing;
        setup.mode = c.mode;
        std::chrono::steady_clock::time_point asked;
        const auto ask = [&] {
            if (stop.requested()) return;
            asked = std::chrono::steady_clock::now();
            stop.request();
        };
        if (c.after_ms == 0)
            setup.progress = [&](std::int64_t done, std::int64_t) {
                if (done >= c.at_frames) ask();
            };
        std::thread canceller([&] {
            if (c.after_ms == 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(c.after_ms));
            ask();
        });
        EXPECT_THROW(render_slideshow(plan, root / "out.mp4", {c.box}, setup), work_stopped);
        const auto ended = std::chrono::steady_clock::now();
        canceller.join();
        // A moment: a second; under ThreadSanitizer, which runs the
        // library's own code several times slower, three.
#ifdef __SANITIZE_THREAD__
        constexpr double moment = 3.0;
#else
        constexpr double moment = 1.0;
#endif
        EXPECT_LT(std::chrono::duration<double>(ended - asked).count(), moment);
        EXPECT_GT(timing.*c.part, 0) << "the stop came before the stage";
        // Neither the video nor its temporary file.
        for (const std::string& name : folder_entries(root.path))
            EXPECT_EQ(name.find("out"), std::string::npos) << name;
    }
}
