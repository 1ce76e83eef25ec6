// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_output.hpp"

#include "names.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace tarnquill {
namespace {

constexpr std::size_t suffix_length = 6;
constexpr char suffix_letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::runtime_error write_failure(const std::string& output_name, int error) {
    return std::runtime_error("cannot write video " + quoted(output_name) + ": " + std::strerror(error));
}

std::string folder_of(const std::string& path) {
    const std::filesystem::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : ".";
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Flushes a folder's entries (a rename in it) to disk.
void sync_folder(const std::string& folder, const std::string& output_name) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw write_failure(output_name, errno);
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems can't sync a folder; the rename itself has happened.
    if (synced != 0 && error != EINVAL && error != ENOTSUP) throw write_failure(output_name, error);
}

}  // namespace

bool is_temporary_video_name(const std::string& name) {
    // ".created_video_<index>.mp4.XXXXXX"
    static const std::string prefix = ".created_video_", middle = ".mp4.";
    if (name.size() < prefix.size() + 1 + middle.size() + suffix_length) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    std::size_t at = prefix.size();
    const std::size_t digits_start = at;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
    if (at == digits_start) return false;
    if (name.compare(at, middle.size(), middle) != 0) return false;
    at += middle.size();
    if (name.size() - at != suffix_length) return false;
    for (; at < name.size(); ++at)
        if (std::strchr(suffix_letters, name[at]) == nullptr || name[at] == '\0') return false;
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
        const int fd = ::openat(dir_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {}, named {};
        // A writer holds its lock until the file is renamed or removed: a
        // file nobody holds belongs to a batch that is gone.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dir_fd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && same_file(opened, named) &&
            ::unlinkat(dir_fd, name.c_str(), 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

video_output::video_output(const std::string& output_name) : output_name_(output_name) {
    const std::filesystem::path target(output_name);
    std::string hidden_name = ".";
    hidden_name.append(target.filename().string()).append(".");
    const std::string base = (std::filesystem::path(folder_of(output_name)) / hidden_name).string();
    std::random_device device;
    std::mt19937 letters(device());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof suffix_letters - 2);
    for (int attempt = 0; lock_fd_ < 0; ++attempt) {
        std::string path = base;
        for (std::size_t i = 0; i < suffix_length; ++i) path += suffix_letters[pick(letters)];
        // Mode 0666: the kernel applies the umask, as for any new file.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST && attempt < 100) continue;
            throw write_failure(output_name, errno);
        }
        // Locked, and still ours: a batch cleaning up stale files may have
        // removed it in the moment before the lock.
        struct stat opened {}, named {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            same_file(opened, named)) {
            lock_fd_ = fd;
            temporary_path_ = path;
        } else {
            ::close(fd);
            if (attempt >= 100) throw std::runtime_error("cannot write video " + quoted(output_name) + ": its temporary file keeps vanishing");
        }
    }
    AVFormatContext* raw = nullptr;
    check_av(avformat_alloc_output_context2(&raw, nullptr, "mp4", file_url(temporary_path_).c_str()),
             "cannot write video", output_name_);
    muxer_.reset(raw);
}

video_output::~video_output() {
    muxer_.reset();
    if (!committed_ && !temporary_path_.empty()) ::unlink(temporary_path_.c_str());
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool video_output::wants_global_headers() const { return (muxer_->oformat->flags & AVFMT_GLOBALHEADER) != 0; }

AVStream* video_output::add_stream(const AVCodecContext* encoder) {
    AVStream* stream = avformat_new_stream(muxer_.get(), nullptr);
    if (!stream) throw std::bad_alloc();
    stream->time_base = encoder->time_base;
    check_av(avcodec_parameters_from_context(stream->codecpar, encoder), "cannot write video", output_name_);
    return stream;
}

AVStream* video_output::add_stream(AVRational time_base) {
    AVStream* stream = avformat_new_stream(muxer_.get(), nullptr);
    if (!stream) throw std::bad_alloc();
    stream->time_base = time_base;
    return stream;
}

void video_output::begin() {
    check_av(avio_open(&muxer_->pb, file_url(temporary_path_).c_str(), AVIO_FLAG_WRITE), "cannot write video",
             output_name_);
    dictionary options;
    options.set("movflags", "+faststart");
    check_av(avformat_write_header(muxer_.get(), &options.entries), "cannot write video", output_name_);
}

void video_output::write(AVStream* stream, AVPacket* packet, AVRational time_base) {
    packet->stream_index = stream->index;
    av_packet_rescale_ts(packet, time_base, stream->time_base);
    check_av(av_interleaved_write_frame(muxer_.get(), packet), "cannot write video", output_name_);
}

void video_output::commit() {
    check_av(av_write_trailer(muxer_.get()), "cannot write video", output_name_);
    check_av(avio_closep(&muxer_->pb), "cannot write video", output_name_);
    muxer_.reset();
    // On disk before it takes the final name: after a power cut the final
    // name holds either the earlier video or this one, complete.
    if (::fsync(lock_fd_) != 0) throw write_failure(output_name_, errno);
    if (::rename(temporary_path_.c_str(), output_name_.c_str()) != 0) throw write_failure(output_name_, errno);
    committed_ = true;
    sync_folder(folder_of(output_name_), output_name_);
}

}  // namespace tarnquill
