// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/plan.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>

#include "media_check.hpp"

using namespace tarnquill;
using tarnquill::check::scratch_folder;

namespace {

// Opening the stream is what creates the file. The parent folder must exist, since a failed open
// goes unnoticed here.
void touch(const std::string& path) { std::ofstream(path) << ""; }

// A folder with `n` empty ".jpg" entries (plans never read the files).
void fill_images(const std::string& folder, int n) {
    // An existing folder is accepted, and n = 0 just makes an empty folder, which the tests use
    // for audio.
    std::filesystem::create_directories(folder);
    for (int i = 0; i < n; ++i) touch(folder + "/img" + std::to_string(i) + ".jpg");
}

std::string plan_failure(const std::string& images, const std::string& audio) {
    return check::failure_of([&] { plan_slideshow(images, audio); });
}

}  // namespace

TEST(Plan, DrawsFromExactlyTheJpgEntriesWithoutRepeats) {
    scratch_folder root;
    const std::string images = root / "images", audio = root / "audio";
    fill_images(images, 12);
    // With this entry there are 13 candidates, as many as the largest draw, so none of the 400
    // plans can fail for want of images.
    std::filesystem::create_directories(images + "/c.jpg");  // a folder is still a candidate
    // Each decoy misses in one way: upper case, another extension, no dot, or ".jpg" not at the
    // end.
    for (const char* decoy : {"a.JPG", "b.jpeg", "c.png", "jpg", "d.jpg.txt"}) touch(images + "/" + decoy);
    std::filesystem::create_directories(audio);
    touch(audio + "/song.mp3");
    touch(audio + "/song.MP3");

    // A fixed seed makes the collected sets the same on every run, so the exact comparisons below
    // cannot fail by chance.
    seed_random_generator(42);
    std::set<int> counts, times, totals;
    bool folder_seen = false;
    for (int i = 0; i < 400; ++i) {
        const slideshow_plan plan = plan_slideshow(images, audio);
        ASSERT_EQ(plan.selected_images.size(), static_cast<std::size_t>(plan.random_images));
        EXPECT_EQ(plan.total_video_time, plan.random_images * plan.random_time);
        // A set drops duplicates, so equal sizes mean that no image was drawn twice.
        EXPECT_EQ(std::set<std::string>(plan.selected_images.begin(), plan.selected_images.end()).size(),
                  plan.selected_images.size());
        for (const std::string& path : plan.selected_images) {
            const std::string name = std::filesystem::path(path).filename().string();
            EXPECT_TRUE(name.size() > 4 && name.substr(name.size() - 4) == ".jpg") << name;
            EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(images));
            folder_seen |= name == "c.jpg";
        }
        EXPECT_EQ(plan.selected_audio, (std::filesystem::path(audio) / "song.mp3").string());
        counts.insert(plan.random_images);
        times.insert(plan.random_time);
        totals.insert(plan.total_video_time);
    }
    // Both ends of the range, 7 and 13, must turn up.
    EXPECT_EQ(counts, (std::set<int>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(times, (std::set<int>{2, 3, 4}));
    // Seven counts times three durations give 21 products but 19 totals: 24 is both 12 x 2 and 8 x
    // 3, and 36 is both 12 x 3 and 9 x 4.
    EXPECT_EQ(totals, (std::set<int>{14, 16, 18, 20, 21, 22, 24, 26, 27, 28, 30, 32, 33, 36, 39, 40, 44, 48, 52}));
    EXPECT_TRUE(folder_seen);
}

TEST(Plan, SameSeedSamePlans) {
    scratch_folder root;
    fill_images(root / "i", 20);
    fill_images(root / "a", 0);
    touch(root / "a/x.mp3");
    touch(root / "a/y.mp3");
    seed_random_generator(7);
    const auto first = plan_slideshow(root / "i", root / "a");
    // Plans draw from one shared generator that moves on with each draw, so it must be set back
    // for the second plan to match.
    seed_random_generator(7);
    const auto second = plan_slideshow(root / "i", root / "a");
    EXPECT_EQ(first.selected_images, second.selected_images);
    EXPECT_EQ(first.selected_audio, second.selected_audio);
    EXPECT_EQ(first.random_time, second.random_time);
}

TEST(Plan, FailuresComeInOrder) {
    scratch_folder root;
    fill_images(root / "six", 6);
    fill_images(root / "seven", 7);
    fill_images(root / "many", 13);
    fill_images(root / "no_music", 0);
    fill_images(root / "music", 0);
    touch(root / "music/a.mp3");
    touch(root / "not_a_folder");

    // Folder listing first, images before audio.
    EXPECT_NE(plan_failure(root / "missing", root / "missing_too").find("image folder '" + (root / "missing")),
              std::string::npos);
    EXPECT_NE(plan_failure(root / "not_a_folder", root / "music").find("cannot list the image folder"),
              std::string::npos);
    EXPECT_NE(plan_failure("", root / "music").find("cannot list the image folder"), std::string::npos);
    // The image folder lists without trouble here, so the failure has to come from the audio
    // folder.
    EXPECT_NE(plan_failure(root / "many", root / "missing").find("cannot list the audio folder"), std::string::npos);
    // Too few images is found before the missing music.
    seed_random_generator(1);
    // The number drawn varies from plan to plan, but six images are below even the smallest draw
    // of 7, so every attempt must fail with the same opening words.
    for (int i = 0; i < 30; ++i) {
        const std::string message = plan_failure(root / "six", root / "no_music");
        // Searching backwards from position 0 can match only at the very start, so this tests how
        // the message begins; the number drawn comes after the compared part.
        EXPECT_EQ(message.rfind("the image folder '" + (root / "six") +
                                    "' has 6 \".jpg\" photos; a video needs up to 13 "
                                    "(this one drew ",
                                0),
                  0u)
            << message;
    }
    // Thirteen images satisfy any draw, which leaves the missing music as the only cause.
    EXPECT_NE(plan_failure(root / "many", root / "no_music").find("no \".mp3\" file"), std::string::npos);

    // Seven images succeed only when seven are drawn: about one plan in seven.
    int successes = 0;
    for (int i = 0; i < 700; ++i) {
        try {
            EXPECT_EQ(plan_slideshow(root / "seven", root / "music").random_images, 7);
            ++successes;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("has 7"), std::string::npos);
        }
    }
    // About 700 / 7 = 100 successes are expected with a standard deviation near 9.3, so both
    // bounds lie more than four deviations away.
    EXPECT_GT(successes, 60);
    EXPECT_LT(successes, 145);
}

// The same seed gives the same plans whatever order the file system lists
// the candidates in: here the same names made in opposite orders, one folder
// on disk and one in memory (tmpfs).
TEST(Plan, SameSeedSamePlansOnAnyFileSystem) {
    scratch_folder disk;
    std::string memory_root = "/dev/shm/tarnquill-plan-XXXXXX";
    // The X characters are replaced in place, so memory_root holds the real folder name
    // afterwards.
    ASSERT_NE(mkdtemp(memory_root.data()), nullptr);
    // The destructor removes the folder however the test ends, including an early return from an
    // ASSERT.
    struct remover {
        std::string path;
        ~remover() { std::filesystem::remove_all(path); }
    } remove_memory{memory_root};
    const std::string roots[] = {disk.path, memory_root};
    for (int r = 0; r < 2; ++r) {
        std::filesystem::create_directories(roots[r] + "/i");
        std::filesystem::create_directories(roots[r] + "/a");
        for (int k = 0; k < 20; ++k) {
            // The first root gets its photos from a to t, the second from t to a.
            const int i = r == 0 ? k : 19 - k;
            touch(roots[r] + "/i/photo " + std::string(1, static_cast<char>('a' + i)) + ".jpg");
        }
        // The escaped name is a UTF-8 "é", whose bytes rank above the ASCII letters when compared
        // as unsigned, so the order is also tried on a non-ASCII name.
        for (const char* song : r == 0 ? std::vector<const char*>{"x.mp3", "y.mp3", "\xc3\xa9.mp3"}
                                       : std::vector<const char*>{"\xc3\xa9.mp3", "y.mp3", "x.mp3"})
            touch(roots[r] + "/a/" + song);
    }
    // The summary leaves out the root folder, which differs between the two runs. In "photo j.jpg"
    // the letter is at index 6, so nine images of 3 s with y.mp3 read "9x3 y.mp3: j p g ...".
    auto names = [](const slideshow_plan& plan) {
        std::string text = std::to_string(plan.random_images) + "x" + std::to_string(plan.random_time) + " " +
                           std::filesystem::path(plan.selected_audio).filename().string() + ":";
        for (const auto& p : plan.selected_images)
            text += " " + std::filesystem::path(p).filename().string().substr(6, 1);
        return text;
    };
    std::vector<std::string> plans[2];
    for (int r = 0; r < 2; ++r) {
        // Both roots start from the same generator state. The five plans then run on without
        // reseeding, so a plan that used a different number of draws would also shift the ones
        // after it.
        seed_random_generator(2026);
        for (int v = 0; v < 5; ++v) plans[r].push_back(names(plan_slideshow(roots[r] + "/i", roots[r] + "/a")));
    }
    EXPECT_EQ(plans[0], plans[1]);
    // Pinned: a change of the draw method shows here before users see other plans.
    // (Worked out apart from this code, with the standard's mt19937_64.)
    EXPECT_EQ(plans[0],
              (std::vector<std::string>{"9x3 y.mp3: j p g o i s q h n", "9x2 y.mp3: a o n q j m b k f",
                                        "8x3 y.mp3: k t s c e a p i", "13x3 \xc3\xa9.mp3: b f d h e g o q n p l s j",
                                        "13x2 \xc3\xa9.mp3: l s e g j b f q i k p r d"}));
}

TEST(Plan, BoundedDrawsAreUniformAndPortable) {
    std::mt19937_64 generator(5);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 70000; ++i) ++seen[uniform_below(generator, 7)];
    // 70000 draws over 7 values give 10000 each with a standard deviation near 93, so 450 allows
    // almost five deviations.
    for (int count : seen) EXPECT_NEAR(count, 10000, 450);
    // The reference sequence of mt19937_64 is fixed by the C++ standard, so
    // these values are the same with any compiler and library.
    std::mt19937_64 fixed(1);
    std::vector<std::uint64_t> draws;
    // The bounds run from tiny to the largest 64-bit value, where a result may exceed 2^63, as the
    // last one does. They share one generator, so each result also depends on how many numbers the
    // earlier bounds used up.
    for (std::uint64_t bound : {2ull, 3ull, 13ull, 1000ull, 1ull << 63, ~0ull})
        draws.push_back(uniform_below(fixed, bound));
    EXPECT_EQ(draws, (std::vector<std::uint64_t>{0, 0, 5, 21, 3236463850450465692ull, 16811588669333006408ull}));
}
