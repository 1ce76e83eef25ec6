// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/batch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/slideshow.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;

namespace {

// 13 small photos and one short song: every plan succeeds.
struct batch_folders {
    // Declared first because the three paths below are built from it. Only the images and audio
    // folders are made here; the videos folder is left to the batch or to a test that needs
    // something there beforehand.
    scratch_folder root;
    std::string images = root / "my photos", audio = root / "música", videos = root / "out/videos";
    explicit batch_folders(int width = 48, int height = 40) {
        fs::create_directories(images);
        fs::create_directories(audio);
        for (int i = 0; i < 13; ++i)
            samples::write_jpeg(images + "/photo " + std::to_string(i) + ".jpg",
                                samples::photo_like_picture(width + 2 * i, height, static_cast<std::uint32_t>(i)));
        // The one audio file in its folder, so every plan has to pick this song, which a test can
        // then name in full.
        samples::write_music(audio + "/song.mp3", {3, 22050, 1});
    }
};

// What a batch reported, and what a test does as it goes.
struct batch_result : batch_observer {
    // failure holds the text of the exception that ended the batch; empty means that it returned
    // normally.
    std::string out, err, failure;
    std::vector<std::string> started;  // the videos begun, by name
    std::vector<made_video> made;      // as each was reported
    int completions = 0;
    // Filled in by batch_ended only, so after a failed or cancelled batch it keeps its default
    // value, and completions stays 0.
    batch_summary summary;
    // run_batch takes the token from here, so a callback can stop the very batch that is calling
    // it.
    std::stop_source cancel;  // what the batch's request follows
    std::function<void(const batch_progress&)> on_progress;
    std::function<void(const made_video&)> on_video;

    // Indexes have to start at 0 and rise by one: each must equal the number of videos begun
    // before it, so the check comes before the name is added.
    void video_started(std::uint64_t index, std::uint64_t, const std::string& name) override {
        EXPECT_EQ(index, started.size());
        started.push_back(name);
    }
    void progress(const batch_progress& now) override {
        if (on_progress) on_progress(now);
    }
    void video_made(const made_video& video) override {
        made.push_back(video);
        if (on_video) on_video(video);
    }
    void batch_ended(const batch_summary& all) override {
        ++completions;
        summary = all;
    }
};

// Runs the batch with the callbacks already set in result. Exceptions are caught here, so both
// captures are always ended; GoogleTest allows one capture of a stream at a time, and one left
// open would break the next run.
void run_batch(const batch_folders& f, const std::string& count, batch_result& result) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    try {
        create_multiple_videos({f.images, f.audio, count, f.videos, 0, {}, result.cancel.get_token()}, result);
    } catch (const std::exception& e) {
        result.failure = e.what();
    }
    result.err = ::testing::internal::GetCapturedStderr();
    result.out = ::testing::internal::GetCapturedStdout();
}

// For tests without callbacks: they see only what was recorded once the batch is over.
batch_result run_batch(const batch_folders& f, const std::string& count) {
    batch_result result;
    run_batch(f, count, result);
    return result;
}

}  // namespace

// Follows three videos through every report and compares the reports with the files on disk. The
// count text has spaces and a plus sign, which the parser has to accept.
TEST(Batch, WritesTheCountedVideosThenSaysSo) {
    batch_folders f;
    seed_random_generator(3);
    // The time left is known once the first video is done.
    std::vector<bool> estimated(3, false), unestimated(3, false);
    batch_result r;
    // Each report marks its video in one of the two lists. A video marked in both would have had
    // an estimate for only part of its reports; the expected lists rule that out: video 0 never
    // has one, videos 1 and 2 have one in every report.
    r.on_progress = [&](const batch_progress& p) { (p.seconds_left ? estimated : unestimated)[p.index] = true; };
    run_batch(f, " +3 ", r);
    EXPECT_EQ(estimated, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(unestimated, (std::vector<bool>{true, false, false}));
    ASSERT_EQ(r.summary.videos.size(), 3u);
    for (const made_video& v : r.summary.videos) EXPECT_TRUE(v.plays_on_devices()) << v.name;
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.out, "");  // the programs say "Videos created."
    EXPECT_EQ(r.completions, 1);
    // The listing includes hidden names, so a temporary file left behind would show up here as
    // well.
    EXPECT_EQ(folder_entries(f.videos),
              (std::vector<std::string>{"created_video_0.mp4", "created_video_1.mp4", "created_video_2.mp4"}));
    EXPECT_EQ(r.err, "");  // the library leaves printing to the programs
    EXPECT_EQ(r.started,
              (std::vector<std::string>{"created_video_0.mp4", "created_video_1.mp4", "created_video_2.mp4"}));
    ASSERT_EQ(r.made.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const decoded_video v = decode_video(f.videos + "/" + r.started[i]);
        const made_video& made = r.made[i];
        EXPECT_EQ(made.name, r.started[i]);
        // Videos run at 24 frames a second, so a plan of 10 seconds must decode to exactly 240
        // frames.
        EXPECT_EQ(static_cast<std::int64_t>(v.frame_hashes.size()), 24 * made.plan.total_video_time);
        EXPECT_EQ(made.plan.selected_audio, f.audio + "/song.mp3");
        EXPECT_EQ(made.bytes, fs::file_size(f.videos + "/" + r.started[i]));
    }
}

// Zero and negative counts are valid requests for no videos: the batch ends normally and reports
// its completion once. Text that isn't a whole number fails the batch with no completion. In both
// cases the output folder exists and is empty.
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
        EXPECT_EQ(r.completions, c.fails ? 0 : 1);
    }
}

// The earlier file holds plain text that can't be decoded, so finding an H.264 stream under its
// name proves that it was replaced, and the listing that nothing else was left beside it.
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
            // Only the parent is made, so that the output path itself can be taken by a regular
            // file.
            fs::create_directories(fs::path(f.videos).parent_path());
            std::ofstream(f.videos) << "a file";
        } else {
            fs::create_directories(f.videos);
            // Video 1 is the one that both of the other cases interrupt, so the earlier file is
            // put under its name.
            std::ofstream(f.videos + "/created_video_1.mp4") << "old";
        }
        batch_result r;
        r.on_progress = [&](const batch_progress& p) {
            // The folder goes away on the last report of video 0. That video can still be
            // finished, and the failure comes when the next one lists the photos.
            if (how == stop::images_vanish && p.index == 0 && p.done == p.total) fs::rename(f.images, f.root / "moved");
            // Waiting for some progress in video 1 makes the cancel arrive in the middle of a
            // video, not between two. Later reports may ask again: a repeated stop request has no
            // effect.
            if (how == stop::cancel_midway && p.index == 1 && p.done > 0) r.cancel.request_stop();
        };
        run_batch(f, "3", r);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.completions, 0);
        if (how == stop::output_is_a_file) {
            // Said at once, naming the folder, before any photo is read.
            EXPECT_EQ(r.failure, "cannot write videos into '" + f.videos + "': it is not a folder");
            EXPECT_EQ(read_file(f.videos), "a file");
            // The checks below look inside the output folder, which in this case is a file.
            continue;
        }
        EXPECT_EQ(r.failure, how == stop::cancel_midway
                                 ? "batch cancelled"
                                 : "cannot list the image folder '" + f.images + "': No such file or directory");
        // Video 1 is listed because of the earlier file; neither video 2 nor a temporary name may
        // appear.
        EXPECT_EQ(folder_entries(f.videos), (std::vector<std::string>{"created_video_0.mp4", "created_video_1.mp4"}));
        EXPECT_EQ(read_file(f.videos + "/created_video_1.mp4"), "old");
        EXPECT_TRUE(decode_video(f.videos + "/created_video_0.mp4").decoder_messages.empty());
    }
}

// What a batch reports never goes back: within a video (also while it waits
// for its key pictures, which these photos take long enough to make) and
// from one video to the next.
TEST(Batch, ProgressNeverGoesBack) {
    batch_folders f(1920, 1080);
    seed_random_generator(5);
    std::vector<batch_progress> seen;
    batch_result r;
    // The list is filled without a lock, so this relies on reports arriving one at a time.
    r.on_progress = [&](const batch_progress& p) { seen.push_back(p); };
    run_batch(f, "2", r);
    ASSERT_EQ(r.failure, "");
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const batch_progress &before = seen[i - 1], &now = seen[i];
        SCOPED_TRACE(i);
        ASSERT_GE(now.index, before.index);
        // Totals and amounts done are compared within one video only. The next video has its own
        // total and starts again, so its first report may well be lower than the last one before
        // it.
        if (now.index == before.index) {
            EXPECT_EQ(now.total, before.total);
            EXPECT_GE(now.done, before.done);
        }
    }
    EXPECT_EQ(seen.back().index, 1u);
    EXPECT_EQ(seen.back().done, seen.back().total);
}

// A photo rewritten, truncated or deleted between two videos of a batch:
// the next video shows the new photo whole, or fails naming it, or never
// draws it; never a mix of the old and the new, never a crash.
TEST(Batch, PhotosChangedBetweenVideos) {
    enum class change { rewritten, truncated, deleted };
    // 26 flat photos, each its own colour, all 64x48: each fills the frame.
    const auto color_of = [](int i, bool fresh) {
        return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(20 + 8 * i),
                                           static_cast<std::uint8_t>(fresh ? 220 : 40),
                                           static_cast<std::uint8_t>(fresh ? 30 : 200)};
    };
    for (change how : {change::rewritten, change::truncated, change::deleted}) {
        SCOPED_TRACE(static_cast<int>(how));
        batch_folders f;
        // The photos from the set-up differ in size and have no known colour, so they must not be
        // there to be drawn.
        for (const std::string& name : folder_entries(f.images)) fs::remove(f.images + "/" + name);
        // Adding 100 gives names from p100 to p125, which all begin with p1; the check of the
        // failure text relies on that.
        const auto path_of = [&](int i) { return f.images + "/p" + std::to_string(100 + i) + ".jpg"; };
        const auto write_photo = [&](int i, bool fresh) {
            const auto c = color_of(i, fresh);
            samples::write_jpeg(path_of(i), samples::flat_picture(64, 48, c[0], c[1], c[2]));
        };
        for (int i = 0; i < 26; ++i) write_photo(i, false);
        seed_random_generator(11);
        std::vector<std::string> deleted;
        batch_result r;
        r.on_video = [&](const made_video& video) {
            // The photos change once, after the first video is reported and before the second is
            // made.
            if (video.name != "created_video_0.mp4") return;
            for (int i = 0; i < 26; ++i) {
                if (how == change::rewritten) {
                    // Half in place (the same file, new bytes), half replaced by a new file.
                    if (i % 2) {
                        write_photo(i, true);
                    } else {
                        const std::string kept = path_of(i);
                        // The old file is kept under another name until the new one is written, so
                        // the two exist together and can't have the same inode number. Removing it
                        // first could let the system reuse the number.
                        fs::rename(kept, kept + ".old");
                        write_photo(i, true);
                        fs::remove(kept + ".old");
                    }
                } else if (how == change::truncated) {
                    fs::resize_file(path_of(i), fs::file_size(path_of(i)) / 2);
                }
            }
            // Only the photos the first video showed are deleted, those most likely to be
            // remembered from it. The others have to be enough for the second plan.
            if (how == change::deleted) {
                for (const std::string& shown : video.plan.selected_images) {
                    fs::remove(shown);
                    deleted.push_back(shown);
                }
            }
        };
        run_batch(f, "2", r);
        if (how == change::truncated) {
            // Which photo the second video meets first depends on its plan, so only the start of
            // the message is compared, up to the part that all the names share.
            EXPECT_EQ(r.failure.rfind("cannot decode image '" + f.images + "/p1", 0), 0u) << r.failure;
            EXPECT_EQ(folder_entries(f.videos), std::vector<std::string>{"created_video_0.mp4"});
            continue;
        }
        ASSERT_EQ(r.failure, "");
        ASSERT_EQ(r.summary.videos.size(), 2u);
        const slideshow_plan& second = r.summary.videos[1].plan;
        // The list is empty unless photos were deleted, so for rewritten photos this checks
        // nothing.
        for (const std::string& gone : deleted)
            EXPECT_EQ(std::count(second.selected_images.begin(), second.selected_images.end(), gone), 0);
        const decoded_video v = decode_video(f.videos + "/created_video_1.mp4");
        EXPECT_TRUE(v.decoder_messages.empty());
        // One run of equal frames for each photo. The test stops here if the numbers differ,
        // because the loop below uses one index for both lists.
        ASSERT_EQ(v.distinct_frames.size(), second.selected_images.size());
        for (std::size_t k = 0; k < second.selected_images.size(); ++k) {
            // The name leads back to the colour: "p107.jpg" has the stem "p107", and 107 - 100
            // gives photo 7.
            const int i = std::stoi(fs::path(second.selected_images[k]).stem().string().substr(1)) - 100;
            const auto c = color_of(i, how == change::rewritten);
            // A photo shown for 2 seconds must fill 48 equal frames.
            EXPECT_EQ(v.run_lengths[k], 24 * second.random_time) << k;
            // Two opposite corners and the middle: a picture partly old and partly new would be
            // wrong at one of them. The tolerance of 3 allows for lossy coding.
            for (const auto& [x, y] : {std::pair{0, 0}, std::pair{32, 24}, std::pair{63, 47}})
                EXPECT_TRUE(close_to(pixel_at(v.distinct_frames[k].get(), x, y), expected_yuv(c[0], c[1], c[2]), 3))
                    << "photo " << i << " at " << x << "," << y;
        }
    }
}

// Surrounding white space, one sign and leading zeros are accepted. A negative number too large to
// hold becomes -max, as any negative count means no videos, while a positive one is refused.
TEST(CountText, ParsesAsTheBatchReadsIt) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    const std::pair<const char*, std::int64_t> good[] = {
        {"3", 3},
        {" 2 ", 2},
        {"\t+2\n", 2},
        {"0", 0},
        {"-4", -4},
        {"-0", 0},
        {"007", 7},
        {"-99999999999999999999999999", -max},
        {"9223372036854775807", max},
    };
    for (const auto& [text, value] : good) EXPECT_EQ(parse_video_count(text), value) << '"' << text << '"';
    // White space is allowed around the number but not inside it or after the sign, and only ASCII
    // digits count: the last text is a three in Arabic-Indic digits.
    for (const char* bad : {"", "   ", "2.5", "three", "1e3", "+", "-", "- 2", "2 3", "0x10", "++1", "٣"}) {
        EXPECT_THROW(parse_video_count(bad), std::runtime_error) << '"' << bad << '"';
    }
    // Beyond what can be counted: refused, not quietly made smaller.
    for (const char* huge : {"9223372036854775808", "99999999999999999999"}) {
        EXPECT_EQ(failure_of([&] { parse_video_count(huge); }),
                  "the number of videos '" + std::string(huge) +
                      "' is too large: at most 9223372036854775807 can be counted");
    }
}
