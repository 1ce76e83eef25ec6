/*
 * Checks how a count is read from text and how a plan is drawn from an image folder and an audio
 * folder. The folders are built from empty files, since planning goes by entry names and opens
 * none of them. Draws come from a generator whose state outlives a call, so the tests seed it
 * before any result that depends on chance. Failures are told apart by their message text, which
 * also shows which check ran first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "media_check.hpp"
#include "slideshow/slideshow.hpp"

using namespace tarnquill;
using tarnquill::check::scratch_folder;

namespace {

// The stream is a temporary, so the file is closed when the statement ends. An existing file would
// be emptied, and a failed open goes unreported.
void touch(const std::string& path) { std::ofstream(path) << ""; }

// A folder with `n` empty ".jpg" entries (plans never read the files).
void fill_images(const std::string& folder, int n) {
    // With `n` at 0 this still makes the folder, which is how the tests get an empty audio folder.
    std::filesystem::create_directories(folder);
    for (int i = 0; i < n; ++i) touch(folder + "/img" + std::to_string(i) + ".jpg");
}

// An empty result means the plan succeeded; the searches for a message text then find nothing and
// the expectation fails.
std::string failure_of(const std::string& images, const std::string& audio) {
    try {
        plan_slideshow(images, audio);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(CountText, ParsesAsTheBatchReadsIt) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // Numbers too large for 64 bits are clamped, not refused. The negative end is -max, one above
    // the lowest std::int64_t.
    const std::pair<const char*, std::int64_t> good[] = {
        {"3", 3}, {" 2 ", 2}, {"\t+2\n", 2}, {"0", 0}, {"-4", -4}, {"-0", 0}, {"007", 7},
        {"99999999999999999999999999", max}, {"-99999999999999999999999999", -max}, {"9223372036854775807", max},
    };
    for (const auto& [text, value] : good) EXPECT_EQ(parse_video_count(text), value) << '"' << text << '"';
    // Blanks may surround a number but not split it or part it from its sign, and the last entry
    // is a digit outside ASCII.
    for (const char* bad : {"", "   ", "2.5", "three", "1e3", "+", "-", "- 2", "2 3", "0x10", "++1", "٣"}) {
        EXPECT_THROW(parse_video_count(bad), std::runtime_error) << '"' << bad << '"';
    }
}

TEST(Plan, DrawsFromExactlyTheJpgEntriesWithoutRepeats) {
    scratch_folder root;
    const std::string images = root / "images", audio = root / "audio";
    fill_images(images, 12);
    std::filesystem::create_directories(images + "/c.jpg");  // a folder is still a candidate
    for (const char* decoy : {"a.JPG", "b.jpeg", "c.png", "jpg", "d.jpg.txt"}) touch(images + "/" + decoy);
    std::filesystem::create_directories(audio);
    touch(audio + "/song.mp3");
    // The ending is matched by case, so song.mp3 is the one candidate and the chosen path can be
    // compared exactly.
    touch(audio + "/song.MP3");

    seed_random_generator(42);
    std::set<int> counts, times, totals;
    bool folder_seen = false;
    for (int i = 0; i < 400; ++i) {
        const slideshow_plan plan = plan_slideshow(images, audio);
        ASSERT_EQ(plan.selected_images.size(), static_cast<std::size_t>(plan.random_images));
        EXPECT_EQ(plan.total_video_time, plan.random_images * plan.random_time);
        EXPECT_EQ(std::set<std::string>(plan.selected_images.begin(), plan.selected_images.end()).size(),
                  plan.selected_images.size());
        for (const std::string& path : plan.selected_images) {
            const std::string name = std::filesystem::path(path).filename().string();
            // The size is tested first: on a shorter name, `size() - 4` would wrap and substr
            // would throw.
            EXPECT_TRUE(name.size() > 4 && name.substr(name.size() - 4) == ".jpg") << name;
            EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(images));
            folder_seen |= name == "c.jpg";
        }
        EXPECT_EQ(plan.selected_audio, (std::filesystem::path(audio) / "song.mp3").string());
        counts.insert(plan.random_images);
        times.insert(plan.random_time);
        totals.insert(plan.total_video_time);
    }
    // Twelve files and the folder c.jpg make 13 candidates, so 13 can be drawn only if the folder
    // counts.
    EXPECT_EQ(counts, (std::set<int>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(times, (std::set<int>{2, 3, 4}));
    // Seven counts times three durations give 21 products, of which 24 (12 x 2, 8 x 3) and 36 (12
    // x 3, 9 x 4) occur twice: 19 totals.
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
    // Without seeding again, the second plan would carry on from where the first left the
    // generator.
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
    EXPECT_NE(failure_of(root / "missing", root / "missing_too").find("image folder '" + (root / "missing")), std::string::npos);
    EXPECT_NE(failure_of(root / "not_a_folder", root / "music").find("cannot list the image folder"), std::string::npos);
    EXPECT_NE(failure_of("", root / "music").find("cannot list the image folder"), std::string::npos);
    EXPECT_NE(failure_of(root / "many", root / "missing").find("cannot list the audio folder"), std::string::npos);
    // Too few images is found before the missing music.
    seed_random_generator(1);
    for (int i = 0; i < 30; ++i) {
        const std::string message = failure_of(root / "six", root / "no_music");
        EXPECT_NE(message.find("has 6"), std::string::npos) << message;
    }
    EXPECT_NE(failure_of(root / "many", root / "no_music").find("no \".mp3\" file"), std::string::npos);

    // Seven images succeed only when seven are drawn: about one plan in seven.
    int successes = 0;
    // Counts run from 7 to 13, so about 700 / 7 = 100 successes are expected, with a standard
    // deviation near 9. The bounds lie more than four deviations away on both sides.
    for (int i = 0; i < 700; ++i) {
        try {
            EXPECT_EQ(plan_slideshow(root / "seven", root / "music").random_images, 7);
            ++successes;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("has 7"), std::string::npos);
        }
    }
    EXPECT_GT(successes, 60);
    EXPECT_LT(successes, 145);
}
