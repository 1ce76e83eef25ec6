// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "names.hpp"
#include "unique_fd.hpp"

namespace tarnquill {
namespace {

namespace fs = std::filesystem;

// The link itself is looked at, not its target, so a symbolic link that points nowhere still
// counts as existing.
bool exists_here(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

void make_output_folder(const std::string& folder) {
    if (exists_here(folder)) return;
    // The folders about to be made, deepest first.
    std::vector<fs::path> missing;
    // This list has to be made before create_directories runs, since afterwards nothing is
    // missing. With only "a" present, "a/b/c" gives "a/b/c" then "a/b", and the loop below flushes
    // "a/b" and "a".
    for (fs::path p = fs::path(folder).lexically_normal(); !p.empty() && !exists_here(p); p = p.parent_path()) {
        // Without this step "a/b/" and "a/b" would both be listed, and the parent of the first
        // would be the new folder itself.
        if (p.filename().empty()) p = p.parent_path();  // "a/b/" names "a/b"
        missing.push_back(p);
        if (!p.has_parent_path()) break;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error("cannot create the output folder " + quoted_name(folder) + ": " + ec.message());
    for (const fs::path& made : missing) {
        // A bare relative name such as "out" has no parent path; its entry is in the current
        // directory, so that is what gets flushed.
        const fs::path parent = made.has_parent_path() ? made.parent_path() : fs::path(".");
        unique_fd fd(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // Some file systems can't sync a folder; the folder is made all the same.
        if (!fd || (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP))
            throw std::runtime_error("cannot create the output folder " + quoted_name(folder) + ": its folder " +
                                     quoted_name(parent.string()) + " could not be flushed to disk: " +
                                     std::strerror(errno));
    }
}

}  // namespace tarnquill
