// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/syscall.h>

#include <chrono>
#include <filesystem>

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
