// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/exif.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "samples/sample_media.hpp"

using namespace tarnquill;
namespace samples = tarnquill::samples;
// Feeds small hand-made EXIF blocks to exif_orientation and compares the result. A well-formed
// entry gives its stored value in either byte order; anything malformed, cut off or empty gives 1,
// the upright orientation, and no error.
TEST(Exif, ReaderStaysInsideItsData) {
    // Puts the six-byte EXIF signature before the TIFF data. Offsets inside the data count from
    // the byte order mark, not from this signature.
    auto block = [](std::vector<std::uint8_t> tiff) {
        std::vector<std::uint8_t> b = {'E', 'x', 'i', 'f', 0, 0};
        b.insert(b.end(), tiff.begin(), tiff.end());
        return b;
    };
    struct exif_case {
        const char* name;
        std::vector<std::uint8_t> data;
        int orientation;
    };
    // In the first case offset 8 leads to a count of one entry, then tag 0x0112, type 3, one
    // value, 6. The broken cases change one part of this: 9 lies outside 1 to 8, and an offset of
    // 7 leaves one byte for a two-byte count.
    const exif_case cases[] = {
        {"little-endian 6", block({'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 1, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0}), 6},
        {"big-endian 8", block({'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 1, 0x12, 0, 3, 0, 0, 0, 1, 0, 8, 0, 0}), 8},
        {"value out of range", block({'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 1, 3, 0, 1, 0, 0, 0, 9, 0, 0, 0}), 1},
        {"wrong type", block({'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 1, 4, 0, 1, 0, 0, 0, 6, 0, 0, 0}), 1},
        {"entry cut off", block({'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 1, 3, 0, 1, 0}), 1},
        {"many entries claimed", block({'I', 'I', 42, 0, 8, 0, 0, 0, 0xff, 0xff, 0, 0}), 1},
        {"IFD offset past the end", block({'I', 'I', 42, 0, 0xff, 0xff, 0xff, 0xff}), 1},
        {"IFD offset at the last byte", block({'I', 'I', 42, 0, 7, 0, 0, 0}), 1},
        {"bad byte order", block({'X', 'X', 42, 0, 8, 0, 0, 0, 0, 0}), 1},
        {"not EXIF", {'J', 'F', 'I', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {"empty", {}, 1},
    };
    for (const exif_case& c : cases) {
        // A copy of exactly the data's size, so a read past it is caught.
        const auto copy = std::make_unique<std::uint8_t[]>(c.data.size());
        std::copy(c.data.begin(), c.data.end(), copy.get());
        EXPECT_EQ(exif_orientation(copy.get(), c.data.size()), c.orientation) << c.name;
    }
}
