// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the count text parser.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "slideshow/batch.hpp"

// Hands the raw bytes, with no terminating null, to the count parser; a std::runtime_error is a
// normal refusal, any other exception escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        tarnquill::parse_video_count(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {}
    return 0;
}
