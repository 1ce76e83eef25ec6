// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/photos/photo_records.hpp"
#include "slideshow/pictures/key_picture_memory.hpp"
#include "slideshow/pictures/key_picture_store.hpp"
#include "slideshow/render_setup.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;

namespace {

// The memory a video says it needs, from a render with almost none.
std::uint64_t stated_need(const slideshow_plan& plan, const std::string& output, const render_options& options,
                          render_setup setup) {
    setup.machine.memory_available = 1;
    try {
        render_slideshow(plan, output, options, setup);
    } catch (const video_memory_shortfall& shortfall) {
        return shortfall.needed;
    }
    ADD_FAILURE() << "made with one byte of memory";
    return 0;
}

// With the memory it says it needs, a video is made; with a byte less it
// fails, saying so of its frame, not of a photo.
void made_at_its_need(const slideshow_plan& plan, const std::string& output, const render_options& options,
                      render_setup setup) {
    const std::uint64_t need = stated_need(plan, output, options, setup);
    setup.machine.memory_available = need - 1;
    try {
        render_slideshow(plan, output, options, setup);
        ADD_FAILURE() << "made with less than it needs";
    } catch (const video_memory_shortfall& shortfall) {
        EXPECT_EQ(shortfall.needed, need);
        EXPECT_NE(std::string(shortfall.what()).find(" frame needs about "), std::string::npos) << shortfall.what();
    }
    EXPECT_FALSE(fs::exists(output));
    setup.machine.memory_available = need;
    render_slideshow(plan, output, options, setup);
    const decoded_video made = decode_video(output);
    EXPECT_TRUE(made.decoder_messages.empty());
    EXPECT_EQ(made.run_lengths.size(), plan.selected_images.size());
}

}  // namespace

// Large photos fitted into a small box: the photo checks run beside the
// key pictures, and both fit into what the video said it needs.
TEST(VideoMemory, MadeAtExactlyTheMemoryItSaysItNeeds) {
    scratch_folder root;
    std::vector<std::string> photos;
    for (int i = 0; i < 6; ++i) {
        photos.push_back(root / ("large" + std::to_string(i) + ".jpg"));
        samples::write_jpeg(photos.back(), samples::photo_like_picture(3000, 2000, static_cast<std::uint32_t>(i)),
                            {90, i % 2 == 1});
    }
    photos.push_back(root / "small.jpg");
    samples::write_jpeg(photos.back(), samples::photo_like_picture(960, 540, 9));
    samples::write_music(root / "song.mp3", {2, 44100, 2});
    render_options options;
    options.fit = {960, 540};
    render_setup setup;
    setup.machine.threads = 2;
    made_at_its_need(plan_of(photos, 2, root / "song.mp3"), root / "out.mp4", options, setup);
}

// Photos the batch knows from an earlier video, shown again on a new frame,
// need new key pictures without being checked again: the threads that make
// them are reckoned from the key pictures wanted, not the photos read.
TEST(VideoMemory, KnownPhotosOnANewFrameFitTheirNeed) {
    scratch_folder root;
    std::vector<std::string> photos;
    for (int i = 0; i < 7; ++i) {
        photos.push_back(root / ("photo" + std::to_string(i) + ".jpg"));
        samples::write_jpeg(photos.back(), samples::photo_like_picture(640, 480, static_cast<std::uint32_t>(i)));
    }
    samples::write_music(root / "song.mp3", {2, 44100, 2});
    photo_records records;
    key_picture_store store;
    render_setup setup;
    setup.machine.threads = 2;
    setup.photos = &records;
    setup.pictures = &store;
    render_slideshow(plan_of(photos, 2, root / "song.mp3"), root / "first.mp4", {}, setup);

    photos.push_back(root / "large.jpg");
    samples::write_jpeg(photos.back(), samples::photo_like_picture(1600, 1200, 20));
    made_at_its_need(plan_of(photos, 2, root / "song.mp3"), root / "second.mp4", {}, setup);
    EXPECT_EQ(decode_video(root / "second.mp4").width, 1600);
    EXPECT_EQ(store.reused(), 0u);  // every key picture was new for the new frame
}
