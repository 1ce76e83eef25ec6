// SPDX-License-Identifier: GPL-3.0-or-later
// libjpeg behind one call, inside the photo stage: a decode that reports
// failures as text (libjpeg's own longjmp stays inside), stays within the
// limits of jpeg_limits.hpp, takes its memory from the budget it is given,
// decodes at the DCT scale fitting needs, and gives RGB whatever the
// photo's colours (greyscale, CMYK and YCCK included).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "slideshow/base/fit_box.hpp"
#include "slideshow/photos/jpeg_limits.hpp"
#include "slideshow/photos/rgb_photo.hpp"

namespace tarnquill {

// What a decode learnt from the header: the stored size, the EXIF
// orientation, the stored size the picture has to be resized to after
// decoding (0 x 0: none), and what a full-size decode and a decode at 1/8
// scale (`small_check`) take.
struct jpeg_layout {
    int width = 0, height = 0, orientation = 1;
    int target_width = 0, target_height = 0;
    std::uint64_t full_decode_memory = 0;
    std::uint64_t small_check_memory = 0;
};

// With `header_only`, only the header is read (the size, the orientation,
// what a decode takes, and the limits checked); with `small_check`, the photo is
// decoded at 1/8 of its size with the fast DCT (every bit of the
// entropy-coded data is still read, so damage is found, but little is
// computed or kept); otherwise at full size, or at the scale that fitting
// into `box` needs.
struct jpeg_request {
    bool header_only = false;
    bool small_check = false;
    fit_box box;
    decode_control control;
};

// Room for a failure's reason.
constexpr std::size_t jpeg_error_size = 200;

// Why a decode failed, as plain data (it is filled where libjpeg may jump
// away): a sentence of ours (`words`, marked with TQ_WORDS) with its values,
// or, when `words` is none, libjpeg's own reason in `text`.
struct jpeg_reason {
    const char* words = nullptr;
    char values[3][48] = {};
    bool numbers[3] = {};  // which values are numbers a person reads (not sizes such as 4032x3024)
    char text[jpeg_error_size] = {};
};

// What a decode gives back: what it learnt, or why it failed.
struct jpeg_outcome {
    bool done = false;
    bool stopped = false;  // the stop flag ended it
    jpeg_layout layout;
    jpeg_reason reason;
};

// Decodes `data` into `out` as `request` says.
jpeg_outcome decode_jpeg_data(std::span<const std::uint8_t> data, const jpeg_request& request, rgb_photo* out);

}  // namespace tarnquill
