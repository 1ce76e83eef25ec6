// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/syscall.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/pictures/key_picture_store.hpp"
#include "slideshow/render_setup.hpp"
#include "slideshow/slideshow.hpp"
#include "slideshow/sound/music_check.hpp"
#include "slideshow/sound/sound_store.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;

namespace {

// Three small photos and a song of 8 s; plans of 4 s (2 x 2 s) and 6 s (3 x 2 s).
struct song_and_photos {
    scratch_folder root;
    std::string song = root / "song.mp3";
    song_and_photos() {
        for (int i = 0; i < 3; ++i)
            samples::write_jpeg(root / ("p" + std::to_string(i) + ".jpg"),
                                samples::photo_like_picture(64, 48, static_cast<std::uint32_t>(i)));
        samples::write_music(song, {8, 44100, 2});
    }
    slideshow_plan plan(int images) const {
        std::vector<std::string> photos;
        for (int i = 0; i < images; ++i) photos.push_back(root / ("p" + std::to_string(i) + ".jpg"));
        return plan_of(photos, 2, song);
    }
    std::vector<float> sound(int images, batch_stores* stores, const std::string& name) const {
        render_setup setup;
        setup.stores = stores;
        render_slideshow(plan(images), root / name, {}, setup);
        const decoded_video v = decode_video(root / name);
        EXPECT_TRUE(v.decoder_messages.empty());
        EXPECT_NEAR(v.audio_seconds, v.video_seconds, 1024.0 / v.audio_rate) << name;
        return v.audio_first_channel;
    }
};

bool same_start(const std::vector<float>& longer, const std::vector<float>& shorter) {
    return longer.size() >= shorter.size() && std::equal(shorter.begin(), shorter.end(), longer.begin());
}

}  // namespace

// A batch encodes each music file once, as far as its longest video so far,
// and continues when a longer one needs more. Every video's sound is what it
// would be alone, so a shorter one's is the start of a longer one's; a
// music file changed since is encoded again.
TEST(SoundEncoding, EachMusicFileIsEncodedOncePerBatch) {
    song_and_photos f;
    const std::vector<float> short_alone = f.sound(2, nullptr, "short-alone.mp4");
    const std::vector<float> long_alone = f.sound(3, nullptr, "long-alone.mp4");
    ASSERT_GT(long_alone.size(), short_alone.size() + 44100);
    EXPECT_TRUE(same_start(long_alone, short_alone));

    for (const bool longer_first : {true, false}) {
        SCOPED_TRACE(longer_first ? "the longer video first" : "the shorter video first");
        batch_stores stores(f.root.path);
        const std::vector<float> first = f.sound(longer_first ? 3 : 2, &stores, "first.mp4");
        const std::vector<float> second = f.sound(longer_first ? 2 : 3, &stores, "second.mp4");
        EXPECT_EQ(stores.sounds.reused(), 1u);
        EXPECT_EQ(longer_first ? first : second, long_alone);
        EXPECT_EQ(longer_first ? second : first, short_alone);
    }

    batch_stores stores(f.root.path);
    f.sound(2, &stores, "before.mp4");
    samples::write_music(f.song, {8, 22050, 1});  // another song under the same name
    const std::vector<float> changed = f.sound(2, &stores, "after.mp4");
    EXPECT_EQ(stores.sounds.reused(), 0u);
    EXPECT_EQ(changed, f.sound(2, nullptr, "after-alone.mp4"));
}

// Songs joined end to end (a podcast, a radio rip) can change their channels
// or rate partway: each part plays as it sounds, at its own pitch, for its
// own length, with cuts and with a fade.
TEST(SoundEncoding, MusicThatChangesChannelsOrRatePartwayPlaysAsItIs) {
    struct part {
        int rate, channels;
    };
    struct joined_case {
        const char* name;
        part first, second;
    };
    const joined_case cases[] = {
        {"stereo, then mono", {44100, 2}, {44100, 1}},
        {"mono, then stereo", {44100, 1}, {44100, 2}},
        {"44.1 kHz, then 48 kHz", {44100, 2}, {48000, 2}},
        {"48 kHz mono, then 22.05 kHz stereo", {48000, 1}, {22050, 2}},
    };
    // The pitch of `samples` from `from` to `to` seconds, by zero crossings.
    const auto pitch = [](const std::vector<float>& samples, int rate, double from, double to) {
        int crossings = 0;
        const auto end = static_cast<std::size_t>(to * rate);
        for (auto i = static_cast<std::size_t>(from * rate) + 1; i < end && i < samples.size(); ++i)
            crossings += (samples[i - 1] < 0) != (samples[i] < 0);
        return crossings / 2.0 / (to - from);
    };
    // Two seconds of 440 Hz.
    const auto tone = [](int rate, int channels) {
        samples::audio_settings music{2, rate, channels};
        music.tone_hertz = 440;
        return music;
    };
    for (const joined_case& c : cases) {
        for (const photo_transition transition : {photo_transition::cut, photo_transition::crossfade}) {
            SCOPED_TRACE(std::string(c.name) + (transition == photo_transition::cut ? ", cuts" : ", crossfade"));
            song_and_photos f;
            const std::string first = f.root / "first.mp3", second = f.root / "second.mp3";
            samples::write_music(first, tone(c.first.rate, c.first.channels));
            samples::write_music(second, tone(c.second.rate, c.second.channels));
            std::ofstream joined(f.song, std::ios::binary | std::ios::trunc);
            joined << std::ifstream(first, std::ios::binary).rdbuf() << std::ifstream(second, std::ios::binary).rdbuf();
            joined.close();
            render_setup setup;
            render_slideshow(f.plan(3), f.root / "out.mp4", {{}, {}, transition}, setup);
            const decoded_video v = decode_video(f.root / "out.mp4");
            EXPECT_EQ(v.decoder_messages, std::vector<std::string>{});
            EXPECT_EQ(v.audio_rate, c.first.rate);
            EXPECT_EQ(v.audio_channels, c.first.channels);
            EXPECT_NEAR(pitch(v.audio_first_channel, v.audio_rate, 0.5, 1.5), 440, 3);
            EXPECT_NEAR(pitch(v.audio_first_channel, v.audio_rate, 2.5, 3.5), 440, 3);
            // Two seconds of each (and the encoders' padding): then silence.
            ASSERT_GE(v.audio_peak_per_second.size(), 6u);
            EXPECT_GT(v.audio_peak_per_second[3], 0.3f);
            const auto quiet_from = static_cast<std::size_t>(4.2 * v.audio_rate);
            EXPECT_LT(*std::max_element(v.audio_first_channel.begin() + static_cast<std::ptrdiff_t>(quiet_from),
                                        v.audio_first_channel.begin() + 5 * v.audio_rate),
                      0.001f);
        }
    }
}

// Once a music file's encoding has failed (here its reads fail, in a child
// process), the video fails at once naming it, and so does a later video
// that is handed the same encoding: no waiting in a loop for packets that
// will never come.
TEST(SoundEncoding, ABrokenEncodingFailsAtOnce) {
    song_and_photos f;
    const int status = in_child([&] {
        video_context video;
        std::shared_ptr<sound_encoding> encoding = open_music(f.song, video, nullptr);
        if (!make_calls_fail({{SYS_pread64, EIO}})) return 3;
        for (int video_number = 0; video_number < 2; ++video_number) {
            sound_track track(encoding, 8, nullptr);  // more than the first reads hold
            track.start();
            const auto started = std::chrono::steady_clock::now();
            try {
                track.take_until(INT64_MAX, [](AVPacket*) {});
                return 1;
            } catch (const std::runtime_error& e) {
                if (std::string(e.what()).find(f.song) == std::string::npos) return 2;
            }
            if (std::chrono::steady_clock::now() - started > std::chrono::seconds(2)) return 4;
        }
        return encoding->broken() ? 0 : 5;
    });
    EXPECT_EQ(status, 0) << "1: no failure, 2: another failure, 3: no filter, 4: slow, 5: not broken";
}
