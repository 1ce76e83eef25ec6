// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/key_picture_store.hpp"

#include <gtest/gtest.h>

#include <sys/syscall.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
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
    decoded_video render(const std::vector<int>& photos, batch_stores* stores, const std::string& name,
                         const video_settings& settings = {}) const {
        render_setup setup;
        setup.stores = stores;
        render_slideshow(plan(photos), videos + "/" + name, settings, setup);
        return decode_video(videos + "/" + name);
    }
};

}  // namespace

// A video made with key pictures from earlier videos of the batch decodes to
// exactly the frames the same plan gives on its own, wherever the store
// keeps them: in memory, in its temporary file, or nowhere (dropped).
TEST(KeyPictureStore, ReuseGivesTheSameFramesWhereverTheyAreKept) {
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
            batch_stores stores(f.videos, b.memory, b.spill);
            const key_picture_store& store = stores.pictures;
            // Same frame size (96x96) in both plans: photos 1, 2 and 4 are reused.
            f.render({1, 2, 4, 0}, &stores, "first.mp4");
            const decoded_video reused = f.render(second, &stores, "second.mp4");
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
TEST(KeyPictureStore, StoreNoticesFrameSizeAndChangedOrRemovedPhotos) {
    shared_photos f;
    batch_stores stores(f.videos);
    const key_picture_store& store = stores.pictures;
    f.render({0, 4}, &stores, "a.mp4");  // 96x96 frame
    f.render({0, 1}, &stores, "b.mp4");  // 96x96 again: photo 0 reused
    EXPECT_EQ(store.reused(), 1u);
    f.render({0, 3}, &stores, "c.mp4");  // 96x64: made again
    EXPECT_EQ(store.reused(), 1u);

    f.write(0, samples::flat_picture(96, 64, 200, 30, 30));  // same size, new content
    const decoded_video changed = f.render({0, 4}, &stores, "d.mp4");
    EXPECT_EQ(store.reused(), 2u);  // photo 4 only
    EXPECT_EQ(changed.frame_hashes, f.render({0, 4}, nullptr, "d-alone.mp4").frame_hashes);
    EXPECT_TRUE(close_to(pixel_at(changed.distinct_frames.at(0).get(), 48, 48), expected_yuv(200, 30, 30), 6));

    f.write(1, samples::flat_picture(200, 100, 30, 200, 30));  // a new size: a new frame
    EXPECT_EQ(f.render({1, 4}, &stores, "e.mp4").width, 200);

    // On a blurred background a photo is another key picture, kept apart;
    // shown again on one, it is not encoded again.
    const std::size_t before = store.reused();
    const video_settings blurred{{}, frame_background::blurred_photo};
    f.render({0, 4}, &stores, "g.mp4", blurred);
    EXPECT_EQ(store.reused(), before);
    const decoded_video again = f.render({4, 0}, &stores, "h.mp4", blurred);
    EXPECT_EQ(store.reused(), before + 2);
    EXPECT_EQ(again.frame_hashes, f.render({4, 0}, nullptr, "h-alone.mp4", blurred).frame_hashes);

    fs::remove(f.photo(4));
    const std::string failure = failure_of([&] { f.render({0, 4}, &stores, "f.mp4"); });
    EXPECT_NE(failure.find("'" + f.photo(4) + "': No such file or directory"), std::string::npos) << failure;
    EXPECT_FALSE(fs::exists(f.videos + "/f.mp4"));
}

namespace {

key_picture picture_of(std::size_t bytes, std::uint8_t fill) {
    key_picture p;
    p.headers = {0, 0, 0, 1, 0x67, fill};
    p.pictures.push_back(std::vector<std::uint8_t>(bytes, fill));
    return p;
}

}  // namespace

// Key pictures kept on disk never take the room the videos need: none is
// kept there unless the disk keeps the room asked for, and what is there
// is given back when the disk runs low or a write to it fails. Losing them
// only costs the time to make them again.
TEST(KeyPictureStore, KeptPicturesGiveTheDiskBackToTheVideos) {
    scratch_folder root;
    std::uint64_t free = std::uint64_t{1} << 40;
    key_picture_store store(root.path, 0, key_picture_store::default_spill_budget,
                            [&](const std::string&) { return free; });
    const fit_box box;
    const video_frame frame = frame_for({{64, 64}});
    const key_picture_settings settings = key_picture_settings_for({});
    const file_identity identity{};
    const std::string a = "a.jpg", b = "b.jpg", c = "c.jpg";
    const auto keep = [&](const std::string& path, std::uint8_t fill) {
        store.keep({&path, box, frame, settings}, identity, std::make_shared<key_picture>(picture_of(100000, fill)));
    };
    const auto kept = [&](const std::string& path) {
        return store.find({&path, box, frame, settings}, identity) != nullptr;
    };
    constexpr std::uint64_t room = 50'000'000;
    store.leave_room(room);
    keep(a, 1);
    EXPECT_TRUE(kept(a));
    EXPECT_GT(store.spilled_bytes(), 100000u);

    // Too little room beside the next picture: it is not kept.
    free = room + 50000;
    keep(b, 2);
    EXPECT_FALSE(kept(b));
    EXPECT_TRUE(kept(a));
    // The disk runs low: what was kept goes, and the room comes back.
    free = room - 1;
    store.leave_room(room);
    EXPECT_EQ(store.spilled_bytes(), 0u);
    EXPECT_FALSE(kept(a));

    // A write that fails (a full disk) gives the file's space back at once.
    free = std::uint64_t{1} << 40;
    keep(a, 1);
    ASSERT_TRUE(kept(a));
    const int status = in_child([&] {
        if (!make_calls_fail({{SYS_pwrite64, ENOSPC}})) return 3;
        keep(c, 3);
        if (store.spilled_bytes() != 0 || kept(a) || kept(c)) return 1;
        return 0;
    });
    EXPECT_EQ(status, 0) << "1: the file kept its bytes, 3: no system call filter";
}
