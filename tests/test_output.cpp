// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/base/parallel.hpp"
#include "slideshow/slideshow.hpp"
#include "slideshow/files/video_output.hpp"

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
            symlink(target.c_str(), swap.c_str());
            if (rename(swap.c_str(), name.c_str()) != 0) {
                // A folder can't be replaced by a link: moved away first.
                rename(name.c_str(), (folder + "/.moved-" + std::to_string(round)).c_str());
                symlink(target.c_str(), swap.c_str());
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
TEST(Output, NamesSwappedByOthersAreNeverFollowed) {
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
    try {
        create_multiple_videos(root / "images", root / "images", "3", shared);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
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
TEST(Output, FailedSetUpLeavesNothing) {
    scratch_folder root;
    std::ofstream(root / "created_video_0.mp4") << "earlier video";
    const int descriptors = open_descriptor_count();
    EXPECT_THROW(video_output(root / "created_video_0.mp4", "no-such-container"), std::runtime_error);
    EXPECT_EQ(open_descriptor_count(), descriptors);
    EXPECT_EQ(folder_entries(root.path), std::vector<std::string>{"created_video_0.mp4"});
    EXPECT_EQ(read_file(root / "created_video_0.mp4"), "earlier video");
}

// Work on helper threads: a failure in it, or a stop asked for while the
// caller waits, comes out of the call once every helper is joined.
TEST(Parallel, FailuresAndStopsComeOutAfterEveryHelperIsJoined) {
    // Four helpers take the first four pieces: the fourth fails, the others
    // go on until they are told to stop, and no further piece is started.
    std::atomic<int> finished{0};
    EXPECT_THROW(run_in_parallel(
                     8, 4,
                     [&](std::size_t i, const stop_flag& stop) {
                         if (i == 3) throw std::logic_error("work failed");
                         while (!stop) usleep(1000);
                         ++finished;
                     },
                     [] {}),
                 std::logic_error);
    EXPECT_EQ(finished.load(), 3);
    usleep(20000);
    EXPECT_EQ(finished.load(), 3);  // all joined: nothing runs on

    std::atomic<int> stopped{0};
    EXPECT_THROW(run_in_parallel(
                     2, 2,
                     [&](std::size_t, const stop_flag& stop) {
                         while (!stop) usleep(1000);
                         ++stopped;
                     },
                     [] { throw std::runtime_error("cancelled"); }),
                 std::runtime_error);
    EXPECT_EQ(stopped.load(), 2);
}
