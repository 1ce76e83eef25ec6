// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/slideshow.hpp"

using namespace tarnquill;
using namespace tarnquill::check;

// Small photos of mixed sizes, odd ones among them, some scaled into the
// box: their colour conversion once read past the end of the picture it
// converted (seen as a crash under ThreadSanitizer, whose heap puts such a
// buffer's end at a page's).
TEST(Frame, SmallMixedPhotosFittedIntoABox) {
    scratch_folder root;
    const int sizes[][2] = {{320, 240}, {240, 320}, {300, 300}, {321, 241}, {1200, 800}, {800, 1200}, {321, 241}};
    std::vector<std::string> photos;
    for (int i = 0; i < 7; ++i) {
        photos.push_back(root / ("p" + std::to_string(i) + ".jpg"));
        samples::write_jpeg(photos.back(), samples::photo_like_picture(sizes[i][0], sizes[i][1], static_cast<std::uint32_t>(i)),
                            {90, i % 2 == 1});
    }
    samples::write_music(root / "song.mp3", {2, 22050, 1});
    for (const fit_box box : {fit_box{640, 360}, fit_box{}}) {
        SCOPED_TRACE(box.width);
        render_options options;
        options.fit = box;
        render_slideshow(plan_of(photos, 2, root / "song.mp3"), root / "out.mp4", options);
        const decoded_video v = decode_video(root / "out.mp4");
        EXPECT_TRUE(v.decoder_messages.empty());
        EXPECT_EQ(v.width, box.empty() ? 1200 : 540);  // 1200x800 shown 540x360
        EXPECT_EQ(v.height, box.empty() ? 1200 : 360);
        EXPECT_EQ(v.run_lengths.size(), photos.size());
    }
}
