// SPDX-License-Identifier: GPL-3.0-or-later
// What a photo may cost, and how a decode is bounded and stopped. Beyond
// these limits a photo fails with a clear reason instead of taking the
// machine's memory or minutes of time.
#pragma once

#include <cstdint>

#include "slideshow/base/memory_budget.hpp"
#include "slideshow/base/stop.hpp"

namespace tarnquill {

constexpr int max_photo_side = 16384;                       // pixels, either side
constexpr std::int64_t max_photo_pixels = 16384LL * 12288;  // about 200 megapixels
constexpr std::int64_t max_photo_file_bytes = 256LL << 20;  // the JPEG file
constexpr int max_jpeg_scans = 500;                         // progressive scans
// The decoding work: each scan passes over the blocks of its components, so
// the work is counted as the pixels each scan covers (a scan of all three
// components of a 4:2:0 photo covers 1.5 times its pixels), summed over the
// scans. A baseline photo of the largest size needs 0.3 G; a 24-megapixel
// progressive photo (10 scans) 0.2 G.
constexpr std::int64_t max_jpeg_scan_work = 1'000'000'000;

// How a decode is bounded and stopped.
struct decode_control {
    // Set: the decode ends at its next step with work_stopped.
    const stop_flag* stop = nullptr;
    // When given, the decode's working memory is taken from it before the
    // decode starts (a decode that could never fit fails at once).
    memory_budget* memory = nullptr;
};

}  // namespace tarnquill
