// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "media_check.hpp"
#include "messages/video_messages.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/pictures/h264_headers.hpp"
#include "slideshow/pictures/h264_levels.hpp"
#include "slideshow/pictures/skip_pictures.hpp"
#include "slideshow/pictures/encoder_settings.hpp"
#include "slideshow/render_setup.hpp"
#include "slideshow/slideshow.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace samples = tarnquill::samples;

namespace {

struct colour {
    std::uint8_t r, g, b;
};
// Neighbouring images get different colours, so a change of image shows up as a new picture in the
// decoded video. The colours repeat after five images.
constexpr colour palette[] = {{220, 30, 30}, {30, 200, 40}, {40, 60, 220}, {230, 210, 40}, {200, 60, 200}};

struct image_size {
    int width, height;
};

// A plan over flat-coloured images of the given sizes (colours from the palette).
slideshow_plan flat_plan(const scratch_folder& root, const std::vector<image_size>& sizes, int seconds,
                         const samples::audio_settings& music = {6}) {
    std::vector<std::string> images;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const colour c = palette[i % std::size(palette)];
        images.push_back(root / ("image" + std::to_string(i) + ".jpg"));
        samples::write_jpeg(images.back(), samples::flat_picture(sizes[i].width, sizes[i].height, c.r, c.g, c.b), {95});
    }
    // The music is written to the path the plan holds, after the plan is made. All files live in
    // `root`, so the folder has to outlive any rendering of the plan.
    slideshow_plan plan = plan_of(images, seconds, root / "music.mp3");
    samples::write_music(plan.selected_audio, music);
    return plan;
}

// The decoded frame shown first for image k.
const AVFrame* first_frame_of_image(const decoded_video& v, const slideshow_plan& plan, std::size_t k) {
    // `start` is the index of the frame a run begins with; the loop step adds the length of the
    // run just passed and then moves on. With 2 s per image and runs of 48, 48 and 48 frames,
    // image 1 is looked for at frame 48 and found as run 1. Shorter runs inside an image do no
    // harm, as long as one begins exactly where the image does.
    std::int64_t start = 0;
    for (std::size_t run = 0; run < v.run_lengths.size(); start += v.run_lengths[run++])
        if (start == static_cast<std::int64_t>(k) * 24 * plan.random_time) return v.distinct_frames[run].get();
    // The failure is recorded without ending the test, and the first picture stands in so that
    // callers have a frame to read. at() throws if nothing was decoded at all.
    ADD_FAILURE() << "no new picture where image " << k << " starts";
    return v.distinct_frames.at(0).get();
}

// Frame count, keyframes, timestamps and the sound track's length; with
// `identical_repeats`, every frame of an image equals its first frame.
void expect_timeline(const decoded_video& v, const slideshow_plan& plan, bool identical_repeats = true) {
    const std::int64_t per_image = 24 * plan.random_time;
    const std::int64_t total = per_image * plan.random_images;
    // The message after << is evaluated only when the expectation fails, so front() isn't called
    // on an empty list.
    EXPECT_TRUE(v.decoder_messages.empty()) << v.decoder_messages.front();
    // This guards the sizes used below, but an ASSERT leaves just this helper: the calling test
    // carries on after it.
    ASSERT_EQ(static_cast<std::int64_t>(v.frame_hashes.size()), total);
    if (identical_repeats) {
        EXPECT_EQ(v.run_lengths, std::vector<std::int64_t>(static_cast<std::size_t>(plan.random_images), per_image));
    }
    ASSERT_EQ(static_cast<std::int64_t>(v.packet_pts.size()), total);
    for (std::int64_t i = 0; i < total; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Timestamps count frames from 0. Decoding and display times are equal, so no picture is
        // reordered, and key pictures sit at image starts alone: frames 0, 48 and 96 for three
        // images of 2 s.
        EXPECT_EQ(v.packet_pts[at], i);
        EXPECT_EQ(v.packet_dts[at], i);
        EXPECT_EQ(v.packet_key[at], i % per_image == 0) << "frame " << i;
    }
    EXPECT_DOUBLE_EQ(v.video_seconds, plan.total_video_time);
    // AAC codes sound in frames of 1024 samples, so the track may miss the exact length by up to
    // one frame, about 0.023 s at 44.1 kHz.
    EXPECT_NEAR(v.audio_seconds, plan.total_video_time, 1024.0 / v.audio_rate);
    EXPECT_EQ(v.video_codec, "h264");
    EXPECT_EQ(v.audio_codec, "aac");
    EXPECT_TRUE(v.index_before_data);
}

}  // namespace

// A plan whose fields disagree would give sound and picture of different
// lengths: it is refused, naming the video, and nothing is written.
TEST(Render, PlansWhoseFieldsDisagreeAreRefused) {
    scratch_folder root;
    const slideshow_plan good = flat_plan(root, {{32, 32}, {32, 32}}, 2);
    struct wrong_plan {
        const char* reason;
        std::function<void(slideshow_plan&)> spoil;
    };
    // The good plan has 2 images x 2 s = 4 s. A count of 3 or a time of 0 also makes the total
    // wrong, so the expected texts fix an order too: the count and the empty show are reported
    // ahead of the length.
    const wrong_plan cases[] = {
        {"it counts 3 images and lists 2", [](slideshow_plan& p) { p.random_images = 3; }},
        {"it lasts 5 s, not 2 images x 2 s", [](slideshow_plan& p) { p.total_video_time = 5; }},
        {"it shows no images", [](slideshow_plan& p) { p.random_time = 0; }},
    };
    for (const wrong_plan& c : cases) {
        // Spoiling a fresh copy keeps one case's wrong field out of the next.
        slideshow_plan plan = good;
        c.spoil(plan);
        try {
            render_slideshow(plan, root / "out.mp4");
            // Reached only if rendering didn't throw.
            ADD_FAILURE() << c.reason;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "cannot render '" + (root / "out.mp4") + "': " + c.reason);
        }
        EXPECT_FALSE(std::filesystem::exists(root / "out.mp4"));
    }
}

// Both ways of writing repeats, and both entropy coders, give the same video.
TEST(Render, TimelineColoursAndBandsInEveryMode) {
    struct variant {
        render_mode mode;
        int cabac;
    };
    for (const variant& variant : {variant{render_mode::repeat_by_skipping, 1}, variant{render_mode::repeat_by_skipping, 0},
                                   variant{render_mode::every_frame, 1}}) {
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
        // The width comes from the second image and the height from the third; no single image is
        // 96x80.
        EXPECT_EQ(v.width, 96);
        EXPECT_EQ(v.height, 80);
        // These are FFmpeg's names for the BT.601 matrix and limited range, in which black has a
        // luma of 16, not 0.
        EXPECT_EQ(v.colorspace, AVCOL_SPC_SMPTE170M);
        EXPECT_EQ(v.color_range, AVCOL_RANGE_MPEG);
        const yuv black = expected_yuv(0, 0, 0);
        for (std::size_t k = 0; k < 3; ++k) {
            const AVFrame* f = first_frame_of_image(v, plan, k);
            // Images take their palette colours in order, so image k has colour k. The pixel at
            // 48, 40 is the middle of the frame and lies inside all three images.
            const colour c = palette[k];
            EXPECT_TRUE(close_to(pixel_at(f, 48, 40), expected_yuv(c.r, c.g, c.b), 4)) << "image " << k;
        }
        // 64x48 centred in 96x80: 16 columns and 16 rows of black around it.
        const AVFrame* first = first_frame_of_image(v, plan, 0);
        // Image 0 covers columns 16 to 79 and rows 16 to 63. Each point lies beyond one of its
        // four edges, in the middle of the other direction.
        for (auto [x, y] : {std::pair{2, 40}, {93, 40}, {48, 2}, {48, 77}})
            EXPECT_TRUE(close_to(pixel_at(first, x, y), black, 3)) << x << "," << y;
        // This pixel is four in from the image's top left corner at 16, 16, so a picture shifted
        // or scaled down by more than that would show black here.
        EXPECT_TRUE(close_to(pixel_at(first, 20, 20), expected_yuv(220, 30, 30), 6));
    }
}

// Only the part of a frame around its photo goes through the colour
// conversion. The frame must still be, byte for byte, what converting the
// whole black canvas with the photo on it gives: margins of every width,
// odd sizes, photos reaching one edge or none.
TEST(Render, FramesAreTheWholeCanvasConverted) {
    const struct {
        int photo_width, photo_height, frame_width, frame_height;
    } cases[] = {{640, 480, 640, 640}, {480, 640, 640, 640}, {641, 479, 1001, 1081}, {100, 900, 901, 901},
                 {901, 99, 901, 901},  {1, 1, 301, 301},     {200, 150, 777, 555},   {1920, 1080, 1920, 1080}};
    // A fixed seed gives the same noise in each run. With noise, unlike a flat colour, a photo
    // placed one pixel off changes nearly all the bytes.
    std::mt19937 random(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.photo_width << "x" << c.photo_height << " in " << c.frame_width << "x"
                                        << c.frame_height);
        rgb_image photo;
        photo.width = c.photo_width;
        photo.height = c.photo_height;
        photo.pixels.resize(static_cast<std::size_t>(photo.width) * photo.height * 3);
        for (std::uint8_t& v : photo.pixels) v = static_cast<std::uint8_t>(random());
        const frame_geometry geometry = frame_for({{c.photo_width, c.photo_height}, {c.frame_width, c.frame_height}});
        const frame_ptr frame = compose_frame(geometry, photo);

        // Odd sides are rounded up, because 4:2:0 chroma has one sample for two columns and two
        // rows: 1001x1081 becomes 1002x1082.
        const int width = geometry.even_width, height = geometry.even_height;
        std::vector<std::uint8_t> canvas(static_cast<std::size_t>(width) * height * 3, 0);
        // The photo is centred in the frame's size before rounding up. For 100 columns in 901,
        // left is 801 / 2 = 400; the even width of 902 would give 401 and shift the picture by a
        // column.
        const int left = (c.frame_width - c.photo_width) / 2, top = (c.frame_height - c.photo_height) / 2;
        for (int y = 0; y < photo.height; ++y)
            std::copy_n(&photo.pixels[static_cast<std::size_t>(y) * photo.width * 3], photo.width * 3,
                        &canvas[(static_cast<std::size_t>(top + y) * width + left) * 3]);
        // Source and target have the same size, so this converts colour and reduces chroma without
        // scaling the picture. Filter and rounding flags affect single bytes, so a byte-for-byte
        // match depends on them.
        sws_ptr whole(sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV420P,
                                     SWS_SINC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr));
        // The source is full range (1) and the target limited range (0). Brightness stays at 0,
        // and contrast and saturation are 16.16 fixed point, where 1 << 16 means 1.0.
        sws_setColorspaceDetails(whole.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                                 sws_getCoefficients(SWS_CS_ITU601), 0, 0, 1 << 16, 1 << 16);
        frame_ptr expected = make_frame();
        // Format, width and height have to be set before av_frame_get_buffer, which works out the
        // plane sizes from them.
        expected->format = AV_PIX_FMT_YUV420P;
        expected->width = width;
        expected->height = height;
        ASSERT_GE(av_frame_get_buffer(expected.get(), 0), 0);
        const std::uint8_t* source[1] = {canvas.data()};
        const int stride[1] = {width * 3};
        sws_scale(whole.get(), source, stride, 0, height, expected->data, expected->linesize);

        for (int plane = 0; plane < 3; ++plane) {
            // Both chroma planes are half as wide and half as high as luma. Rows are found through
            // each frame's own linesize, since rows may be padded and the padding isn't part of
            // the picture.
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

TEST(Render, FrameIsTheLargestWidthByTheLargestHeight) {
    struct sizing {
        std::vector<image_size> images;
        int width, height;  // of the video (odd sides gain one black column or row)
        int left, top;      // where the first image sits
    };
    // For 1920x1080 with 1080x1920 the frame is 1920x1920, and the first image starts at row (1920
    // - 1080) / 2 = 420. For 8x8 with 15x9 the offsets are 7 / 2 = 3 and 1 / 2 = 0, and the 15x9
    // frame then grows to 16x10.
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
        // The first distinct picture is the first image, whose place in the frame the case gives.
        const AVFrame* f = v.distinct_frames.at(0).get();
        const yuv red = expected_yuv(220, 30, 30);
        const int black = expected_yuv(0, 0, 0).y;
        const int w = c.images[0].width, h = c.images[0].height;
        // Inner pixels of the image are its colour; a pixel just outside it is black.
        if (w >= 4 && h >= 4) {
            // Tiny images are left out: a 1x1 image shares its single chroma sample with three
            // black pixels, so its colour can't come through. For that case the frame size and the
            // timeline are what is tested.
            EXPECT_TRUE(close_to(pixel_at(f, c.left + w / 2, c.top + h / 2), red, 6));
        }
        if (c.left > 0) {
            // Luma alone is compared outside the image, since a chroma sample at the edge can mix
            // image and black. The smallest offset above 0 is 3, so going two pixels back stays
            // inside the frame.
            EXPECT_NEAR(pixel_at(f, c.left - 2, c.top + h / 2).y, black, 2);
        }
        if (c.top > 0) {
            EXPECT_NEAR(pixel_at(f, c.left + w / 2, c.top - 2).y, black, 2);
        }
        if (c.left + w + 1 < c.width) {
            // One column is skipped after the image. A 15 pixel wide image in 16 columns has no
            // column left to test, as 0 + 15 + 1 is not below 16; the 8 pixel wide one at offset 3
            // is tested at column 12.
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
        const h264_parameters h264 = parse_h264_headers(headers.data(), headers.size());
        // Read back from the file, this shows that the requested entropy coder was really used, so
        // that both kinds of skipped picture get decoded.
        EXPECT_EQ(h264.cabac, s.cabac == 1);
        if (s.keyint > 0) {
            // frame_num is stored modulo 1 << log2_max_frame_num, so it wraps inside an image only
            // if that limit is below the image's 96 frames. A 4 bit field, for instance, has a
            // limit of 16.
            EXPECT_LT(1 << h264.log2_max_frame_num, 24 * s.seconds) << "frame_num never wraps";
        }
        // Seeking to an image's start shows that image with its first packet.
        for (std::size_t k = 0; k < s.images.size(); ++k) {
            // The target is a frame index: image 1 at 2 s per image is frame 48. Distinct picture
            // k is image k here because the timeline check expects one run per image.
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
    // The expected rate is that of the music, and mono stays mono, while six channels come out as
    // two. The video lasts 2 x 2 s = 4 s, so the music is either cut or, in the last case, too
    // short.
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
        // The checks below read up to index 3, the fourth second.
        ASSERT_GE(v.audio_peak_per_second.size(), 4u);
        EXPECT_GT(v.audio_peak_per_second[0], 0.05f);
        EXPECT_GT(v.audio_peak_per_second[1], 0.05f);
        // Music that ends early continues as silence, not as a loop.
        if (c.music.seconds < 4) {
            // Music of 2.5 s still sounds during second 2, so second 3 is the first that has to be
            // silent throughout. A loop would put sound there.
            EXPECT_LT(v.audio_peak_per_second[3], 0.001f);
        } else {
            EXPECT_GT(v.audio_peak_per_second[3], 0.05f);
        }
    }
}

// In an MP4 the packets carry their NAL units behind a length, as the avcC
// record says; a skipped picture framed the same way decodes after the
// file's own key picture and repeats it.
TEST(Render, SkippedPicturesFollowTheStreamsFraming) {
    scratch_folder root;
    const slideshow_plan plan = flat_plan(root, {{48, 32}}, 2, {2});
    render_slideshow(plan, root / "out.mp4");
    AVFormatContext* raw = nullptr;
    ASSERT_EQ(avformat_open_input(&raw, file_url(root / "out.mp4").c_str(), nullptr, nullptr), 0);
    // From here `format` owns the opened file and closes it on any way out of the test; `raw` is
    // only a borrowed pointer to it.
    input_format_ptr format(raw);
    ASSERT_GE(avformat_find_stream_info(raw, nullptr), 0);
    const int video = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // The loop below drops packets of other streams and stops with the first video packet in
    // `key`. Each dropped packet is unreferenced before the next read, as av_read_frame hands over
    // a new reference. If no video packet came, the packet would be blank and the key flag check
    // would fail.
    packet_ptr key = make_packet();
    while (av_read_frame(raw, key.get()) >= 0 && key->stream_index != video) av_packet_unref(key.get());
    ASSERT_TRUE(key->flags & AV_PKT_FLAG_KEY);

    const AVCodecParameters* parameters = raw->streams[video]->codecpar;
    h264_parameters h264 = parse_h264_headers(parameters->extradata, static_cast<std::size_t>(parameters->extradata_size));
    ASSERT_EQ(h264.nal_length_size, 4);
    const std::vector<std::uint8_t> framed = make_skip_picture(h264, 1);
    ASSERT_GT(framed.size(), 5u);
    // The length is big-endian and counts the bytes after itself, hence the size minus the four
    // bytes of the prefix.
    EXPECT_EQ((std::size_t{framed[0]} << 24 | framed[1] << 16 | framed[2] << 8 | framed[3]), framed.size() - 4);
    // A length size of 0 selects Annex B framing, with a start code in place of the length. Both
    // prefixes take four bytes, so the pictures are compared from byte 4 on, and the four-iterator
    // std::equal also compares their lengths.
    h264.nal_length_size = 0;
    const std::vector<std::uint8_t> annex_b = make_skip_picture(h264, 1);
    EXPECT_EQ(std::vector<std::uint8_t>(annex_b.begin(), annex_b.begin() + 4), (std::vector<std::uint8_t>{0, 0, 0, 1}));
    EXPECT_TRUE(std::equal(annex_b.begin() + 4, annex_b.end(), framed.begin() + 4, framed.end()));

    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    codec_context_ptr decoder(avcodec_alloc_context3(codec));
    // The parameters carry the avcC record, from which the decoder learns the parameter sets and
    // the size of the length prefix. It has to have them before it is opened.
    ASSERT_GE(avcodec_parameters_to_context(decoder.get(), parameters), 0);
    // Strict error flags make the decoder report a damaged or odd bitstream, where it might
    // otherwise conceal the error and still give a plausible picture.
    decoder->err_recognition = AV_EF_EXPLODE | AV_EF_CRCCHECK | AV_EF_BITSTREAM | AV_EF_BUFFER | AV_EF_CAREFUL;
    ASSERT_GE(avcodec_open2(decoder.get(), codec, nullptr), 0);
    packet_ptr skip = make_packet();
    // av_new_packet adds the padding that FFmpeg's decoders need behind the data, which the vector
    // doesn't have; so the bytes are copied.
    ASSERT_GE(av_new_packet(skip.get(), static_cast<int>(framed.size())), 0);
    std::copy(framed.begin(), framed.end(), skip->data);
    skip->pts = skip->dts = key->pts + 1;
    install_log_collector();
    // Lines logged up to here are taken and dropped, so the check after the loop concerns the
    // decoding of these packets.
    take_log_lines();
    std::vector<std::uint64_t> hashes;
    frame_ptr frame = make_frame();
    // The null packet at the end drains the decoder, which may hold pictures back until then.
    for (AVPacket* p : {key.get(), skip.get(), static_cast<AVPacket*>(nullptr)}) {
        EXPECT_GE(avcodec_send_packet(decoder.get(), p), 0);
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) hashes.push_back(hash_of(frame.get()));
    }
    EXPECT_EQ(take_log_lines(), std::vector<std::string>{});
    // One picture comes from each packet. Equal hashes then mean that the skipped picture repeats
    // the key picture exactly.
    ASSERT_EQ(hashes.size(), 2u);
    EXPECT_EQ(hashes[0], hashes[1]);
}

namespace {

// An SPS and a PPS in Annex B, baseline profile, written field by field:
// log2_max_frame_num and log2_max_poc_lsb as given (4 to 16 are valid).
std::vector<std::uint8_t> crafted_headers(unsigned frame_num_bits, unsigned poc_bits) {
    // One element per bit. The lambdas below append to it, and `unit` empties it so that the next
    // parameter set starts afresh.
    std::vector<std::uint8_t> bits;
    // Writes the low `n` bits of `v`, highest first; with `n` at 0 it writes nothing.
    auto u = [&](int n, unsigned v) {
        for (int i = n - 1; i >= 0; --i) bits.push_back(static_cast<std::uint8_t>((v >> i) & 1));
    };
    // Unsigned Exp-Golomb code: v + 1 in binary, behind one zero for each bit after its leading 1.
    // For 3 the code is 4, or 100, and length is 2, which gives 00100; 0 becomes a single 1.
    auto ue = [&](unsigned v) {
        const unsigned code = v + 1;
        int length = 0;
        while ((code >> length) > 1) ++length;
        u(length, 0);
        u(length + 1, code);
    };
    // Closes the unit: a stop bit, zeros up to a whole byte, then the bits packed into bytes
    // behind a start code and the header byte.
    auto unit = [&](std::uint8_t header) {
        u(1, 1);  // rbsp_stop_one_bit
        while (bits.size() % 8) bits.push_back(0);
        std::vector<std::uint8_t> out{0, 0, 0, 1, header};
        for (std::size_t i = 0; i < bits.size(); i += 8) {
            std::uint8_t byte = 0;
            for (int b = 0; b < 8; ++b) byte = static_cast<std::uint8_t>(byte << 1 | bits[i + b]);
            // Two zero bytes followed by a byte of 3 or less could be taken for a start code, so a
            // 3 goes in between: 0 0 1 is written as 0 0 3 1. The header byte isn't zero, so the
            // zeros of the unit's own start code don't trigger this.
            if (out.size() >= 2 && out[out.size() - 1] == 0 && out[out.size() - 2] == 0 && byte <= 3) out.push_back(3);
            out.push_back(byte);
        }
        bits.clear();
        return out;
    };
    u(8, 66), u(8, 0), u(8, 30);  // profile, constraints, level
    ue(0);                        // sps id
    // The stream holds the width minus 4, with 12 as the highest valid value: 16 bits are written
    // as 12, and 17 as an invalid 13. A width under 4 would wrap around, as the type is unsigned.
    ue(frame_num_bits - 4);
    ue(0);                        // poc type 0
    ue(poc_bits - 4);
    ue(1), u(1, 0);               // one reference frame, no gaps
    // Sizes are stored minus one, so 3 and 2 mean 4 x 3 macroblocks, or 64x48 pixels.
    ue(3), ue(2), u(1, 1);        // 4 x 3 macroblocks, frames only
    u(1, 0), u(1, 0), u(1, 0);    // direct 8x8, no cropping, no VUI
    std::vector<std::uint8_t> stream = unit(0x67);
    ue(0), ue(0), u(1, 0), u(1, 0), ue(0), ue(0), ue(0), u(1, 0), u(2, 0);  // PPS ids, CAVLC, one slice group
    ue(0), ue(0), ue(0), u(1, 0), u(1, 0), u(1, 0);                        // QP, deblocking, no redundancy
    const std::vector<std::uint8_t> pps = unit(0x68);
    // The SPS goes first because the PPS refers to it by its id, 0.
    stream.insert(stream.end(), pps.begin(), pps.end());
    return stream;
}

}  // namespace

// Parameter sets whose number fields are longer than the standard allows
// are refused with a reason, not used to size a shift.
TEST(Render, HeadersBeyondTheStandardAreRefused) {
    struct header_case {
        unsigned frame_num_bits, poc_bits;
        const char* refused;  // nullptr: accepted
    };
    // Each field is tried at its limit and just past it while the other stays valid, so the reason
    // has to name the right one. Widths of 40 and 36 would exceed a 32 bit int if used as a shift.
    const header_case cases[] = {
        {4, 4, nullptr},
        {16, 16, nullptr},
        {17, 4, "frame number of more than 16 bits"},
        {40, 4, "frame number of more than 16 bits"},
        {4, 17, "picture order count of more than 16 bits"},
        {4, 36, "picture order count of more than 16 bits"},
    };
    for (const header_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame_num_bits << " and " << c.poc_bits << " bits");
        const std::vector<std::uint8_t> headers = crafted_headers(c.frame_num_bits, c.poc_bits);
        if (!c.refused) {
            const h264_parameters p = parse_h264_headers(headers.data(), headers.size());
            EXPECT_EQ(p.log2_max_frame_num, static_cast<int>(c.frame_num_bits));
            EXPECT_EQ(p.log2_max_poc_lsb, static_cast<int>(c.poc_bits));
            EXPECT_EQ(p.level_idc, 30);
            // Picture 1 << 20 lies far beyond what 4 or 16 bits can count, so its numbers have to
            // be reduced to fit their fields. More than four bytes means there is something behind
            // the prefix.
            EXPECT_EQ(make_skip_picture(p, 1 << 20).size() > 4, true);
            continue;
        }
        try {
            parse_h264_headers(headers.data(), headers.size());
            // Being accepted is the failure here; the reason is searched for in the message, so
            // other words may surround it.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.refused), std::string::npos) << e.what();
        }
    }
}

// The level of a frame, worked out in one place, is the level libx264 gives
// the stream: by its number of macroblocks, and by its longest side, which
// level 5.1 limits to 543 macroblocks (a panorama needs level 6 for its
// width alone).
TEST(Render, LevelsAreTheEncodersOwn) {
    struct level_case {
        int width, height, level;
    };
    // Sides are counted in macroblocks of 16 pixels, rounded up: 810x1080 is 51 x 68 = 3468,
    // within the 3600 of level 3.1. The width limit shows at 8688 / 16 = 543, still level 5.1, and
    // 8704 / 16 = 544, which needs level 6 although the frame is one macroblock high.
    const level_case cases[] = {
        {640, 480, 30},    {1920, 1080, 40},  {1080, 1920, 40},  {1440, 1080, 40}, {810, 1080, 31},
        {3840, 2160, 51},  {2880, 2160, 51},  {1620, 2160, 50},  {4032, 3024, 60}, {4032, 4032, 60},
        {8688, 16, 51},    {8704, 16, 60},    {9000, 1000, 60},  {16384, 240, 60}, {320, 16384, 60},
    };
    for (const level_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // The computed level and the one the encoder writes are both held against the table, so
        // neither can drift alone.
        EXPECT_EQ(h264_level(c.width, c.height, frames_per_second), c.level);
        const codec_context_ptr encoder =
            open_key_picture_encoder(c.width, c.height, key_picture_settings_for({}), "out.mp4");
        // The level is read from the headers the encoder has ready once it is open, so no picture
        // has to be encoded.
        const h264_parameters written = parse_h264_headers(encoder->extradata, static_cast<std::size_t>(encoder->extradata_size));
        EXPECT_EQ(written.level_idc, c.level);
    }
    // 8000x8000 is 500 x 500 = 250000 macroblocks, more than level 6.2 allows, so the result is a
    // marker and not a level. No encoder is opened for this size.
    EXPECT_EQ(h264_level(8000, 8000, frames_per_second), beyond_every_h264_level);
    // Levels are held as ten times their number, so 51 reads as 5.1, while the marker gets words
    // of its own.
    EXPECT_EQ(messages::level_name(51), "5.1");
    EXPECT_EQ(messages::level_name(beyond_every_h264_level), "beyond 6.2");
}
