// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the user's photo and music files. Only regular files are taken
// (after following symbolic links); they are opened without blocking, so a
// FIFO or a device named like a photo can't stall a batch; the size limit is
// checked before anything is read; and everything is read through the
// descriptor that was checked, never by name again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slideshow/base/sentence.hpp"
#include "slideshow/base/stop.hpp"
#include "slideshow/base/unique_fd.hpp"

namespace tarnquill {

// What tells one version of a file from another.
struct file_identity {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified_ns = 0, changed_ns = 0;
    bool operator==(const file_identity&) const = default;
};

enum class file_kind { photo, music };

class source_file {
public:
    // `kind` names the file in failures, which read "cannot read image
    // (audio) '<path>': <reason>".
    source_file(const std::string& path, file_kind kind, std::int64_t max_bytes);

    const std::string& path() const { return path_; }
    int fd() const { return fd_.get(); }
    const file_identity& identity() const { return identity_; }

    // The whole file, read in pieces; between them `stop` is looked at.
    std::vector<std::uint8_t> read_all(const stop_flag* stop = nullptr);

    // The failure "cannot read image (audio) '<path>': <reason>".
    failure failure_because(sentence_value reason) const;

private:
    std::string path_;
    file_kind kind_;
    unique_fd fd_;
    file_identity identity_;
};

}  // namespace tarnquill
