// SPDX-License-Identifier: GPL-3.0-or-later
// Photo loading: JPEG to upright 8-bit RGB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fit_box.hpp"
#include "memory_budget.hpp"
#include "picture_memory.hpp"
#include "source_file.hpp"
#include "stop.hpp"

namespace tarnquill {

struct rgb_image {
    int width = 0;
    int height = 0;
    picture_bytes pixels;  // width * height * 3, rows top to bottom
};

// Limits on what a photo may cost. Beyond them a photo fails with a clear
// reason instead of taking the machine's memory or minutes of time.
constexpr int max_image_side = 16384;                        // pixels, either side
constexpr std::int64_t max_image_pixels = 16384LL * 12288;   // about 200 megapixels
constexpr std::int64_t max_image_file_bytes = 256LL << 20;   // the JPEG file
constexpr int max_jpeg_scans = 500;                          // progressive scans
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

// Decodes JPEG data (baseline, progressive, greyscale, CMYK, YCCK) to RGB,
// applies its EXIF orientation and fits it into `box`. `name` is used in
// error messages.
rgb_image decode_jpeg(const std::uint8_t* data, std::size_t size, const std::string& name, const fit_box& box = {},
                      const decode_control& control = {});

// Reads and decodes a JPEG file (no size checks beyond the file's).
rgb_image load_jpeg(const std::string& path);

// A photo read and verified but not kept decoded: its file's bytes and its
// upright size. A full picture takes 3 bytes a pixel (36 MB for a phone photo),
// so a video's photos are decoded one at a time, when each is needed.
struct jpeg_photo {
    std::string path;
    std::vector<std::uint8_t> data;
    file_identity identity;
    int width = 0, height = 0;        // upright, before any fitting
    std::uint64_t decode_memory = 0;  // what a full-size decode takes, picture included
};

// Reads the photo's file and verifies it by decoding all of it at 1/8 scale,
// which finds any damage; throws naming the file and the reason.
jpeg_photo read_jpeg_photo(const std::string& path, const decode_control& control = {});
jpeg_photo verify_jpeg(std::vector<std::uint8_t> data, const std::string& path, const decode_control& control = {});
// The same from the header alone (its size and limits), for a photo whose
// full decode will be the check.
jpeg_photo inspect_jpeg(std::vector<std::uint8_t> data, const std::string& path);
rgb_image decode_photo(const jpeg_photo& photo, const fit_box& box = {}, const decode_control& control = {});

// EXIF orientation (1..8) of an APP1 payload starting with "Exif\0\0"; 1 when
// absent or unreadable.
int exif_orientation(const std::uint8_t* data, std::size_t size);

rgb_image apply_orientation(const rgb_image& image, int orientation);

}  // namespace tarnquill
