// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/files/output_folder.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "media_check.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace fs = std::filesystem;
// A batch removes what killed batches left in its output folder: only names
// of its own pattern, only its user's. In a folder several users write to,
// another user's leftovers (folders and files alike) stay.
TEST(OutputFolder, StaleCleanUpRemovesOnlyThisUsersLeftovers) {
    scratch_folder root;
    fs::permissions(root.path, fs::perms::all);
    leave_stale(root.path, ".created_video_1.mp4.AAAAAA", true);
    leave_stale(root.path, ".created_video_2.mp4.BBBBBB", false);
    leave_stale(root.path, ".created_video_3.mp4.CCCCCC", true);
    leave_stale(root.path, ".created_video_4.mp4.DDDDDD", false);
    leave_stale(root.path, ".created_video_5.mp4.toolong1", false);  // not our pattern
    // The third and fourth belong to someone else: root's, cleaned up by
    // an ordinary user (where the test can change users).
    const bool two_users = geteuid() == 0;
    if (two_users) {
        for (const char* ours : {".created_video_1.mp4.AAAAAA", ".created_video_1.mp4.AAAAAA/created_video_0.mp4",
                                 ".created_video_2.mp4.BBBBBB"})
            ASSERT_EQ(lchown((root / ours).c_str(), 65534, 65534), 0);
    }
    const int status = in_child([&] {
        if (two_users && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        if (!two_users) {
            fs::remove_all(root / ".created_video_3.mp4.CCCCCC");
            fs::remove(root / ".created_video_4.mp4.DDDDDD");
        }
        return remove_stale_temporary_videos(root.path) == 2 ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "1: not two removed, 3: no ordinary user";
    std::vector<std::string> left{".created_video_5.mp4.toolong1"};
    if (two_users) left.insert(left.begin(), {".created_video_3.mp4.CCCCCC", ".created_video_4.mp4.DDDDDD"});
    EXPECT_EQ(folder_entries(root.path), left);
}
