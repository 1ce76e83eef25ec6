// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/exif.hpp"

#include <cstring>

namespace tarnquill {
namespace {

// Bytes are combined by shifts, so the host's own byte order and alignment don't matter: 01 12
// big-endian and 12 01 little-endian both give 0x0112.
std::uint32_t read_u16(const std::uint8_t* p, bool little) { return little ? p[0] | (p[1] << 8) : (p[0] << 8) | p[1]; }
std::uint32_t read_u32(const std::uint8_t* p, bool little) {
    return little ? read_u16(p, true) | (read_u16(p + 2, true) << 16)
                  : (read_u16(p, false) << 16) | read_u16(p + 2, false);
}

}  // namespace

int exif_orientation(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t signature[] = {'E', 'x', 'i', 'f', 0, 0};
    // Six signature bytes plus the 8-byte TIFF header must be present, which keeps the fixed reads
    // below in bounds.
    if (size < sizeof signature + 8 || std::memcmp(data, signature, sizeof signature) != 0) return 1;
    const std::uint8_t* tiff = data + sizeof signature;
    const std::size_t tiff_size = size - sizeof signature;
    bool little;
    if (tiff[0] == 'I' && tiff[1] == 'I')
        little = true;
    else if (tiff[0] == 'M' && tiff[1] == 'M')
        little = false;
    else
        return 1;
    if (read_u16(tiff + 2, little) != 42) return 1;
    const std::uint32_t ifd = read_u32(tiff + 4, little);
    // The offset counts from the TIFF header, not the payload. tiff_size is at least 8 here, so
    // the subtraction can't wrap, and the two-byte entry count fits.
    if (ifd > tiff_size - 2) return 1;
    const std::uint32_t entries = read_u16(tiff + ifd, little);
    for (std::uint32_t i = 0; i < entries; ++i) {
        // Entries of 12 bytes follow the count: with ifd 8 they start at 10, 22, 34.
        const std::size_t at = ifd + 2 + std::size_t{12} * i;
        // The stored count may exceed the data, so each entry must fit whole before it is read.
        if (at + 12 > tiff_size) return 1;
        const std::uint8_t* entry = tiff + at;
        if (read_u16(entry, little) != 0x0112) continue;
        // SHORT, count 1: the value sits in the first two bytes of the field.
        if (read_u16(entry + 2, little) != 3 || read_u32(entry + 4, little) != 1) return 1;
        // Big-endian 00 06 00 00 gives 6 here; read as four bytes it would be 0x60000.
        const std::uint32_t value = read_u16(entry + 8, little);
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}

}  // namespace tarnquill
