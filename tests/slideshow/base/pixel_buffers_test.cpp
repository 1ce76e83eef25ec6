// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/pixel_buffers.hpp"

#include <gtest/gtest.h>

#include <cstdint>

using namespace tarnquill;

// Every picture buffer, small or large, starts on a 64-byte boundary and
// may be read and written past its end as far as FFmpeg's SIMD code goes
// (AddressSanitizer reports it otherwise).
TEST(PictureMemory, BuffersAreAlignedAndPaddedForFFmpeg) {
    for (std::size_t bytes : {std::size_t{1}, std::size_t{321 * 241 * 3}, large_buffer_bytes - 1, large_buffer_bytes,
                              huge_page_size * 3, huge_page_size * 3 - pixel_padding}) {
        SCOPED_TRACE(bytes);
        pixel_bytes buffer(bytes, 7);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % pixel_alignment, 0u);
        volatile std::uint8_t* past_end = buffer.data() + bytes;
        for (std::size_t i = 0; i < pixel_padding; ++i) past_end[i] = past_end[i];
    }
    release_kept_buffers();
}
