// SPDX-License-Identifier: GPL-3.0-or-later
// Photos: a JPEG file read, checked and decoded to upright 8-bit RGB,
// fitted into a box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "slideshow/base/fit_box.hpp"
#include "slideshow/files/source_file.hpp"
#include "slideshow/photos/jpeg_limits.hpp"
#include "slideshow/photos/rgb_photo.hpp"

namespace tarnquill {

// Decodes JPEG data (baseline, progressive, greyscale, CMYK, YCCK) to RGB,
// applies its EXIF orientation and fits it into `box` (not `exact`: only as
// far as the decoder's own scaling goes, to the smallest size at least as
// large). `name` is used in error messages.
rgb_photo decode_jpeg(const std::uint8_t* data, std::size_t size, const std::string& name, const fit_box& box = {},
                      const decode_control& control = {}, bool exact = true);

// Reads and decodes a JPEG file (no size checks beyond the file's).
rgb_photo load_jpeg(const std::string& path);

// A photo's file: its bytes (while they are needed), its upright size and
// what decoding it takes. How it is checked is the photo stage's choice
// (photo_checks.hpp): a full decode that keeps the picture, or a decode at
// 1/8 scale that keeps nothing.
struct jpeg_photo {
    std::string path;
    std::vector<std::uint8_t> data;
    file_identity identity;
    int width = 0, height = 0;             // upright, before any fitting
    std::uint64_t decode_memory = 0;       // what a full-size decode takes, picture included
    std::uint64_t small_check_memory = 0;  // what a decode at 1/8 scale takes
};

// Reads the photo's file and checks it by decoding all of it at 1/8 scale
// (a small check), which finds any damage; throws naming the file and the
// reason.
jpeg_photo read_jpeg_photo(const std::string& path, const decode_control& control = {});
jpeg_photo check_jpeg_small(std::vector<std::uint8_t> data, const std::string& path,
                            const decode_control& control = {});
// The same from the header alone (its size and limits), for a photo whose
// full decode will be the check.
jpeg_photo read_jpeg_header(std::vector<std::uint8_t> data, const std::string& path);
rgb_photo decode_photo(const jpeg_photo& photo, const fit_box& box = {}, const decode_control& control = {});
// The photo decoded at the smallest size of the decoder's own scaling at
// least as large as fitted into `box`: the whole photo, for a resampler.
rgb_photo decode_photo_at_least(const jpeg_photo& photo, const fit_box& box, const decode_control& control = {});

}  // namespace tarnquill
