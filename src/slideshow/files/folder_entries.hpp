// SPDX-License-Identifier: GPL-3.0-or-later
// Entries of a folder held open: whether a name still refers to what was
// opened under it, and the hidden temporary folders videos are written in.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

namespace tarnquill {

// A video is written in a hidden folder of its own beside its final name:
// ".<final name>.XXXXXX", each X one of these letters.
constexpr std::size_t temporary_suffix_length = 6;
inline constexpr char temporary_suffix_letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// ".created_video_<index>.mp4.XXXXXX": the name of a video's temporary
// folder.
bool is_temporary_video_name(const std::string& name);

// `name` in the folder `folder_fd` is still the file or folder open as `fd`.
inline bool still_named(int folder_fd, const std::string& name, int fd) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder_fd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace tarnquill
