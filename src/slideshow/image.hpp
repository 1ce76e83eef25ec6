// Photo loading: JPEG to upright 8-bit RGB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnquill {

struct rgb_image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 3, rows top to bottom
};

// Largest accepted side of a photo, in pixels.
constexpr int max_image_side = 16384;

// Reads a whole file; throws naming the file and the reason.
std::vector<std::uint8_t> read_file(const std::string& path, const char* kind);

// Decodes JPEG data (baseline, progressive, greyscale, CMYK, YCCK) to RGB and
// applies its EXIF orientation. `name` is used in error messages.
rgb_image decode_jpeg(const std::uint8_t* data, std::size_t size, const std::string& name);

rgb_image load_jpeg(const std::string& path);

// A photo read and checked but not kept decoded: its file's bytes and its
// upright size. A full picture takes 3 bytes a pixel (36 MB for a phone photo),
// so a video's photos are decoded one at a time, when each is needed.
struct jpeg_photo {
    std::string path;
    std::vector<std::uint8_t> data;
    int width = 0, height = 0;
};

// Reads the file and decodes all of it at 1/8 scale, which finds any damage;
// throws naming the file and the reason.
jpeg_photo read_photo(const std::string& path);
jpeg_photo check_photo(std::vector<std::uint8_t> data, const std::string& path);
rgb_image decode_photo(const jpeg_photo& photo);

// EXIF orientation (1..8) of an APP1 payload starting with "Exif\0\0"; 1 when
// absent or unreadable.
int exif_orientation(const std::uint8_t* data, std::size_t size);

rgb_image apply_orientation(const rgb_image& image, int orientation);

}  // namespace tarnquill
