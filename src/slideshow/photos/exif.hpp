// SPDX-License-Identifier: GPL-3.0-or-later
// The EXIF orientation a camera stores beside a photo taken turned.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarnquill {

// EXIF orientation (1..8) of an APP1 payload starting with "Exif\0\0"; 1 when
// absent or unreadable.
int exif_orientation(const std::uint8_t* data, std::size_t size);

}  // namespace tarnquill
