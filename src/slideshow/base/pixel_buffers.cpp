// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/pixel_buffers.hpp"

#include <sys/mman.h>

#include <mutex>

namespace tarnquill {
namespace {

// At most this much is kept for reuse: the buffers of a couple of phone
// photos in progress.
constexpr std::size_t kept_limit = std::size_t{256} << 20;

struct kept_buffer {
    void* data;
    std::size_t bytes;  // rounded to whole huge pages
};

// `total` is the sum of the sizes in `buffers`; both change together under `mutex`.
struct kept_buffers {
    std::mutex mutex;
    std::vector<kept_buffer> buffers;
    std::size_t total = 0;
};

kept_buffers& kept() {
    static kept_buffers* buffers = new kept_buffers;  // never destroyed: used until the process ends
    return *buffers;
}

// Rounds up to whole 2 MB pages: 5 MB becomes 6 MB, while 4 MB stays 4 MB.
std::size_t rounded(std::size_t bytes) { return (bytes + huge_page_size - 1) / huge_page_size * huge_page_size; }

void free_now(void* data) { ::operator delete (data, std::align_val_t{huge_page_size}); }

}  // namespace

void prefer_huge_pages(void* data, std::size_t size) {
    const std::uintptr_t mask = huge_page_size - 1;
    // The start is rounded up and the end down, so only pages wholly inside the range are advised.
    // For 4 MB starting at 1 MB, that is 2 MB to 4 MB, a single page; a range without a whole page
    // is skipped.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + mask) & ~mask;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~mask;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

void* allocate_pixels(std::size_t bytes) {
    const std::size_t size = rounded(bytes);
    {
        kept_buffers& k = kept();
        std::lock_guard<std::mutex> lock(k.mutex);
        for (std::size_t i = 0; i < k.buffers.size(); ++i) {
            // Sizes are compared after rounding, so a 5 MB request can reuse a buffer made for 5.5
            // MB. The reused memory still holds its old contents.
            if (k.buffers[i].bytes != size) continue;
            void* data = k.buffers[i].data;
            k.total -= size;
            k.buffers.erase(k.buffers.begin() + static_cast<std::ptrdiff_t>(i));
            return data;
        }
    }
    void* data = ::operator new (size, std::align_val_t{huge_page_size});
    // Advised before anything is written, as the first write is what makes the kernel supply the
    // pages.
    prefer_huge_pages(data, size);
    return data;
}

void free_pixels(void* data, std::size_t bytes) {
    if (!data) return;
    // `bytes` must round to the same size as at allocation, since later reuse relies on it.
    const std::size_t size = rounded(bytes);
    {
        kept_buffers& k = kept();
        std::lock_guard<std::mutex> lock(k.mutex);
        // With 250 MB kept, a 6 MB buffer still fits the limit; an 8 MB one is freed at once.
        if (k.total + size <= kept_limit) {
            k.buffers.push_back({data, size});
            k.total += size;
            return;
        }
    }
    free_now(data);
}

void release_kept_buffers() {
    std::vector<kept_buffer> buffers;
    {
        kept_buffers& k = kept();
        std::lock_guard<std::mutex> lock(k.mutex);
        // The list is taken under the lock and freed after it, so other threads don't wait while
        // memory goes back.
        buffers.swap(k.buffers);
        k.total = 0;
    }
    for (const kept_buffer& b : buffers) free_now(b.data);
}

}  // namespace tarnquill
