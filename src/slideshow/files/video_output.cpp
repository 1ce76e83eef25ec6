// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/files/video_output.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "slideshow/base/names.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/base/system_text.hpp"
#include "slideshow/files/folder_entries.hpp"

namespace tarnquill {
namespace {

// Writes a video through FFmpeg's muxer into a locked hidden folder and renames it into place once
// finished. The constructor opens the output folder, the hidden folder and the file in that order,
// arming a removal for what it creates, and then ties the muxer to the file's descriptor. Callers
// add their streams, call begin(), write() the packets and end with commit(), which frees the
// muxer, so nothing can be written after it. Time is added to a video_timing that the I/O layer
// shares.
constexpr int attempts = 100;

failure write_failure(const std::string& output_name, int error) {
    return failure(sentence(cannot_write_video, {named(output_name), system_reason(error)}));
}

// "out/clip.mp4" gives "out"; a bare "clip.mp4" gives ".", since an empty path can't be opened.
std::string folder_of(const std::string& path) {
    const std::filesystem::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : ".";
}

}  // namespace

// `folder` is a borrowed descriptor that must still be open here. Failure to remove is ignored, as
// a destructor has nobody to report it to.
video_output::entry_removal::~entry_removal() {
    if (folder >= 0 && !name.empty()) ::unlinkat(folder, name.c_str(), flags);
}

// When this throws, ~video_output() doesn't run, but the members already built are destroyed, so
// armed removals still take away the file and the hidden folder.
video_output::video_output(const std::string& output_name, const char* container, video_timing* timing)
    : output_name_(output_name), timing_(timing), writing_before_(timing ? timing->writing : 0) {
    folder_.reset(::open(folder_of(output_name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_) throw write_failure(output_name, errno);
    final_name_ = std::filesystem::path(output_name).filename().string();
    make_hidden_folder();
    // Mode 0666: the kernel applies the umask, as for any new file.
    file_.reset(::openat(hidden_.get(), final_name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file_) throw write_failure(output_name, errno);
    file_removal_.name = final_name_;
    // Setting the folder is what arms the removal, so it comes after the name.
    file_removal_.folder = hidden_.get();
    open_muxer(container);
}

// Makes a folder under a random name, opens it, checks it, locks it and checks it again. A name
// already taken, or a folder lost on the way, costs one attempt and a new name is drawn.
void video_output::make_hidden_folder() {
    std::random_device device;
    std::mt19937 letters(device());
    // sizeof counts the closing NUL as well: 63 bytes hold 62 letters, so the last index is 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof temporary_suffix_letters - 2);
    for (int attempt = 0; !hidden_; ++attempt) {
        if (attempt == attempts)
            throw failure(sentence(
                TQ_WORDS("library", "cannot write video %1: its temporary folder keeps being changed by someone else"),
                {named(output_name_)}));
        // "created_video_3.mp4" gives a name like ".created_video_3.mp4.aB3xYz".
        // is_temporary_video_name() has to recognise this form, or leftovers are never cleaned up.
        std::string name = "." + final_name_ + ".";
        for (std::size_t i = 0; i < temporary_suffix_length; ++i) name += temporary_suffix_letters[pick(letters)];
        if (::mkdirat(folder_.get(), name.c_str(), 0700) != 0) {
            if (errno == EEXIST) continue;
            throw write_failure(output_name_, errno);
        }
        unique_fd hidden(::openat(folder_.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        // Ours, and still under its name: a batch cleaning up stale folders
        // may have removed it in the moment after it was made, and someone
        // else may have put another in its place. Those are left alone.
        if (!hidden || ::fstat(hidden.get(), &info) != 0 || info.st_uid != ::geteuid() ||
            !still_named(folder_.get(), name, hidden.get()))
            continue;
        // Ours: locked while it is written in, or removed again.
        if (::fchmod(hidden.get(), 0700) != 0 || ::flock(hidden.get(), LOCK_EX) != 0) {
            // Saved first, because still_named() and unlinkat() may change errno.
            const int error = errno;
            if (still_named(folder_.get(), name, hidden.get())) ::unlinkat(folder_.get(), name.c_str(), AT_REMOVEDIR);
            throw failure(
                sentence(TQ_WORDS("library", "cannot write video %1: its temporary folder could not be locked: %2"),
                         {named(output_name_), system_reason(error)}));
        }
        if (!still_named(folder_.get(), name, hidden.get())) continue;  // removed by a clean-up before the lock
        // The lock moves along with the descriptor. While it is held, remove_stale_folder() can't
        // get it and leaves the folder alone.
        hidden_ = std::move(hidden);
        hidden_removal_.name = name;
        hidden_removal_.flags = AT_REMOVEDIR;
        hidden_removal_.folder = folder_.get();
    }
}

void video_output::open_muxer(const char* container) {
    io_ = open_descriptor_io(file_.get(), true, nullptr, timing_);
    AVFormatContext* raw = nullptr;
    // The URL opens nothing here, since the bytes go through `pb`; open_for_reading() later
    // compares against it.
    check_av(avformat_alloc_output_context2(&raw, nullptr, container, file_url(output_name_).c_str()),
             cannot_write_video, output_name_);
    muxer_.reset(raw);
    muxer_->pb = io_.get();
    // Tells FFmpeg that `pb` belongs to the caller, so freeing the muxer doesn't close it.
    muxer_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The muxer reads its file back (to move the index to the front) through
    // the same descriptor.
    muxer_->opaque = this;
    muxer_->io_open = open_for_reading;
    muxer_->io_close2 = close_reading;
}

video_output::~video_output() { muxer_.reset(); }

int video_output::open_for_reading(AVFormatContext* muxer, AVIOContext** io, const char* url, int flags,
                                   AVDictionary**) {
    auto* self = static_cast<video_output*>(muxer->opaque);
    // Grants just a second, read-only view of the video itself; any other URL, or a request to
    // write, is refused.
    if ((flags & AVIO_FLAG_WRITE) || std::strcmp(url, muxer->url) != 0) return AVERROR(EPERM);
    try {
        *io = open_descriptor_io(self->file_.get(), false, nullptr, self->timing_).release();
        // FFmpeg holds the new context from here and hands it back through close_reading().
        return 0;
    } catch (const std::bad_alloc&) {
        // An exception must not travel through FFmpeg's C code, so it becomes an error code.
        return AVERROR(ENOMEM);
    }
}

int video_output::close_reading(AVFormatContext*, AVIOContext* io) {
    // Takes the context over, so it is freed on return.
    descriptor_io_ptr closed(io);
    return 0;
}

bool video_output::wants_global_headers() const { return (muxer_->oformat->flags & AVFMT_GLOBALHEADER) != 0; }

AVStream* video_output::add_stream(const AVCodecContext* encoder) {
    AVStream* stream = avformat_new_stream(muxer_.get(), nullptr);
    if (!stream) throw std::bad_alloc();
    stream->time_base = encoder->time_base;
    check_av(avcodec_parameters_from_context(stream->codecpar, encoder), cannot_write_video, output_name_);
    return stream;
}

// The caller has to fill in `codecpar` before begin(), as the header is written from it.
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
    // its file back through open_for_reading().
    options.set("movflags", "+faststart");
    check_av(avformat_write_header(muxer_.get(), &options.entries), cannot_write_video, output_name_);
}

void video_output::write(AVStream* stream, AVPacket* packet, AVRational time_base) {
    const timed muxing(timing_, &video_timing::muxing);
    packet->stream_index = stream->index;
    // Writing the header may have changed the stream's time base, so it is read again for each
    // packet. If the muxer chose 1/12800, a timestamp of 3 in 1/25 becomes 1536.
    av_packet_rescale_ts(packet, time_base, stream->time_base);
    // The muxer may hold packets back to interleave the streams, and takes over the packet's data:
    // `packet` is blank afterwards.
    check_av(av_interleaved_write_frame(muxer_.get(), packet), cannot_write_video, output_name_);
}

void video_output::commit() {
    {
        // The block ends this timer before its total is corrected below. With 5.0 s of muxing, and
        // writing up from 2.0 to 3.5 s, 3.5 s of muxing remain.
        const timed muxing(timing_, &video_timing::muxing);
        check_av(av_write_trailer(muxer_.get()), cannot_write_video, output_name_);
        avio_flush(io_.get());
        // A failed write may show up just in the context's error field, so it is checked once the
        // last buffered bytes are out.
        check_av(io_->error, cannot_write_video, output_name_);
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
    struct stat written {};
    // If the size can't be read, bytes() stays 0 and the video is still put in place.
    if (::fstat(file_.get(), &written) == 0) bytes_ = static_cast<std::uint64_t>(written.st_size);
    // The rename replaces an earlier video in one step. If it fails, both removals are still armed
    // and the earlier video stays.
    if (::renameat(hidden_.get(), final_name_.c_str(), folder_.get(), final_name_.c_str()) != 0)
        throw write_failure(output_name_, errno);
    file_removal_.folder = -1;  // it has its final name now
    ::unlinkat(folder_.get(), hidden_removal_.name.c_str(), AT_REMOVEDIR);
    // Disarmed even if the folder could not be removed, so the destructor doesn't try that name
    // again.
    hidden_removal_.folder = -1;
    // The rename, on disk. Some file systems can't sync a folder; the
    // rename itself has happened.
    const timed folder_sync(timing_, &video_timing::folder_sync);
    // Both removals are disarmed by now, so a failure reported here leaves the video under its
    // final name.
    if (::fsync(folder_.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        throw failure(
            sentence(TQ_WORDS("library", "video %1 was written, but its folder could not be flushed to disk: %2"),
                     {named(output_name_), system_reason(errno)}));
}

}  // namespace tarnquill
