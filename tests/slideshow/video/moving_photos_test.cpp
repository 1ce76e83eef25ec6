// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "media_check.hpp"
#include "openh264_decode.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/h264/levels.hpp"
#include "slideshow/photos/moving_frame.hpp"
#include "slideshow/plan.hpp"
#include "slideshow/render_setup.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace samples = tarnquill::samples;

namespace {

constexpr int width = 256, height = 144, seconds = 2, per_photo = 24 * seconds;

// Four different photos as large as the frame, shown 2 s each, and a song.
struct moving_fixture {
    scratch_folder root;
    slideshow_plan plan;
    std::vector<samples::picture> pictures;
    moving_fixture() {
        std::vector<std::string> photos;
        for (std::uint32_t i = 0; i < 4; ++i) {
            pictures.push_back(samples::photo_like_picture(width, height, 60 + i));
            photos.push_back(root / ("p" + std::to_string(i) + ".jpg"));
            samples::write_jpeg(photos.back(), pictures.back(), {95});
        }
        samples::write_music(root / "song.mp3", {9});
        plan = plan_of(photos, seconds, root / "song.mp3");
    }
    // Pan and zoom, the moves drawn from `seed`; they are kept in `stores`.
    std::string render(const std::string& name, photo_transition transition, batch_stores& stores,
                       int threads = 0) {
        seed_random_generator(31);
        render_setup setup;
        setup.stores = &stores;
        setup.machine.threads = threads;
        render_slideshow(plan, root / name,
                         {{width, height}, frame_background::black, transition, photo_motion::pan_zoom}, setup);
        return root / name;
    }
};

// The luma of frame `index` (I420 bytes of a decoded video, as in
// decode_video's runs of equal frames).
std::vector<double> luma_of(const decoded_video& v, std::int64_t index) {
    std::int64_t start = 0;
    std::size_t run = 0;
    while (start + v.run_lengths[run] <= index) start += v.run_lengths[run++];
    const AVFrame* f = v.distinct_frames[run].get();
    std::vector<double> y;
    for (int row = 0; row < f->height; ++row)
        for (int x = 0; x < f->width; ++x) y.push_back(f->data[0][row * f->linesize[0] + x]);
    return y;
}

// The frame a move shows at move time t, in luma, sampled straight from
// the photo (bilinear, each pixel at its centre): what the frame should be,
// worked out apart from the renderer.
std::vector<double> ideal_luma(const samples::picture& photo, const photo_move& move, double t) {
    const move_window w = window_at(move, t, {0, 0, width, height});
    std::vector<double> y;
    const auto at = [&](int x, int row, int c) {
        x = std::clamp(x, 0, width - 1);
        row = std::clamp(row, 0, height - 1);
        return static_cast<double>(photo.rgb[(static_cast<std::size_t>(row) * width + static_cast<std::size_t>(x)) * 3 +
                                             static_cast<std::size_t>(c)]);
    };
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const double px = w.left + w.scale * (x + 0.5) - 0.5, py = w.top + w.scale * (row + 0.5) - 0.5;
            const int x0 = static_cast<int>(std::floor(px)), y0 = static_cast<int>(std::floor(py));
            const double fx = px - x0, fy = py - y0;
            double rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = (1 - fy) * ((1 - fx) * at(x0, y0, c) + fx * at(x0 + 1, y0, c)) +
                         fy * ((1 - fx) * at(x0, y0 + 1, c) + fx * at(x0 + 1, y0 + 1, c));
            y.push_back(16 + 219 * (0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2]) / 255);
        }
    return y;
}

// Luma PSNR over the frame but a border of 8 pixels.
double psnr(const std::vector<double>& a, const std::vector<double>& b) {
    double error = 0;
    int count = 0;
    for (int row = 8; row < height - 8; ++row)
        for (int x = 8; x < width - 8; ++x) {
            const double d = a[static_cast<std::size_t>(row * width + x)] - b[static_cast<std::size_t>(row * width + x)];
            error += d * d;
            ++count;
        }
    return 10 * std::log10(255.0 * 255.0 * count / std::max(error, 1e-9));
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Every frame of a photo's showing is the move's frame at its own moment:
// close to the frame worked out straight from the photo, and closer to it
// than to the frames three moments before and after (the move goes on every
// frame, never holding a frame and then jumping).
// The stream decodes strictly and keeps its frame's level and profile.
TEST(PanAndZoom, EachFrameIsTheMovesFrameOfItsMoment) {
    moving_fixture f;
    batch_stores stores(f.root.path);
    const decoded_video v = decode_video(f.render("moving.mp4", photo_transition::cut, stores));
    EXPECT_TRUE(v.decoder_messages.empty()) << v.decoder_messages.front();
    ASSERT_EQ(v.frame_hashes.size(), 4u * per_photo);
    for (std::size_t k = 0; k < 4; ++k) {
        const photo_move& move = stores.moves.at(f.plan.selected_images[k]);
        for (std::int64_t t = 0; t < per_photo; ++t) {
            SCOPED_TRACE(testing::Message() << "photo " << k << " frame " << t);
            const std::vector<double> shown = luma_of(v, static_cast<std::int64_t>(k) * per_photo + t);
            const double right = psnr(shown, ideal_luma(f.pictures[k], move, static_cast<double>(t)));
            EXPECT_GT(right, 33.0);
            for (const double off : {-3.0, 3.0})
                if (static_cast<double>(t) + off >= 0) {
                    EXPECT_GT(right, psnr(shown, ideal_luma(f.pictures[k], move, static_cast<double>(t) + off)));
                }
        }
    }
    const std::vector<std::uint8_t> headers = video_extradata(f.root / "moving.mp4");
    EXPECT_EQ(headers[1], 100);  // High profile
    EXPECT_EQ(headers[3], h264_level(width, height, 24));
}

// With Crossfade both photos move through each dissolve, and FFmpeg
// decodes it strictly. OpenH264, which shares no code with it, decodes
// every frame without an error, each reference picture sample for sample
// as FFmpeg does. (Its B pictures are left out: OpenH264 2.3 hands runs of
// them out with each other's times, as it does libx264's own B pictures
// when a picture has several slices.)
TEST(PanAndZoom, WithCrossfadeDecodesStrictlyInBothDecoders) {
    moving_fixture f;
    batch_stores stores(f.root.path);
    const std::string path = f.render("faded.mp4", photo_transition::crossfade, stores);
    const decoded_video v = decode_video(path);
    ASSERT_EQ(v.frame_hashes.size(), 4u * per_photo);
    EXPECT_TRUE(v.decoder_messages.empty()) << v.decoder_messages.front();
    const openh264_video other = decode_with_openh264(path);
    EXPECT_TRUE(other.errors.empty()) << other.errors.front();
    ASSERT_EQ(other.frames.size(), v.frame_hashes.size());
    int references = 0;
    for (std::size_t i = 0; i < other.frames.size(); ++i) {
        if (v.frame_types[i] == 'B') continue;
        ++references;
        const std::vector<double> ours = luma_of(v, static_cast<std::int64_t>(i));
        EXPECT_TRUE(std::equal(ours.begin(), ours.end(), other.frames[i].begin())) << "frame " << i;
    }
    EXPECT_GE(references, 8);  // each photo's key picture and its anchors
    // Through each dissolve both photos go on moving: no frame repeats the
    // one before.
    for (std::int64_t i = 1; i < 4 * per_photo; ++i)
        EXPECT_NE(v.frame_hashes[static_cast<std::size_t>(i)], v.frame_hashes[static_cast<std::size_t>(i - 1)]) << i;
}

// The same seed gives the same bytes, on one core as on all of them; a
// photo shown again in the same batch keeps its move and is not encoded
// again.
TEST(PanAndZoom, TheSameSeedGivesTheSameBytesOnOneCoreToo) {
    moving_fixture f;
    batch_stores stores(f.root.path), one_core_stores(f.root.path);
    const std::string all_cores = f.render("all.mp4", photo_transition::cut, stores);
    const std::string one_core = f.render("one.mp4", photo_transition::cut, one_core_stores, 1);
    EXPECT_EQ(bytes_of(all_cores), bytes_of(one_core));
    const std::size_t reused = stores.pictures.reused();
    const std::string again = f.render("again.mp4", photo_transition::cut, stores);
    EXPECT_EQ(stores.pictures.reused() - reused, 4u);
    EXPECT_EQ(bytes_of(again), bytes_of(all_cores));
}
