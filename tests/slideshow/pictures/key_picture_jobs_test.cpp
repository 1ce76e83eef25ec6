// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/key_picture_jobs.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "media_check.hpp"
#include "samples/sample_media.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;

// A photo that sets the frame but fails its check (its header claims more
// than its damaged data holds) must not cost a key picture on that frame:
// the small photos' key pictures wait until the frame's photos have passed,
// wherever the large one is shown.
TEST(KeyPictureJobs, NothingIsMadeOnAFrameBeforeItsPhotosPassTheirChecks) {
    scratch_folder root;
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        paths.push_back(root / ("small" + std::to_string(i) + ".jpg"));
        samples::write_jpeg(paths.back(), samples::photo_like_picture(320, 240, static_cast<std::uint32_t>(i)));
    }
    samples::write_jpeg(root / "whole.jpg", samples::photo_like_picture(2400, 1800, 9));
    {
        std::ifstream in(root / "whole.jpg", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(root / "cut.jpg", std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 3);
    }
    for (const std::size_t at : {std::size_t{6}, std::size_t{3}}) {
        SCOPED_TRACE(at);
        std::vector<std::string> shown = paths;
        shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(at), root / "cut.jpg");
        video_context video{root / "out.mp4", {}, {2, 0}, nullptr, {}};
        video_photos photos = read_photos(shown, video, nullptr);
        ASSERT_EQ(photos.frame.width, 2400);
        ASSERT_EQ(photos.frame_photos(), std::vector<std::size_t>{at});
        int begun = -1;
        const std::string failure = failure_of([&] {
            key_picture_jobs jobs(photos, key_picture_settings_for({}), video, nullptr);
            jobs.start(2);
            try {
                check_photos(photos, video, {std::uint64_t{1} << 30, 0}, nullptr);
            } catch (...) {
                begun = jobs.begun();
                throw;
            }
        });
        EXPECT_NE(failure.find("cut.jpg"), std::string::npos) << failure;
        EXPECT_EQ(begun, 0);
    }
}
