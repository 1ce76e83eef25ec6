// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/files/output_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "slideshow/base/names.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/base/system_text.hpp"
#include "slideshow/base/unique_fd.hpp"
#include "slideshow/files/folder_entries.hpp"

namespace tarnquill {
namespace {

namespace fs = std::filesystem;

// Prepares the folder that receives videos and clears out what dead batches left in it. Making a
// folder lists the missing levels first, creates them in one call, then flushes the parent of
// each. The clean-up picks directory entries by name, opens each match relative to the folder's
// descriptor, and removes it after checking owner, lock and name against what was opened. The lock
// is the one a video_output holds on its hidden folder, so a video still being written is passed
// over.
bool exists_here(const fs::path& path) {
    std::error_code ec;
    // A link counts as existing even when its target is gone. An error counts as nothing there,
    // which leaves the creation to report the reason.
    return fs::exists(fs::symlink_status(path, ec));
}

// Removes a stale temporary folder's contents and then the folder: only a
// folder of ours that nobody holds.
bool remove_stale_folder(int folder_fd, const std::string& name, int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) return false;
    // LOCK_NB makes a held lock fail at once instead of waiting for the writer. The name is
    // compared after locking, because it may have passed to another folder since it was opened.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !still_named(folder_fd, name, fd)) return false;
    // The listing gets a descriptor of its own, closed with it (or here when
    // it can't be made).
    unique_fd listing(::dup(fd));
    if (!listing) return false;
    DIR* inside = ::fdopendir(listing.get());
    if (!inside) return false;
    // closedir() closes this descriptor from here on, so the guard must let go of it. The lock
    // survives that close, since `fd` shares the same open folder.
    listing.release();
    // Flags 0 removes no subfolders: one in here stays, the final removal then fails on a folder
    // that isn't empty, and nothing is counted.
    while (const dirent* entry = ::readdir(inside))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            ::unlinkat(fd, entry->d_name, 0);
    ::closedir(inside);
    return ::unlinkat(folder_fd, name.c_str(), AT_REMOVEDIR) == 0;
}

// Removes a stale file named like a temporary folder: only one of ours that
// nobody holds.
bool remove_stale_file(int folder_fd, const std::string& name, int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) return false;
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && still_named(folder_fd, name, fd) &&
           ::unlinkat(folder_fd, name.c_str(), 0) == 0;
}

}  // namespace

// Walks the name from left to right with `at`. In ".created_video_12.mp4.aB3xYz" the digits start
// at 15, ".mp4." at 17 and the six letters at 22, which end the name at 28.
bool is_temporary_video_name(const std::string& name) {
    static const std::string prefix = ".created_video_", middle = ".mp4.";
    if (name.size() < prefix.size() + 1 + middle.size() + temporary_suffix_length) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    std::size_t at = prefix.size();
    const std::size_t digits_start = at;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
    if (at == digits_start) return false;
    if (name.compare(at, middle.size(), middle) != 0) return false;
    at += middle.size();
    if (name.size() - at != temporary_suffix_length) return false;
    // strchr() also finds the terminating NUL of the letters, so a NUL in the name has to be
    // refused separately.
    for (; at < name.size(); ++at)
        if (name[at] == '\0' || std::strchr(temporary_suffix_letters, name[at]) == nullptr) return false;
    return true;
}

int remove_stale_temporary_videos(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    const int dir_fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!is_temporary_video_name(name)) continue;
        // O_NOFOLLOW refuses a link under a matching name, and O_NONBLOCK keeps a FIFO without a
        // writer from stalling the clean-up. What can't be opened is skipped.
        unique_fd fd(::openat(dir_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!fd) continue;
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) continue;
        // A writer holds its lock until the video is renamed or removed:
        // what nobody holds belongs to a batch that is gone.
        if (S_ISDIR(info.st_mode))
            removed += remove_stale_folder(dir_fd, name, fd.get());
        else if (S_ISREG(info.st_mode))
            removed += remove_stale_file(dir_fd, name, fd.get());
    }
    ::closedir(dir);
    return removed;
}

void require_output_folder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return;
        throw failure(
            sentence(TQ_WORDS("library", "cannot write videos into %1: it is not a folder"), {named(folder)}));
    }
    // Kept now, because the lstat() below may overwrite errno.
    const int error = errno;
    struct stat link {};
    if (::lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        throw failure(
            sentence(TQ_WORDS("library", "cannot write videos into %1: it is a link to something that does not exist"),
                     {named(folder)}));
    throw failure(
        sentence(TQ_WORDS("library", "cannot write videos into %1: %2"), {named(folder), system_reason(error)}));
}

void make_output_folder(const std::string& folder) {
    if (exists_here(folder)) return;
    // The folders about to be made, deepest first.
    std::vector<fs::path> missing;
    // Collected before the creation, as afterwards nothing is missing. With only "out" there,
    // "out/a/b/" gives "out/a/b" and then "out/a".
    for (fs::path p = fs::path(folder).lexically_normal(); !p.empty() && !exists_here(p); p = p.parent_path()) {
        if (p.filename().empty()) p = p.parent_path();  // "a/b/" names "a/b"
        missing.push_back(p);
        if (!p.has_parent_path()) break;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throw failure(sentence(TQ_WORDS("library", "cannot create the output folder %1: %2"),
                               {named(folder), system_reason(ec)}));
    for (const fs::path& made : missing) {
        // A new folder's entry is stored in its parent, so the parent is what gets flushed; for a
        // bare "videos" that is the current folder.
        const fs::path parent = made.has_parent_path() ? made.parent_path() : fs::path(".");
        unique_fd fd(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // Some file systems can't sync a folder; the folder is made all the same.
        if (!fd || (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP))
            throw failure(
                sentence(TQ_WORDS("library",
                                  "cannot create the output folder %1: its folder %2 could not be flushed to disk: %3"),
                         {named(folder), named(parent.string()), system_reason(errno)}));
    }
}

}  // namespace tarnquill
