// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/photos/photo_records.hpp"
#include "slideshow/pictures/key_picture_store.hpp"
#include "slideshow/render_setup.hpp"
#include "slideshow/slideshow.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;

namespace {

// Six photos of three sizes and a song; plans that share photos.
struct shared_photos {
    scratch_folder root;
    std::string videos = root / "videos";
    mutable photo_records records;  // kept beside the store, as a batch keeps them
    shared_photos() {
        fs::create_directories(videos);
        const int sizes[][2] = {{96, 64}, {80, 96}, {96, 64}, {64, 48}, {96, 96}, {48, 80}};
        for (int i = 0; i < 6; ++i)
            write(i, samples::photo_like_picture(sizes[i][0], sizes[i][1], static_cast<std::uint32_t>(40 + i)));
        samples::write_music(root / "song.mp3", {6, 44100, 2});
    }
    std::string photo(int i) const { return root / ("photo" + std::to_string(i) + ".jpg"); }
    void write(int i, const samples::picture& picture) const { samples::write_jpeg(photo(i), picture, {90}); }
    slideshow_plan plan(const std::vector<int>& photos) const {
        std::vector<std::string> images;
        for (int i : photos) images.push_back(photo(i));
        return plan_of(images, 2, root / "song.mp3");
    }
    decoded_video render(const std::vector<int>& photos, key_picture_store* store, const std::string& name) const {
        render_setup setup;
        setup.photos = store ? &records : nullptr;
        setup.pictures = store;
        render_slideshow(plan(photos), videos + "/" + name, {}, setup);
        return decode_video(videos + "/" + name);
    }
};

}  // namespace

// A video made with key pictures from earlier videos of the batch decodes to
// exactly the frames the same plan gives on its own, wherever the store
// keeps them: in memory, in its temporary file, or nowhere (dropped).
TEST(KeyPictures, ReuseGivesTheSameFramesWhereverTheyAreKept) {
    struct budget {
        const char* name;
        std::size_t memory;
        std::uint64_t spill;
        bool reused;
    };
    for (const budget& b : {budget{"in memory", key_picture_store::default_memory_budget, 0, true},
                            budget{"spilled to a file", 0, key_picture_store::default_spill_budget, true},
                            budget{"dropped", 0, 0, false}}) {
        SCOPED_TRACE(b.name);
        shared_photos f;
        const int descriptors = open_descriptor_count();
        const std::vector<int> second = {2, 3, 1, 4};
        const decoded_video alone = f.render(second, nullptr, "alone.mp4");
        {
            key_picture_store store(f.videos, b.memory, b.spill);
            // Same frame size (96x96) in both plans: photos 1, 2 and 4 are reused.
            f.render({1, 2, 4, 0}, &store, "first.mp4");
            const decoded_video reused = f.render(second, &store, "second.mp4");
            EXPECT_EQ(store.reused(), b.reused ? 3u : 0u);
            EXPECT_EQ(reused.frame_hashes, alone.frame_hashes);
            EXPECT_TRUE(reused.decoder_messages.empty());
            EXPECT_EQ(reused.run_lengths, std::vector<std::int64_t>(4, 48));
            // The store's file has no name: nothing but the videos is in the folder.
            EXPECT_EQ(folder_entries(f.videos), (std::vector<std::string>{"alone.mp4", "first.mp4", "second.mp4"}));
        }
        EXPECT_EQ(open_descriptor_count(), descriptors);
    }
}

// Another frame size makes the picture again; a photo changed since it was
// stored is made again from its new content; a photo removed since fails its
// video as it would without the store.
TEST(KeyPictures, StoreNoticesFrameSizeAndChangedOrRemovedPhotos) {
    shared_photos f;
    key_picture_store store(f.videos);
    f.render({0, 4}, &store, "a.mp4");   // 96x96 frame
    f.render({0, 1}, &store, "b.mp4");   // 96x96 again: photo 0 reused
    EXPECT_EQ(store.reused(), 1u);
    f.render({0, 3}, &store, "c.mp4");   // 96x64: made again
    EXPECT_EQ(store.reused(), 1u);

    f.write(0, samples::flat_picture(96, 64, 200, 30, 30));  // same size, new content
    const decoded_video changed = f.render({0, 4}, &store, "d.mp4");
    EXPECT_EQ(store.reused(), 2u);  // photo 4 only
    EXPECT_EQ(changed.frame_hashes, f.render({0, 4}, nullptr, "d-alone.mp4").frame_hashes);
    EXPECT_TRUE(close_to(pixel_at(changed.distinct_frames.at(0).get(), 48, 48), expected_yuv(200, 30, 30), 6));

    f.write(1, samples::flat_picture(200, 100, 30, 200, 30));  // a new size: a new frame
    EXPECT_EQ(f.render({1, 4}, &store, "e.mp4").width, 200);

    fs::remove(f.photo(4));
    try {
        f.render({0, 4}, &store, "f.mp4");
        ADD_FAILURE() << "a removed photo was shown";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("'" + f.photo(4) + "': No such file or directory"), std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(fs::exists(f.videos + "/f.mp4"));
}

// The photos of a batch are checked in order before anything is written, and
// made on several threads; a bad photo still fails its video first, naming
// itself, and nothing is left.
TEST(KeyPictures, ThreadsKeepTheOrderOfFailures) {
    shared_photos f;
    std::ofstream(f.photo(5)) << "not a photo";
    fs::remove(f.photo(3));
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        render_setup setup;
        setup.machine.threads = threads;
        try {
            render_slideshow(f.plan({0, 1, 5, 2, 3}), f.videos + "/out.mp4", {}, setup);
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(f.photo(5)), std::string::npos) << e.what();
        }
        EXPECT_TRUE(folder_entries(f.videos).empty());
    }
}

// A video that can't fit in the memory available fails before it starts,
// saying how much it needs; small frames still fit where large ones can't.
TEST(KeyPictures, MemoryIsCheckedBeforeAVideoStarts) {
    scratch_folder root;
    const slideshow_plan plan = plan_of({root / "big.jpg"}, 2, root / "song.mp3");
    samples::write_jpeg(plan.selected_images[0], samples::flat_picture(4032, 3024, 90, 90, 200));
    samples::write_music(plan.selected_audio, {2, 44100, 2});
    render_setup setup;
    setup.machine.memory_available = std::uint64_t{300} << 20;
    try {
        render_slideshow(plan, root / "out.mp4", {}, setup);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("cannot make video '" + (root / "out.mp4") + "': its 4032x3024 frame needs about"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(" MB of memory, and 300 MB are available"), std::string::npos) << message;
    }
    EXPECT_EQ(folder_entries(root.path), (std::vector<std::string>{"big.jpg", "song.mp3"}));

    samples::write_jpeg(plan.selected_images[0], samples::flat_picture(640, 480, 90, 90, 200));
    render_slideshow(plan, root / "out.mp4", {}, setup);
    EXPECT_EQ(decode_video(root / "out.mp4").width, 640);
}
