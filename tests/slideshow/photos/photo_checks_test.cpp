// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/render_setup.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;
// The photos of a batch are checked in order before anything is written, and
// made on several threads; a bad photo still fails its video first, naming
// itself, and nothing is left.
TEST(PhotoChecks, ThreadsKeepTheOrderOfFailures) {
    scratch_folder root;
    const std::string videos = root / "videos";
    fs::create_directories(videos);
    const auto photo = [&](int i) { return root / ("photo" + std::to_string(i) + ".jpg"); };
    for (int i : {0, 1, 2})
        samples::write_jpeg(photo(i), samples::photo_like_picture(96, 64, static_cast<std::uint32_t>(i)));
    std::ofstream(photo(5)) << "not a photo";  // and photo 3 is missing
    samples::write_music(root / "song.mp3", {2, 44100, 2});
    const slideshow_plan plan = plan_of({photo(0), photo(1), photo(5), photo(2), photo(3)}, 2, root / "song.mp3");
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        render_setup setup;
        setup.machine.threads = threads;
        const std::string failure = failure_of([&] { render_slideshow(plan, videos + "/out.mp4", {}, setup); });
        EXPECT_NE(failure.find(photo(5)), std::string::npos) << failure;
        EXPECT_TRUE(folder_entries(videos).empty());
    }
}
