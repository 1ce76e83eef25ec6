// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: photo loading (JPEG decoding, EXIF orientation).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "slideshow/photos/exif.hpp"
#include "slideshow/photos/jpeg_photo.hpp"
#include "slideshow/photos/photo_transforms.hpp"

// Runs the same bytes through the orientation reader, the small check and the decoder in turn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Outside both try blocks, so any exception from here escapes.
    tarnquill::exif_orientation(data, size);
    try {
        tarnquill::check_jpeg_small(std::vector<std::uint8_t>(data, data + size), "fuzz input");
    } catch (const std::runtime_error&) {}
    // Has its own try, so bytes the check refuses still reach the decoder.
    try {
        tarnquill::decode_jpeg(data, size, "fuzz input");
    } catch (const std::runtime_error&) {}
    return 0;
}
