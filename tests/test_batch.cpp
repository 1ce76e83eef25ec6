// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "messages/video_messages.hpp"
#include "slideshow/slideshow.hpp"
#include "slideshow/time_left.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;

namespace {

// 13 small photos and one short song: every plan succeeds.
struct batch_folders {
    scratch_folder root;
    std::string images = root / "my photos", audio = root / "música", videos = root / "out/videos";
    batch_folders() {
        fs::create_directories(images);
        fs::create_directories(audio);
        for (int i = 0; i < 13; ++i)
            samples::write_jpeg(images + "/photo " + std::to_string(i) + ".jpg",
                                samples::photo_like_picture(48 + 2 * i, 40, static_cast<std::uint32_t>(i)));
        samples::write_music(audio + "/song.mp3", {3, 22050, 1});
    }
};

struct batch_result {
    std::string out, err, failure;
    std::vector<std::string> lines;  // one per finished video
    int completions = 0;
    batch_summary summary;
};

batch_result run_batch(const batch_folders& f, const std::string& count, batch_hooks hooks = {}) {
    batch_result result;
    hooks.completed = [&](const batch_summary& made) {
        ++result.completions;
        result.summary = made;
    };
    hooks.video_made = [&](const made_video& video) { result.lines.push_back(messages::describe_video(video)); };
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    try {
        create_multiple_videos(f.images, f.audio, count, f.videos, hooks);
    } catch (const std::exception& e) {
        result.failure = e.what();
    }
    result.err = ::testing::internal::GetCapturedStderr();
    result.out = ::testing::internal::GetCapturedStdout();
    return result;
}

}  // namespace

TEST(Batch, WritesTheCountedVideosThenSaysSo) {
    batch_folders f;
    seed_random_generator(3);
    // The time left is known once the first video is done.
    std::vector<bool> estimated(3, false), unestimated(3, false);
    batch_hooks hooks;
    hooks.progress = [&](const batch_progress& p) { (p.seconds_left ? estimated : unestimated)[p.index] = true; };
    const batch_result r = run_batch(f, " +3 ", hooks);
    EXPECT_EQ(estimated, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(unestimated, (std::vector<bool>{true, false, false}));
    ASSERT_EQ(r.summary.videos.size(), 3u);
    for (const made_video& v : r.summary.videos) EXPECT_TRUE(v.plays_on_devices()) << v.name;
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.out, "Videos created.\n");
    EXPECT_EQ(r.completions, 1);
    EXPECT_EQ(folder_entries(f.videos),
              (std::vector<std::string>{"created_video_0.mp4", "created_video_1.mp4", "created_video_2.mp4"}));
    EXPECT_EQ(r.err, "");  // the library leaves printing to the programs
    ASSERT_EQ(r.lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const decoded_video v = decode_video(f.videos + "/created_video_" + std::to_string(i) + ".mp4");
        EXPECT_GE(v.frame_hashes.size(), 14u * 24);
        // The plan line names the video, its music and its photos.
        const std::string& line = r.lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(line.rfind("created_video_" + std::to_string(i) + ".mp4: ", 0), 0u) << line;
        EXPECT_NE(line.find(" s, music song.mp3, images photo "), std::string::npos) << line;
    }
}

// The estimate of the time left counts on reuse: once every photo's key
// picture is made, a video costs only what every video costs.
TEST(Batch, TimeLeftCountsOnKeyPicturesBeingReused) {
    // The first video: 10 s, 8 of them making its 10 key pictures.
    time_left_estimate estimate(11, 10);
    EXPECT_FALSE(estimate.seconds_left());
    estimate.video_done(10, 8, 10, 0);
    // Every photo is made: ten more videos at 2 s each, not at 10 s.
    EXPECT_NEAR(*estimate.seconds_left(), 20, 1e-9);

    // 20 photos, 10 made by the first video: the second makes about half
    // of its photos, the third a quarter, and so on.
    time_left_estimate half(4, 20);
    half.video_done(10, 8, 10, 0);
    EXPECT_NEAR(*half.seconds_left(), 3 * 2 + 0.8 * 10 * (1 - 0.125), 1e-9);
    half.video_done(6, 4, 5, 5);  // as reckoned
    EXPECT_NEAR(*half.seconds_left(), 2 * 2 + 0.8 * 5 * (1 - 0.25), 1e-9);

    EXPECT_EQ(time_left_text(0.2), "about 1 s left");
    EXPECT_EQ(time_left_text(45), "about 45 s left");
    EXPECT_EQ(time_left_text(80), "about 1 min 20 s left");
    EXPECT_EQ(time_left_text(1500), "about 25 min left");
    EXPECT_EQ(time_left_text(7500), "about 2 h 5 min left");
    EXPECT_EQ(time_left_text(1e30), "more than 100000 h left");
}

TEST(Batch, CountTextDecidesBeforeAnyVideo) {
    struct count_case {
        const char* text;
        bool fails;
    };
    for (const count_case& c : {count_case{"0", false}, {"-4", false}, {"", true}, {"2.5", true}, {"three", true}}) {
        SCOPED_TRACE(c.text);
        batch_folders f;
        const batch_result r = run_batch(f, c.text);
        EXPECT_TRUE(fs::is_directory(f.videos));  // made before the count is read
        EXPECT_TRUE(folder_entries(f.videos).empty());
        EXPECT_EQ(r.failure.empty(), !c.fails) << r.failure;
        EXPECT_EQ(r.out, c.fails ? "" : "Videos created.\n");
        EXPECT_EQ(r.completions, c.fails ? 0 : 1);
    }
}

TEST(Batch, AnEarlierRunsVideoIsReplaced) {
    batch_folders f;
    fs::create_directories(f.videos);
    std::ofstream(f.videos + "/created_video_0.mp4") << "old";
    EXPECT_EQ(run_batch(f, "1").failure, "");
    EXPECT_EQ(decode_video(f.videos + "/created_video_0.mp4").video_codec, "h264");
    EXPECT_EQ(folder_entries(f.videos), std::vector<std::string>{"created_video_0.mp4"});
}

// A failure or a cancel ends the batch: finished videos stay, the video in
// progress leaves nothing (an earlier file of its name is untouched), and
// there is no completion notice.
TEST(Batch, FailureAndCancelKeepFinishedVideosOnly) {
    enum class stop { images_vanish, cancel_midway, output_is_a_file };
    for (stop how : {stop::images_vanish, stop::cancel_midway, stop::output_is_a_file}) {
        SCOPED_TRACE(static_cast<int>(how));
        batch_folders f;
        if (how == stop::output_is_a_file) {
            fs::create_directories(fs::path(f.videos).parent_path());
            std::ofstream(f.videos) << "a file";
        } else {
            fs::create_directories(f.videos);
            std::ofstream(f.videos + "/created_video_1.mp4") << "old";
        }
        batch_hooks hooks;
        hooks.progress = [&](const batch_progress& p) {
            if (how == stop::images_vanish && p.index == 0 && p.done == p.total) fs::rename(f.images, f.root / "moved");
            if (how == stop::cancel_midway && p.index == 1 && p.done > 0) throw batch_cancelled();
        };
        const batch_result r = run_batch(f, "3", hooks);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.completions, 0);
        if (how == stop::output_is_a_file) {
            // Said at once, naming the folder, before any photo is read.
            EXPECT_EQ(r.failure, "cannot write videos into '" + f.videos + "': it is not a folder");
            EXPECT_EQ(read_file(f.videos), "a file");
            continue;
        }
        EXPECT_EQ(r.failure, how == stop::cancel_midway ? "batch cancelled" : "cannot list the image folder '" + f.images + "': No such file or directory");
        EXPECT_EQ(folder_entries(f.videos), (std::vector<std::string>{"created_video_0.mp4", "created_video_1.mp4"}));
        EXPECT_EQ(read_file(f.videos + "/created_video_1.mp4"), "old");
        EXPECT_TRUE(decode_video(f.videos + "/created_video_0.mp4").decoder_messages.empty());
    }
}
