// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/files/video_output.hpp"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/files/output_folder.hpp"
#include "slideshow/pictures/key_picture_store.hpp"
#include "slideshow/slideshow.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;

namespace {

// A process of another user's making in a shared folder: it keeps renaming
// a symbolic link to `target` over every temporary name of ours it sees,
// and moves our temporary folders away to put such a link in their place.
pid_t start_swapping_names(const std::string& folder, const std::string& target) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const std::string swap = folder + "/.swap";
    for (unsigned round = 0;; ++round) {
        DIR* dir = opendir(folder.c_str());
        if (!dir) continue;
        while (const dirent* entry = readdir(dir)) {
            if (std::strncmp(entry->d_name, ".created_video_", 15) != 0) continue;
            const std::string name = folder + "/" + entry->d_name;
            (void)!symlink(target.c_str(), swap.c_str());  // an existing one is renamed all the same
            if (rename(swap.c_str(), name.c_str()) != 0) {
                // A folder can't be replaced by a link: moved away first.
                rename(name.c_str(), (folder + "/.moved-" + std::to_string(round)).c_str());
                (void)!symlink(target.c_str(), swap.c_str());
                rename(swap.c_str(), name.c_str());
            }
        }
        closedir(dir);
    }
}

}  // namespace

// Another user of a shared output folder swaps symbolic links in for our
// temporary names all the time: nothing outside the folder changes, every
// video ends up under its final name as a regular file, and it decodes.
TEST(VideoOutput, NamesSwappedByOthersAreNeverFollowed) {
    scratch_folder root;
    fs::create_directories(root / "images");
    for (int i = 0; i < 13; ++i)
        samples::write_jpeg(root / ("images/p" + std::to_string(i) + ".jpg"),
                            samples::photo_like_picture(96, 64, static_cast<std::uint32_t>(i)));
    samples::write_music(root / "images/song.mp3", {2, 22050, 1});
    const std::string outside = root / "outside";
    fs::create_directories(outside);
    std::ofstream(outside + "/precious.txt") << "precious";
    const std::string shared = root / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all);

    const pid_t swapper = start_swapping_names(shared, outside + "/precious.txt");
    testing::internal::CaptureStdout();
    batch_observer nobody;
    EXPECT_EQ(failure_of([&] {
                  create_multiple_videos({root / "images", root / "images", "3", shared, 0, {}, {}}, nobody);
              }),
              "");
    testing::internal::GetCapturedStdout();
    kill(swapper, SIGKILL);
    waitpid(swapper, nullptr, 0);

    EXPECT_EQ(read_file(outside + "/precious.txt"), "precious");
    EXPECT_EQ(folder_entries(outside), std::vector<std::string>{"precious.txt"});
    for (int k = 0; k < 3; ++k) {
        const std::string video = shared + "/created_video_" + std::to_string(k) + ".mp4";
        SCOPED_TRACE(video);
        struct stat info {};
        ASSERT_EQ(lstat(video.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_TRUE(decode_video(video).decoder_messages.empty());
    }
}

// A failure inside the set-up of a video's file (here a container FFmpeg
// doesn't have), after its temporary file is made: nothing is left, no
// descriptor stays open, and the earlier video is untouched.
TEST(VideoOutput, FailedSetUpLeavesNothing) {
    scratch_folder root;
    std::ofstream(root / "created_video_0.mp4") << "earlier video";
    const int descriptors = open_descriptor_count();
    EXPECT_THROW(video_output(root / "created_video_0.mp4", "no-such-container"), std::runtime_error);
    EXPECT_EQ(open_descriptor_count(), descriptors);
    EXPECT_EQ(folder_entries(root.path), std::vector<std::string>{"created_video_0.mp4"});
    EXPECT_EQ(read_file(root / "created_video_0.mp4"), "earlier video");
}

namespace {}  // namespace

// Faults where the system refuses a call, each in a child process in which
// that call fails: nothing of ours is left behind, and no descriptor leaks.
TEST(VideoOutput, RefusedSystemCallsLeaveNothingBehind) {
    // The temporary folder of a video can't be locked (a network file
    // system without locks): the video fails saying so, and the folder it
    // made is gone.
    {
        scratch_folder root;
        const int status = in_child([&] {
            if (!make_calls_fail({{SYS_flock, ENOLCK}})) return 3;
            try {
                video_output out(root / "created_video_0.mp4");
            } catch (const std::exception& e) {
                return std::string(e.what()).find("could not be locked: No locks available") != std::string::npos ? 0
                                                                                                                  : 2;
            }
            return 1;
        });
        EXPECT_EQ(status, 0) << "1: no failure, 2: another failure, 3: no filter";
        EXPECT_TRUE(folder_entries(root.path).empty());
    }
    // A stale folder whose listing can't be opened: it stays, and the
    // descriptor made for the listing is closed again.
    {
        scratch_folder root;
        leave_stale(root.path, ".created_video_1.mp4.AAAAAA", true);
        // Counted without listing a folder, which the failing call stops.
        const auto descriptors = [] {
            int open = 0;
            for (int fd = 0; fd < 1024; ++fd) open += fcntl(fd, F_GETFD) != -1;
            return open;
        };
        const int status = in_child([&] {
            const int before = descriptors();
            if (!make_calls_fail({{SYS_fcntl, EIO, 1, F_GETFL}})) return 3;
            remove_stale_temporary_videos(root.path);
            return descriptors() == before ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << "1: a descriptor leaked, 3: no filter";
    }
    // The key picture store's file, where the file system has no unnamed
    // files and its name can't be removed: not used, so nothing is written
    // into a file that outlives the batch.
    {
        scratch_folder root;
        const int status = in_child([&] {
            if (!make_calls_fail({{SYS_open, EOPNOTSUPP, 1, O_TMPFILE & ~O_DIRECTORY, true},
                                  {SYS_openat, EOPNOTSUPP, 2, O_TMPFILE & ~O_DIRECTORY, true},
                                  {SYS_unlink, EPERM},
                                  {SYS_unlinkat, EPERM}}))
                return 3;
            key_picture_store store(root.path, 0);
            key_picture_settings settings;
            const video_frame frame{64, 48, 64, 48};
            const std::string path = root / "photo.jpg";
            auto picture = std::make_shared<key_picture>();
            picture->headers = {1, 2, 3};
            picture->pictures = {{4, 5, 6}};
            store.keep({&path, {}, frame, settings}, {}, picture);
            return store.find({&path, {}, frame, settings}, {}) == nullptr ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << "1: kept in a file that has a name, 3: no filter";
        for (const std::string& left : folder_entries(root.path)) EXPECT_EQ(fs::file_size(root / left), 0u) << left;
    }
}
