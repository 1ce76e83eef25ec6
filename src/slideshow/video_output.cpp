// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_output.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "names.hpp"

namespace tarnquill {
namespace {

// Writes a video inside a locked, hidden folder beside its destination and moves it to its final
// name only when complete. The constructor creates the folder and file and connects the muxer to
// the open descriptor; streams are added next, then come begin(), the packets and commit(). Until
// commit() succeeds in renaming, the removal guards delete what was made. The lock on the folder
// shows that its writer is alive, and the clean-up of stale folders takes the same lock before it
// deletes anything.
constexpr std::size_t suffix_length = 6;
constexpr char suffix_letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Limits the retries, so a folder that keeps changing ends in an error and not an endless loop.
constexpr int attempts = 100;

// The error number is passed in by value, so the calls that build the message can't overwrite it.
std::runtime_error write_failure(const std::string& output_name, int error) {
    return std::runtime_error("cannot write video " + quoted_name(output_name) + ": " + std::strerror(error));
}

// A bare name such as "a.mp4" has no parent path and gives ".", which can be opened like any other
// folder.
std::string folder_of(const std::string& path) {
    const std::filesystem::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : ".";
}

// Inode numbers are unique only within one device, so both must match.
bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// `name` in the folder `folder_fd` is still the file or folder open as `fd`.
bool still_named(int folder_fd, const std::string& name, int fd) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder_fd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           same_file(opened, named);
}

// Removes a stale temporary folder's contents and then the folder: only a
// folder of ours that nobody holds.
bool remove_stale_folder(int folder_fd, const std::string& name, int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) return false;
    // The lock attempt doesn't wait: a live writer makes it fail. The name is checked after
    // locking, since the folder could have been renamed or replaced between the open and the lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !still_named(folder_fd, name, fd)) return false;
    // closedir() closes the descriptor it was given, so it gets a duplicate; `fd` keeps the lock
    // and is still needed for the deletions.
    if (DIR* inside = ::fdopendir(::dup(fd))) {
        while (const dirent* entry = ::readdir(inside))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                ::unlinkat(fd, entry->d_name, 0);
        ::closedir(inside);
    }
    // The folder must be empty to go. A subfolder inside is not removed by the plain unlink above,
    // so this then fails and the result is false.
    return ::unlinkat(folder_fd, name.c_str(), AT_REMOVEDIR) == 0;
}

// Hidden name of the temporary folders: ".<final name>.XXXXXX".
bool is_temporary_video_name(const std::string& name) {
    // ".created_video_<index>.mp4.XXXXXX"
    static const std::string prefix = ".created_video_", middle = ".mp4.";
    // The shortest match has one digit: 15 + 1 + 5 + 6 = 27 characters. This also keeps the later
    // comparisons within the name.
    if (name.size() < prefix.size() + 1 + middle.size() + suffix_length) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    std::size_t at = prefix.size();
    const std::size_t digits_start = at;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
    if (at == digits_start) return false;
    if (name.compare(at, middle.size(), middle) != 0) return false;
    at += middle.size();
    if (name.size() - at != suffix_length) return false;
    // strchr() also finds the string's terminating zero, so a zero character needs its own test.
    for (; at < name.size(); ++at)
        if (std::strchr(suffix_letters, name[at]) == nullptr || name[at] == '\0') return false;
    return true;
}

}  // namespace

// Returns how many leftovers were removed. Failures are passed over: a folder that can't be opened
// gives 0, and an entry that can't be opened or locked is left in place.
int remove_stale_temporary_videos(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    const int dir_fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!is_temporary_video_name(name)) continue;
        // O_NOFOLLOW refuses a symbolic link under a matching name, and O_NONBLOCK keeps the open
        // from hanging on a named pipe.
        unique_fd fd(::openat(dir_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!fd) continue;
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) continue;
        // A writer holds its lock until the video is renamed or removed:
        // what nobody holds belongs to a batch that is gone.
        if (S_ISDIR(info.st_mode)) {
            removed += remove_stale_folder(dir_fd, name, fd.get());
        } else if (S_ISREG(info.st_mode) && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 &&
                   still_named(dir_fd, name, fd.get()) && ::unlinkat(dir_fd, name.c_str(), 0) == 0) {
            ++removed;  // a temporary file of an earlier version
        }
    }
    ::closedir(dir);
    return removed;
}

// A guard acts only while it has a folder descriptor and a name; setting `folder` to -1 disarms
// it.
video_output::entry_removal::~entry_removal() {
    if (folder >= 0 && !name.empty()) ::unlinkat(folder, name.c_str(), flags);
}

video_output::video_output(const std::string& output_name, const char* container, video_timing* timing)
    : output_name_(output_name), timing_(timing), writing_before_(timing ? timing->writing : 0) {
    // Later steps work relative to this descriptor, so they stay in the same folder even if its
    // path is renamed meanwhile.
    folder_.reset(::open(folder_of(output_name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_) throw write_failure(output_name, errno);
    final_name_ = std::filesystem::path(output_name).filename().string();

    std::random_device device;
    std::mt19937 letters(device());
    // The array's size counts the terminating zero, so the last usable index is the size less 2:
    // 61 for the 62 letters and digits.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof suffix_letters - 2);
    for (int attempt = 0; !hidden_; ++attempt) {
        if (attempt == attempts)
            throw std::runtime_error("cannot write video " + quoted_name(output_name) +
                                     ": its temporary folder keeps being changed by someone else");
        std::string name = "." + final_name_ + ".";
        for (std::size_t i = 0; i < suffix_length; ++i) name += suffix_letters[pick(letters)];
        if (::mkdirat(folder_.get(), name.c_str(), 0700) != 0) {
            // The name is taken, so another is drawn; this counts as an attempt too.
            if (errno == EEXIST) continue;
            throw write_failure(output_name, errno);
        }
        unique_fd hidden(::openat(folder_.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        // Ours, and locked, and still under its name: a batch cleaning up
        // stale folders may have removed it in the moment before the lock.
        if (!hidden || ::fstat(hidden.get(), &info) != 0 || info.st_uid != ::geteuid() ||
            ::fchmod(hidden.get(), 0700) != 0 || ::flock(hidden.get(), LOCK_EX) != 0 ||
            !still_named(folder_.get(), name, hidden.get()))
            continue;
        // The descriptor is kept because the lock lasts only while it is open.
        hidden_ = std::move(hidden);
        hidden_removal_.name = name;
        hidden_removal_.flags = AT_REMOVEDIR;
        // Set last, since this is what arms the guard: by now the name and the directory flag are
        // in place.
        hidden_removal_.folder = folder_.get();
    }
    // Mode 0666: the kernel applies the umask, as for any new file.
    file_.reset(::openat(hidden_.get(), final_name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file_) throw write_failure(output_name, errno);
    // Armed only after the exclusive create succeeded, so the guard deletes a file made here and
    // not one that was already there.
    file_removal_.name = final_name_;
    file_removal_.folder = hidden_.get();
    io_ = open_descriptor_io(file_.get(), true, nullptr, timing_);

    AVFormatContext* raw = nullptr;
    // The muxer is given the final path as its URL, though its bytes go to the hidden file through
    // `io_`.
    check_av(avformat_alloc_output_context2(&raw, nullptr, container, file_url(output_name).c_str()),
             "cannot write video", output_name_);
    muxer_.reset(raw);
    muxer_->pb = io_.get();
    // Tells FFmpeg that the I/O context belongs to the caller, so freeing the muxer doesn't close
    // it.
    muxer_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The muxer reads its file back (to move the index to the front) through
    // the same descriptor.
    muxer_->opaque = this;
    muxer_->io_open = open_for_reading;
    muxer_->io_close2 = close_reading;
}

// The muxer goes first, while the I/O context it points to still exists.
video_output::~video_output() { muxer_.reset(); }

int video_output::open_for_reading(AVFormatContext* muxer, AVIOContext** io, const char* url, int flags,
                                   AVDictionary**) {
    auto* self = static_cast<video_output*>(muxer->opaque);
    // Only reading back the muxer's own URL is allowed; a request to write or to open another file
    // is refused.
    if ((flags & AVIO_FLAG_WRITE) || std::strcmp(url, muxer->url) != 0) return AVERROR(EPERM);
    try {
        *io = open_descriptor_io(self->file_.get(), false, nullptr, self->timing_).release();
        return 0;
    } catch (const std::bad_alloc&) {
        // An exception must not pass through FFmpeg's C code, so running out of memory becomes an
        // error code.
        return AVERROR(ENOMEM);
    }
}

int video_output::close_reading(AVFormatContext*, AVIOContext* io) {
    // Takes over the released context and frees it on return; the file's descriptor stays open for
    // the writing and the sync still to come.
    descriptor_io_ptr closed(io);
    return 0;
}

bool video_output::wants_global_headers() const { return (muxer_->oformat->flags & AVFMT_GLOBALHEADER) != 0; }

AVStream* video_output::add_stream(const AVCodecContext* encoder) {
    AVStream* stream = avformat_new_stream(muxer_.get(), nullptr);
    if (!stream) throw std::bad_alloc();
    // This is a request: writing the header may choose another time base, which is why write()
    // converts to the stream's value each time.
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
    const timed muxing(timing_, &video_timing::muxing);
    dictionary options;
    // The index is moved to the front when the trailer is written, which is when the muxer reads
    // its file back.
    options.set("movflags", "+faststart");
    check_av(avformat_write_header(muxer_.get(), &options.entries), "cannot write video", output_name_);
}

void video_output::write(AVStream* stream, AVPacket* packet, AVRational time_base) {
    const timed muxing(timing_, &video_timing::muxing);
    packet->stream_index = stream->index;
    // Changes the packet's timestamps in place, from the caller's units to the stream's.
    av_packet_rescale_ts(packet, time_base, stream->time_base);
    // The muxer takes over the packet's reference and may hold it back until packets of the other
    // stream can be put in decoding order, so the caller gets a blank packet back.
    check_av(av_interleaved_write_frame(muxer_.get(), packet), "cannot write video", output_name_);
}

void video_output::commit() {
    {
        // The inner scope ends this timing before the subtraction below: 4 seconds in the muxer, 3
        // of them writing, leave 1 for muxing.
        const timed muxing(timing_, &video_timing::muxing);
        check_av(av_write_trailer(muxer_.get()), "cannot write video", output_name_);
        avio_flush(io_.get());
        // avio_flush() returns nothing; a failed write shows only in the context's error field,
        // and must be caught before the rename.
        check_av(io_->error, "cannot write video", output_name_);
        muxer_.reset();
    }
    // The writing happened inside the muxer's calls: muxing is the rest.
    if (timing_) timing_->muxing -= timing_->writing - writing_before_;
    // On disk before it takes the final name: after a power cut the final
    // name holds either the earlier video or this one, complete.
    {
        const timed file_sync(timing_, &video_timing::file_sync);
        if (::fsync(file_.get()) != 0) throw write_failure(output_name_, errno);
    }
    // Both names are in one file system, so the rename replaces an earlier video in a single step.
    if (::renameat(hidden_.get(), final_name_.c_str(), folder_.get(), final_name_.c_str()) != 0)
        throw write_failure(output_name_, errno);
    file_removal_.folder = -1;  // it has its final name now
    ::unlinkat(folder_.get(), hidden_removal_.name.c_str(), AT_REMOVEDIR);
    // Disarmed whether or not the folder could be removed; a leftover one doesn't make the
    // finished video a failure.
    hidden_removal_.folder = -1;
    // The rename, on disk. Some file systems can't sync a folder; the
    // rename itself has happened.
    const timed folder_sync(timing_, &video_timing::folder_sync);
    // An error thrown here comes after the rename: the new video already has its final name, and
    // the guards no longer remove it.
    if (::fsync(folder_.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        throw std::runtime_error("video " + quoted_name(output_name_) +
                                 " was written, but its folder could not be flushed to disk: " +
                                 std::strerror(errno));
}

}  // namespace tarnquill
