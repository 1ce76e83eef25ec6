// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_memory.hpp"

#include <sys/mman.h>

namespace tarnquill {

// Rounds the start up and the end down to 2 MB boundaries; a range with no whole huge page inside
// makes no madvise call.
void prefer_huge_pages(void* data, std::size_t size) {
    const std::uintptr_t mask = huge_page_size - 1;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + mask) & ~mask;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~mask;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace tarnquill
