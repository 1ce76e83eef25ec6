// SPDX-License-Identifier: GPL-3.0-or-later
// Photo loading: JPEG to upright 8-bit RGB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "slideshow.hpp"

namespace tarnquill {

struct rgb_image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 3, rows top to bottom
};

// Limits on what a photo may cost. Beyond them a photo fails with a clear
// reason instead of taking the machine's memory or minutes of time.
constexpr int max_image_side = 16384;                        // pixels, either side
constexpr std::int64_t max_image_pixels = 16384LL * 12288;   // about 200 megapixels
constexpr std::int64_t max_image_file_bytes = 256LL << 20;   // the JPEG file
constexpr int max_jpeg_scans = 500;                          // progressive scans

// What tells one version of a file from another.
struct file_identity {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified_ns = 0, changed_ns = 0;
    bool operator==(const file_identity&) const = default;
};

struct file_contents {
    std::vector<std::uint8_t> data;  // empty unless read
    file_identity identity;
};

// Opens `path` as a regular file and reads it (unless `read_data` is false);
// throws "cannot read <kind> '<path>': <reason>".
file_contents open_file(const std::string& path, const char* kind, bool read_data,
                        std::int64_t max_bytes = max_image_file_bytes);
std::vector<std::uint8_t> read_file(const std::string& path, const char* kind);

// The size a width x height photo is shown at inside `box`.
void fitted_size(int& width, int& height, const fit_box& box);

// Decodes JPEG data (baseline, progressive, greyscale, CMYK, YCCK) to RGB,
// applies its EXIF orientation and fits it into `box`. `name` is used in
// error messages.
rgb_image decode_jpeg(const std::uint8_t* data, std::size_t size, const std::string& name, const fit_box& box = {});

rgb_image load_jpeg(const std::string& path);

// A photo read and checked but not kept decoded: its file's bytes and its
// upright size. A full picture takes 3 bytes a pixel (36 MB for a phone photo),
// so a video's photos are decoded one at a time, when each is needed.
struct jpeg_photo {
    std::string path;
    std::vector<std::uint8_t> data;
    file_identity identity;
    int width = 0, height = 0;  // upright, before any fitting
};

// Reads the file and decodes all of it at 1/8 scale, which finds any damage;
// throws naming the file and the reason.
jpeg_photo read_photo(const std::string& path);
jpeg_photo check_photo(std::vector<std::uint8_t> data, const std::string& path);
rgb_image decode_photo(const jpeg_photo& photo, const fit_box& box = {});

// EXIF orientation (1..8) of an APP1 payload starting with "Exif\0\0"; 1 when
// absent or unreadable.
int exif_orientation(const std::uint8_t* data, std::size_t size);

rgb_image apply_orientation(const rgb_image& image, int orientation);

}  // namespace tarnquill
