// SPDX-License-Identifier: GPL-3.0-or-later
// Memory for whole pictures (tens of megabytes each, made and dropped for
// every photo). Such buffers are asked to come in huge pages: each photo
// otherwise costs tens of thousands of page faults when its buffers are
// first written, which on virtual machines takes as long as the colour
// conversion itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace tarnquill {

constexpr std::size_t huge_page_size = std::size_t{2} << 20;

// Asks the kernel to back the whole 2 MB pages inside [data, data + size)
// with huge pages. Only a wish: nothing changes where they are off.
void prefer_huge_pages(void* data, std::size_t size);

// Allocates buffers of 4 MB and more on 2 MB boundaries, preferring huge pages.
template <typename T>
struct picture_allocator {
    using value_type = T;
    picture_allocator() = default;
    template <typename U>
    picture_allocator(const picture_allocator<U>&) {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < large) return static_cast<T*>(::operator new(bytes));
        const std::size_t rounded = (bytes + huge_page_size - 1) / huge_page_size * huge_page_size;
        void* data = ::operator new(rounded, std::align_val_t{huge_page_size});
        prefer_huge_pages(data, rounded);
        return static_cast<T*>(data);
    }
    void deallocate(T* data, std::size_t n) {
        if (n * sizeof(T) < large) ::operator delete(data);
        else ::operator delete(data, std::align_val_t{huge_page_size});
    }
    friend bool operator==(const picture_allocator&, const picture_allocator&) { return true; }

private:
    static constexpr std::size_t large = std::size_t{4} << 20;
};

using picture_bytes = std::vector<std::uint8_t, picture_allocator<std::uint8_t>>;

}  // namespace tarnquill
