// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the library, for tests and fuzzing: the batch's parts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnquill {

// The name of the video at `index`: "created_video_<index>.mp4".
std::string video_file_name(std::uint64_t index);

// Reads a count text: optional surrounding white space, optional sign, one or
// more decimal digits. Throws on anything else, and on a positive number
// beyond the 64-bit range; a negative one beyond it is read as -(2^63 - 1),
// which like any negative number means no video.
std::int64_t parse_video_count(std::string_view text);

}  // namespace tarnquill
