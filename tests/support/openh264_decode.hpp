// SPDX-License-Identifier: GPL-3.0-or-later
// A second decoder to check videos against: OpenH264, the H.264 decoder
// browsers and video-call software carry, which shares no code with FFmpeg.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnquill::check {

struct openh264_video {
    int width = 0, height = 0;
    // Every frame in showing order (by its time in the file), its Y, U and
    // V planes one after another (width x height, then two of half each
    // side). OpenH264 guesses its output order from the pictures' order
    // numbers and can guess wrong on pictures of several slices followed by
    // B pictures: the order is the file's, the samples OpenH264's.
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<std::string> errors;  // what the decoder reported, per packet
};

// Decodes the video stream of the MP4 at `path` with OpenH264.
openh264_video decode_with_openh264(const std::string& path);

}  // namespace tarnquill::check
