// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/files/descriptor_io.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tarnquill {
namespace {

// Connects an AVIOContext to a descriptor through three callbacks that share one heap-allocated
// state, passed as the context's opaque pointer. Reads and writes work at the state's position and
// advance it, and seeks just set it, so the descriptor's own offset is never used. The context
// owns the state and the buffer, and its deleter frees both.
constexpr int buffer_size = 1 << 16;

struct descriptor_state {
    int fd;
    std::int64_t position = 0;
    const stop_flag* stop;
    std::int64_t readable = INT64_MAX;  // bytes still to be read before reading ends
    bool limit_reached = false;         // reading ended there
    video_timing* timing = nullptr;
};

int read_at(void* opaque, std::uint8_t* buffer, int size) {
    auto* state = static_cast<descriptor_state*>(opaque);
    if (stop_requested(state->stop)) return AVERROR_EXIT;
    if (state->readable <= 0) {
        // Set only when a read is tried past the limit: with 100 bytes allowed, the first read is
        // cut to 100 at most, and only a read after the hundredth byte lands here.
        state->limit_reached = true;
        return AVERROR_EOF;
    }
    const timed reading(state->timing, &video_timing::writing);
    size = static_cast<int>(std::min<std::int64_t>(size, state->readable));
    for (;;) {
        const ssize_t n = ::pread(state->fd, buffer, static_cast<std::size_t>(size), state->position);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return AVERROR(errno);
        if (n == 0) return AVERROR_EOF;
        state->position += n;
        state->readable -= n;
        return static_cast<int>(n);
    }
}

int write_at(void* opaque, std::uint8_t* buffer, int size) {
    auto* state = static_cast<descriptor_state*>(opaque);
    const timed writing(state->timing, &video_timing::writing);
    int done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(state->fd, buffer + done, static_cast<std::size_t>(size - done), state->position);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return AVERROR(errno);
        // Zero bytes written would repeat this loop forever, so it counts as an I/O error.
        if (n == 0) return AVERROR(EIO);
        done += static_cast<int>(n);
        state->position += n;
    }
    return done;
}

std::int64_t seek_to(void* opaque, std::int64_t offset, int whence) {
    auto* state = static_cast<descriptor_state*>(opaque);
    struct stat info {};
    // FFmpeg may add AVSEEK_FORCE to any whence; it is masked off so that the cases match.
    switch (whence & ~AVSEEK_FORCE) {
    // A question about the size, not a move: the position stays.
    case AVSEEK_SIZE:
        if (::fstat(state->fd, &info) != 0) return AVERROR(errno);
        return info.st_size;
    case SEEK_SET: break;
    case SEEK_CUR: offset += state->position; break;
    case SEEK_END:
        if (::fstat(state->fd, &info) != 0) return AVERROR(errno);
        offset += info.st_size;
        break;
    default: return AVERROR(EINVAL);
    }
    if (offset < 0) return AVERROR(EINVAL);
    // The read limit is untouched, so bytes read again after seeking back count against it again.
    state->position = offset;
    return offset;
}

}  // namespace

// The state goes first, while the context still points to it. The buffer is freed through the
// context because FFmpeg may have replaced the one allocated at opening, and avio_context_free
// leaves it alone.
void descriptor_io_deleter::operator()(AVIOContext* io) const {
    delete static_cast<descriptor_state*>(io->opaque);
    av_freep(&io->buffer);
    avio_context_free(&io);
}

void limit_reading(AVIOContext* io, std::int64_t bytes) {
    auto* state = static_cast<descriptor_state*>(io->opaque);
    // Counts bytes fetched from the descriptor, including those still waiting in the context's
    // buffer.
    state->readable = bytes < 0 ? INT64_MAX : bytes;
}

bool reading_limit_reached(const AVIOContext* io) {
    return static_cast<const descriptor_state*>(io->opaque)->limit_reached;
}

descriptor_io_ptr open_descriptor_io(int fd, bool write, const stop_flag* stop, video_timing* timing) {
    auto state = std::make_unique<descriptor_state>(descriptor_state{fd, 0, stop, INT64_MAX, false, timing});
    auto* buffer = static_cast<unsigned char*>(av_malloc(buffer_size));
    if (!buffer) throw std::bad_alloc();
    AVIOContext* io = avio_alloc_context(buffer, buffer_size, write ? 1 : 0, state.get(), write ? nullptr : read_at,
                                         write ? write_at : nullptr, seek_to);
    if (!io) {
        av_free(buffer);
        throw std::bad_alloc();
    }
    // Until here the unique_ptr frees the state if an allocation fails.
    state.release();  // the context's now
    return descriptor_io_ptr(io);
}

}  // namespace tarnquill
