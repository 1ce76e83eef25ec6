// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/key_picture_memory.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/render_setup.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;

namespace {

// The memory a video says it needs, from a render with almost none.
std::uint64_t stated_need(const slideshow_plan& plan, const std::string& output, const video_settings& settings,
                          render_setup setup) {
    setup.machine.memory_available = 1;
    try {
        render_slideshow(plan, output, settings, setup);
    } catch (const video_memory_shortfall& shortfall) {
        return shortfall.needed;
    }
    ADD_FAILURE() << "made with one byte of memory";
    return 0;
}

// With the memory it says it needs, a video is made; with a byte less it
// fails, saying so of its frame, not of a photo.
void made_at_its_need(const slideshow_plan& plan, const std::string& output, const video_settings& settings,
                      render_setup setup) {
    const std::uint64_t need = stated_need(plan, output, settings, setup);
    setup.machine.memory_available = need - 1;
    try {
        render_slideshow(plan, output, settings, setup);
        ADD_FAILURE() << "made with less than it needs";
    } catch (const video_memory_shortfall& shortfall) {
        EXPECT_EQ(shortfall.needed, need);
        EXPECT_NE(std::string(shortfall.what()).find(" frame needs about "), std::string::npos) << shortfall.what();
    }
    EXPECT_FALSE(fs::exists(output));
    setup.machine.memory_available = need;
    render_slideshow(plan, output, settings, setup);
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
    const video_settings options{{960, 540}};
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
    batch_stores stores(root.path);
    render_setup setup;
    setup.machine.threads = 2;
    setup.stores = &stores;
    render_slideshow(plan_of(photos, 2, root / "song.mp3"), root / "first.mp4", {}, setup);

    photos.push_back(root / "large.jpg");
    samples::write_jpeg(photos.back(), samples::photo_like_picture(1600, 1200, 20));
    made_at_its_need(plan_of(photos, 2, root / "song.mp3"), root / "second.mp4", {}, setup);
    EXPECT_EQ(decode_video(root / "second.mp4").width, 1600);
    EXPECT_EQ(stores.pictures.reused(), 0u);  // every key picture was new for the new frame
}

// A video that can't fit in the memory available fails before it starts,
// saying how much it needs; small frames still fit where large ones can't.
TEST(VideoMemory, IsCheckedBeforeAVideoStarts) {
    scratch_folder root;
    const slideshow_plan plan = plan_of({root / "big.jpg"}, 2, root / "song.mp3");
    samples::write_jpeg(plan.selected_images[0], samples::flat_picture(4032, 3024, 90, 90, 200));
    samples::write_music(plan.selected_audio, {2, 44100, 2});
    render_setup setup;
    setup.machine.memory_available = std::uint64_t{200} << 20;
    const std::string message = failure_of([&] { render_slideshow(plan, root / "out.mp4", {}, setup); });
    EXPECT_NE(message.find("cannot make video '" + (root / "out.mp4") + "': its 4032x3024 frame needs about"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(" MB of memory, and 200 MB are available"), std::string::npos) << message;
    EXPECT_EQ(folder_entries(root.path), (std::vector<std::string>{"big.jpg", "song.mp3"}));

    samples::write_jpeg(plan.selected_images[0], samples::flat_picture(640, 480, 90, 90, 200));
    render_slideshow(plan, root / "out.mp4", {}, setup);
    EXPECT_EQ(decode_video(root / "out.mp4").width, 640);
}

// What a batch keeps in memory between its videos (key pictures, sound) is
// its own to give up: a video that needs that memory gets it, and one that
// can't be made even with it is refused only after it is given up.
TEST(VideoMemory, ABatchGivesUpItsCachesBeforeRefusingAVideo) {
    scratch_folder root;
    std::vector<std::string> photos[3];
    for (int i = 0; i < 21; ++i) {
        photos[i / 7].push_back(root / ("photo" + std::to_string(i) + ".jpg"));
        samples::write_jpeg(photos[i / 7].back(),
                            samples::photo_like_picture(1280, 720, static_cast<std::uint32_t>(i)));
    }
    samples::write_music(root / "song.mp3", {2, 44100, 2});
    const slideshow_plan one = plan_of(photos[0], 2, root / "song.mp3"),
                         other = plan_of(photos[1], 2, root / "song.mp3"),
                         third = plan_of(photos[2], 2, root / "song.mp3");
    const std::uint64_t need = stated_need(other, root / "out.mp4", {}, {});

    batch_stores stores(root.path);
    render_setup setup;
    setup.stores = &stores;
    render_slideshow(one, root / "one.mp4", {}, setup);
    const std::uint64_t cached = stores.pictures.memory_bytes();
    ASSERT_GT(cached, 1u << 20);
    // Less than the video needs unless the batch gives up what it keeps.
    setup.machine.memory_available = need - cached / 2;
    render_slideshow(other, root / "other.mp4", {}, setup);
    EXPECT_EQ(decode_video(root / "other.mp4").run_lengths.size(), 7u);
    setup.machine.memory_available = 0;
    render_slideshow(one, root / "again.mp4", {}, setup);
    EXPECT_EQ(stores.pictures.reused(), 0u);  // given up: made again

    // Not even with them: refused, and what was kept is given up all the same.
    ASSERT_GT(stores.pictures.memory_bytes(), 0u);
    setup.machine.memory_available =
        stated_need(third, root / "out.mp4", {}, {}) - stores.pictures.memory_bytes() - (1 << 20);
    const std::string message = failure_of([&] { render_slideshow(third, root / "refused.mp4", {}, setup); });
    EXPECT_NE(message.find(" frame needs about "), std::string::npos) << message;
    EXPECT_EQ(stores.pictures.memory_bytes(), 0u);
    EXPECT_FALSE(fs::exists(root / "refused.mp4"));
}
