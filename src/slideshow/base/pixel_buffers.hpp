// SPDX-License-Identifier: GPL-3.0-or-later
// Memory for whole pictures (tens of megabytes each, made and dropped for
// every photo). Such buffers are asked to come in huge pages: each photo
// otherwise costs tens of thousands of page faults when its buffers are
// first written, which on virtual machines takes as long as the colour
// conversion itself. Buffers that are given back are kept for the next
// picture of the same size (up to a bound), so the kernel does not have to
// clear fresh pages for every photo; release_kept_buffers() hands them back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace tarnquill {

constexpr std::size_t huge_page_size = std::size_t{2} << 20;

// Every picture buffer starts on a 64-byte boundary and is followed by
// this much room: FFmpeg's SIMD code (colour conversion, scaling) reads
// and writes whole vectors, up to a few beyond the end of a row, and so
// beyond the end of the last one, as FFmpeg's own frame buffers allow.
constexpr std::size_t pixel_alignment = 64;
constexpr std::size_t pixel_padding = 256;

// Asks the kernel to back the whole 2 MB pages inside [data, data + size)
// with huge pages. Only a wish: nothing changes where they are off.
void prefer_huge_pages(void* data, std::size_t size);

// Buffers of 4 MB and more: on 2 MB boundaries, preferring huge pages, and
// taken from those given back when one of the same size is there. `bytes`
// includes any padding the caller wants.
constexpr std::size_t large_buffer_bytes = std::size_t{4} << 20;
void* allocate_pixels(std::size_t bytes);
void free_pixels(void* data, std::size_t bytes);
// Frees the buffers kept for reuse (at the end of a video).
void release_kept_buffers();

template <typename T>
struct pixel_allocator {
    using value_type = T;
    pixel_allocator() = default;
    template <typename U>
    pixel_allocator(const pixel_allocator<U>&) {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T) + pixel_padding;
        if (bytes < large_buffer_bytes)
            return static_cast<T*>(::operator new (bytes, std::align_val_t{pixel_alignment}));
        return static_cast<T*>(allocate_pixels(bytes));
    }
    void deallocate(T* data, std::size_t n) {
        const std::size_t bytes = n * sizeof(T) + pixel_padding;
        if (bytes < large_buffer_bytes)
            ::operator delete (data, std::align_val_t{pixel_alignment});
        else
            free_pixels(data, bytes);
    }
    friend bool operator==(const pixel_allocator&, const pixel_allocator&) { return true; }
};

using pixel_bytes = std::vector<std::uint8_t, pixel_allocator<std::uint8_t>>;

// Frees what it holds when the scope ends: kept buffers live no longer
// than the video that made them.
struct kept_buffers_scope {
    kept_buffers_scope() = default;
    kept_buffers_scope(const kept_buffers_scope&) = delete;
    kept_buffers_scope& operator=(const kept_buffers_scope&) = delete;
    ~kept_buffers_scope() { release_kept_buffers(); }
};

}  // namespace tarnquill
