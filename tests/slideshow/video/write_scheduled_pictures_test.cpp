// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "media_check.hpp"
#include "openh264_decode.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/render_setup.hpp"
#include "slideshow/video/picture_schedule.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace samples = tarnquill::samples;

namespace {

constexpr int width = 256, height = 144;

// Seven different photos shown 2 s each (48 frames), and a song longer
// than the video.
struct crossfade_fixture {
    scratch_folder root;
    slideshow_plan plan;
    crossfade_fixture() {
        std::vector<std::string> photos;
        for (int i = 0; i < 7; ++i) {
            photos.push_back(root / ("p" + std::to_string(i) + ".jpg"));
            samples::write_jpeg(photos.back(),
                                samples::photo_like_picture(width, height, static_cast<std::uint32_t>(40 + i)));
        }
        samples::write_music(root / "song.mp3", {20});
        plan = plan_of(photos, 2, root / "song.mp3");
    }
    decoded_video render(const std::string& name, photo_transition transition, batch_stores* stores = nullptr) {
        render_setup setup;
        setup.stores = stores;
        return render(name, transition, setup);
    }
    decoded_video render(const std::string& name, photo_transition transition, const render_setup& setup) {
        render_slideshow(plan, root / name, {{}, frame_background::black, transition}, setup);
        return decode_video(root / name);
    }
};

// Frame `index` as I420 bytes (from the runs of equal frames).
std::vector<std::uint8_t> frame_bytes(const decoded_video& v, std::int64_t index) {
    std::int64_t start = 0;
    std::size_t run = 0;
    while (start + v.run_lengths[run] <= index) start += v.run_lengths[run++];
    const AVFrame* f = v.distinct_frames[run].get();
    std::vector<std::uint8_t> bytes;
    for (int plane = 0; plane < 3; ++plane) {
        const int w = plane ? (f->width + 1) / 2 : f->width, h = plane ? (f->height + 1) / 2 : f->height;
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* row = f->data[plane] + static_cast<std::ptrdiff_t>(y) * f->linesize[plane];
            bytes.insert(bytes.end(), row, row + w);
        }
    }
    return bytes;
}

// The mixed frames of a video's schedule: each with the frames it mixes
// (the references shown last before it and first after it) and the later
// one's weight in 128ths.
struct mixed_frame {
    std::int64_t frame, before, after;
    int weight;
};
std::vector<mixed_frame> mixed_frames(const picture_schedule& schedule) {
    std::vector<std::int64_t> references;  // shown at, in coding order
    std::vector<mixed_frame> mixed;
    for (const scheduled_picture& p : schedule.pictures) {
        if (p.kind != scheduled_picture::mixed) {
            references.push_back(p.shown);
            continue;
        }
        mixed.push_back({p.shown, references.at(references.size() - 2), references.back(), p.weight});
    }
    return mixed;
}

// Each mixed frame of `video` is exactly the weighted mean of the frames
// around it, as H.264's weighted prediction defines it.
void expect_weighted_means(const decoded_video& video, const std::vector<mixed_frame>& mixed) {
    for (const mixed_frame& m : mixed) {
        SCOPED_TRACE(m.frame);
        EXPECT_EQ(video.frame_types[static_cast<std::size_t>(m.frame)], 'B');
        const std::vector<std::uint8_t> a = frame_bytes(video, m.before), b = frame_bytes(video, m.after),
                                        shown = frame_bytes(video, m.frame);
        for (std::size_t i = 0; i < shown.size(); ++i)
            ASSERT_EQ(shown[i], (a[i] * (128 - m.weight) + b[i] * m.weight + 64) >> 7) << "sample " << i;
    }
}

}  // namespace

// With Crossfade the video keeps its frames and length; every frame away
// from a change of photo is the Cuts video's, pixel for pixel; each frame of
// a dissolve or fade is exactly the weighted mean of the two frames around
// it, as H.264's weighted prediction defines it; the first and last frames
// are black. The stream stays at the level and profile of its frame size,
// decoded strictly.
TEST(Crossfade, DissolvesAreWeightedMeansAndTheRestIsTheCutsVideo) {
    crossfade_fixture f;
    const decoded_video cuts = f.render("cuts.mp4", photo_transition::cut);
    const decoded_video faded = f.render("faded.mp4", photo_transition::crossfade);
    EXPECT_TRUE(faded.decoder_messages.empty()) << faded.decoder_messages.front();
    ASSERT_EQ(faded.frame_hashes.size(), cuts.frame_hashes.size());
    EXPECT_EQ(faded.frame_hashes.size(), 7u * 48);
    EXPECT_EQ(faded.audio_samples, cuts.audio_samples);
    EXPECT_EQ(std::count(cuts.frame_types.begin(), cuts.frame_types.end(), 'B'), 0);

    const std::vector<mixed_frame> mixed =
        mixed_frames(schedule_pictures(7, 48, transition_plan_for(photo_transition::crossfade)));
    ASSERT_EQ(mixed.size(), 11 + 6 * 12 + 11u);
    std::vector<bool> dissolved(faded.frame_hashes.size(), false);
    for (const mixed_frame& m : mixed) dissolved[static_cast<std::size_t>(m.frame)] = true;
    dissolved.front() = dissolved.back() = true;
    for (std::size_t i = 0; i < dissolved.size(); ++i) {
        if (dissolved[i]) continue;
        EXPECT_EQ(faded.frame_hashes[i], cuts.frame_hashes[i]) << "frame " << i;
    }

    const std::vector<std::uint8_t> first = frame_bytes(faded, 0), end = frame_bytes(faded, 7 * 48 - 1);
    const std::size_t luma = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], i < luma ? 16 : 128) << i;
        ASSERT_EQ(end[i], i < luma ? 16 : 128) << i;
    }
    expect_weighted_means(faded, mixed);
    EXPECT_EQ(video_extradata(f.root / "faded.mp4")[3], video_extradata(f.root / "cuts.mp4")[3]);  // level_idc
    EXPECT_EQ(video_extradata(f.root / "faded.mp4")[1], video_extradata(f.root / "cuts.mp4")[1]);  // profile
}

// A decoder that shares no code with FFmpeg decodes every frame without an
// error: the key pictures and their repeats identical, the dissolves'
// frames within the rounding its B pictures are known for (on libx264's
// own B-frame streams too).
TEST(Crossfade, OpenH264DecodesEveryFrame) {
    crossfade_fixture f;
    const decoded_video faded = f.render("faded.mp4", photo_transition::crossfade);
    const openh264_video other = decode_with_openh264(f.root / "faded.mp4");
    EXPECT_TRUE(other.errors.empty()) << other.errors.front();
    ASSERT_EQ(other.frames.size(), faded.frame_hashes.size());
    double worst_b = 0;
    for (std::size_t i = 0; i < other.frames.size(); ++i) {
        const std::vector<std::uint8_t> ours = frame_bytes(faded, static_cast<std::int64_t>(i));
        ASSERT_EQ(other.frames[i].size(), ours.size());
        if (faded.frame_types[i] != 'B') {
            EXPECT_EQ(other.frames[i], ours) << "frame " << i << " (" << faded.frame_types[i] << ")";
            continue;
        }
        double difference = 0;
        for (std::size_t s = 0; s < ours.size(); ++s) difference += std::abs(int{other.frames[i][s]} - int{ours[s]});
        worst_b = std::max(worst_b, difference / static_cast<double>(ours.size()));
    }
    EXPECT_LT(worst_b, 0.5);
    RecordProperty("openh264_b_frame_mean_difference", std::to_string(worst_b));
}

// The music fades out over the last second and a half to silence: up to the
// junction with the faded tail it is the Cuts video's sound sample for
// sample, across it no jump (only the two encodings' own differences,
// far below the music), then it falls, and ends silent.
TEST(Crossfade, MusicFadesOutWithoutAJump) {
    crossfade_fixture f;
    const decoded_video cuts = f.render("cuts.mp4", photo_transition::cut);
    const decoded_video faded = f.render("faded.mp4", photo_transition::crossfade);
    const std::vector<float>&a = cuts.audio_first_channel, &b = faded.audio_first_channel;
    ASSERT_EQ(a.size(), b.size());
    const auto rate = static_cast<std::int64_t>(faded.audio_rate);
    const sound_fade fade = fade_for(14 * rate, static_cast<int>(rate), 1024,
                                     transition_plan_for(photo_transition::crossfade).music_fade_seconds);
    for (std::int64_t i = 0; i < fade.junction; ++i)
        ASSERT_EQ(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i)]) << i;
    float loudest = 0, apart = 0;
    for (std::int64_t i = fade.junction; i < fade.fade; ++i) {
        loudest = std::max(loudest, std::fabs(a[static_cast<std::size_t>(i)]));
        apart = std::max(apart, std::fabs(a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)]));
    }
    EXPECT_LT(apart, loudest / 100) << "the junction is heard";
    // Each tenth of a second of the fade is quieter than the one before,
    // and the last is silent.
    double previous = 1e9;
    for (std::int64_t at = fade.fade; at + rate / 10 <= static_cast<std::int64_t>(b.size()); at += rate / 10) {
        double energy = 0, cut_energy = 0;
        for (std::int64_t i = at; i < at + rate / 10; ++i) {
            energy += double{b[static_cast<std::size_t>(i)]} * b[static_cast<std::size_t>(i)];
            cut_energy += double{a[static_cast<std::size_t>(i)]} * a[static_cast<std::size_t>(i)];
        }
        EXPECT_LE(energy / (cut_energy + 1e-12), previous + 1e-3) << at;
        previous = energy / (cut_energy + 1e-12);
    }
    EXPECT_LT(previous, 1e-3);
    float tail = 0;
    for (std::size_t i = b.size() - static_cast<std::size_t>(rate / 100); i < b.size(); ++i)
        tail = std::max(tail, std::fabs(b[i]));
    EXPECT_LT(tail, 1e-3f);
}

// A photo shown again in a later video of the batch, with Crossfade as
// with Cuts, is not encoded again; nor is the black of the fades.
TEST(Crossfade, RepeatedPhotosAreNotEncodedAgain) {
    crossfade_fixture f;
    batch_stores stores(f.root.path);
    f.render("first.mp4", photo_transition::crossfade, &stores);
    const std::size_t reused = stores.pictures.reused();
    const decoded_video second = f.render("second.mp4", photo_transition::crossfade, &stores);
    EXPECT_EQ(stores.pictures.reused() - reused, 8u);  // seven photos and the black
    EXPECT_TRUE(second.decoder_messages.empty());
}

// A dissolve of a second is one change to the transition's table: every
// plan the programs draw (7 to 13 photos of 2 to 4 s) still renders, decodes
// strictly and dissolves exactly.
TEST(Crossfade, DissolvesOfASecondRenderEveryPlanTheProgramsDraw) {
    scratch_folder root;
    std::vector<std::string> photos;
    for (int i = 0; i < 13; ++i) {
        photos.push_back(root / ("p" + std::to_string(i) + ".jpg"));
        samples::write_jpeg(photos.back(), samples::flat_picture(32, 32, 20 * i, 255 - 20 * i, 128));
    }
    samples::write_music(root / "song.mp3", {2});
    transition_plan one_second = transition_plan_for(photo_transition::crossfade);
    one_second.dissolve_frames = 24;
    render_setup setup;
    setup.transition = one_second;
    for (const std::size_t count : {7u, 13u}) {
        for (const int seconds : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << count << " photos of " << seconds << " s");
            const std::vector<std::string> shown(photos.begin(), photos.begin() + static_cast<std::ptrdiff_t>(count));
            render_slideshow(plan_of(shown, seconds, root / "song.mp3"), root / "out.mp4",
                             {{}, frame_background::black, photo_transition::crossfade}, setup);
            const decoded_video v = decode_video(root / "out.mp4");
            EXPECT_TRUE(v.decoder_messages.empty()) << v.decoder_messages.front();
            ASSERT_EQ(v.frame_hashes.size(), count * 24 * static_cast<std::size_t>(seconds));
            const std::vector<mixed_frame> mixed = mixed_frames(schedule_pictures(count, 24 * seconds, one_second));
            EXPECT_EQ(mixed.size(), 11 + (count - 1) * 24 + 11);
            expect_weighted_means(v, mixed);
        }
    }
}
