// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/files/source_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "slideshow/base/names.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/base/system_text.hpp"

namespace tarnquill {

// Opens a photo or music file once, checks the open descriptor and reads through it. The
// constructor settles type and size with fstat() and keeps the file's identity; read_all() sizes
// its buffer from that, so bytes added later are not read. Failures to open, check or read are
// worded by failure_because(), which needs path_ and kind_, so both are set before the first
// check.
source_file::source_file(const std::string& path, file_kind kind, std::int64_t max_bytes) : path_(path), kind_(kind) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
    fd_.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd_) {
        const int error = errno;
        // A socket can't be opened at all (ENXIO): say what it is instead.
        struct stat named {};
        // A regular file or a folder that could not be opened keeps the reason from open().
        if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode) && !S_ISDIR(named.st_mode))
            throw failure_because(sentence(TQ_WORDS("library", "it is not a regular file")));
        throw failure_because(system_reason(error));
    }
    struct stat info {};
    if (::fstat(fd_.get(), &info) != 0) throw failure_because(system_reason(errno));
    if (S_ISDIR(info.st_mode)) throw failure_because(sentence(TQ_WORDS("library", "it is a folder, not a file")));
    if (!S_ISREG(info.st_mode)) throw failure_because(sentence(TQ_WORDS("library", "it is not a regular file")));
    // A file of exactly max_bytes is accepted. The shift turns bytes into whole MB for the
    // message: 52428800 gives 50.
    if (info.st_size > max_bytes)
        throw failure_because(
            sentence(TQ_WORDS("library", "the file is larger than %1 MB, the most supported"), {max_bytes >> 20}));
    // A regular file reads the same either way; plain blocking reads from here.
    ::fcntl(fd_.get(), F_SETFL, ::fcntl(fd_.get(), F_GETFL) & ~O_NONBLOCK);
    identity_ = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                 static_cast<std::uint64_t>(info.st_size),
                 std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec,
                 std::int64_t{info.st_ctim.tv_sec} * 1000000000 + info.st_ctim.tv_nsec};
}

failure source_file::failure_because(sentence_value reason) const {
    return failure(sentence(kind_ == file_kind::photo ? TQ_WORDS("library", "cannot read image %1: %2")
                                                      : TQ_WORDS("library", "cannot read audio %1: %2"),
                            {named(path_), std::move(reason)}));
}

std::vector<std::uint8_t> source_file::read_all(const stop_flag* stop) {
    // Pieces of 4194304 bytes bound how much is read between two looks at `stop`.
    constexpr std::size_t piece = std::size_t{4} << 20;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(identity_.size));
    std::size_t done = 0;
    while (done < data.size()) {
        throw_if_stopped(stop);
        const ssize_t n =
            ::pread(fd_.get(), data.data() + done, std::min(piece, data.size() - done), static_cast<off_t>(done));
        // `done` hasn't moved, so the same range is asked for again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw failure_because(system_reason(errno));
        if (n == 0) break;  // the file shrank since it was opened
        done += static_cast<std::size_t>(n);
    }
    // Cuts off the zeros left in the buffer when the file ended early.
    data.resize(done);
    return data;
}

}  // namespace tarnquill
