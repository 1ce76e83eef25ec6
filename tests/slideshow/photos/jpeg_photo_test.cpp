// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/jpeg_photo.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/photos/exif.hpp"
#include "slideshow/photos/photo_transforms.hpp"

using namespace tarnquill;
using tarnquill::check::scratch_folder;
namespace samples = tarnquill::samples;

namespace {

// Writes small pictures of four flat colours as JPEG files, loads them back and samples the middle
// of each quadrant, so a wrong colour conversion or a wrong turn shows up as a colour in the wrong
// place. The colour model and orientation tests share the helpers that paint, read and compare
// quadrants. The last test has no expected picture: it replays stored files from memory through
// the orientation reader, the size check and the decoder, and accepts either a consistent image or
// a std::runtime_error.
struct rgb {
    int r, g, b;
};
constexpr rgb red{220, 40, 40}, green{40, 200, 60}, blue{40, 60, 210}, yellow{230, 220, 50};

// A picture of four flat quadrants: top-left, top-right, bottom-left, bottom-right.
samples::picture quadrants(int width, int height, const rgb (&q)[4]) {
    samples::picture p = samples::flat_picture(width, height, 0, 0, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The lower half adds 2 and the right half adds 1: in a 64x48 picture, x=40, y=30
            // gives 2 + 1 = 3, the bottom right colour.
            const rgb c = q[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
            std::uint8_t* px = &p.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            px[0] = static_cast<std::uint8_t>(c.r);
            px[1] = static_cast<std::uint8_t>(c.g);
            px[2] = static_cast<std::uint8_t>(c.b);
        }
    return p;
}

rgb pixel(const rgb_photo& image, int x, int y) {
    const std::uint8_t* px = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
    return {px[0], px[1], px[2]};
}

void expect_near(rgb actual, rgb expected, int tolerance, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

void expect_quadrants(const rgb_photo& image, const rgb (&q)[4], int tolerance) {
    const int w = image.width, h = image.height;
    // Quarter points lie as far as possible from the quadrant edges, where JPEG compression smears
    // neighbouring colours into each other.
    expect_near(pixel(image, w / 4, h / 4), q[0], tolerance, "top left");
    expect_near(pixel(image, 3 * w / 4, h / 4), q[1], tolerance, "top right");
    expect_near(pixel(image, w / 4, 3 * h / 4), q[2], tolerance, "bottom left");
    expect_near(pixel(image, 3 * w / 4, 3 * h / 4), q[3], tolerance, "bottom right");
}

// The weights add up to 1000 and the division rounds down: red gives 93820 / 1000 = 93, green 136,
// blue 71 and yellow 203, far enough apart to tell the quadrants from each other.
int grey(rgb c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

}  // namespace

TEST(JpegPhoto, EveryJpegColourModelDecodesToItsColours) {
    const rgb upright[4] = {red, green, blue, yellow};
    struct mode {
        const char* name;
        samples::jpeg_settings settings;
    };
    const mode modes[] = {
        {"baseline", {}},
        {"progressive", {90, true}},
        {"greyscale", {90, false, samples::jpeg_color::grey}},
        {"inverted CMYK (Adobe YCCK)", {90, false, samples::jpeg_color::adobe_cmyk}},
    };
    for (const mode& m : modes) {
        SCOPED_TRACE(m.name);
        scratch_folder root;
        samples::write_jpeg(root / "p.jpg", quadrants(64, 48, upright), m.settings);
        const rgb_photo image = load_jpeg(root / "p.jpg");
        ASSERT_EQ(image.width, 64);
        ASSERT_EQ(image.height, 48);
        // A grey file keeps brightness alone, so its pixels must come back with three equal
        // channels.
        if (m.settings.color == samples::jpeg_color::grey) {
            const rgb greys[4] = {{grey(red), grey(red), grey(red)},
                                  {grey(green), grey(green), grey(green)},
                                  {grey(blue), grey(blue), grey(blue)},
                                  {grey(yellow), grey(yellow), grey(yellow)}};
            expect_quadrants(image, greys, 4);
        } else {
            expect_quadrants(image, upright, 8);
        }
    }
}

// Each EXIF orientation stores the upright picture turned or mirrored; the
// decoder must undo it, and report the upright size.
TEST(JpegPhoto, ExifOrientationIsApplied) {
    const rgb R = red, G = green, B = blue, Y = yellow;
    const rgb upright[4] = {R, G, B, Y};
    struct stored {
        int orientation;
        rgb q[4];
    };
    // The colours are listed as they lie in the file. Orientation 6 needs a quarter turn
    // clockwise: stored G Y over R B, its bottom left R moves to the top left and its top left G
    // to the top right, giving R G over B Y.
    const stored cases[] = {
        {1, {R, G, B, Y}}, {2, {G, R, Y, B}}, {3, {Y, B, G, R}}, {4, {B, Y, R, G}},
        {5, {R, B, G, Y}}, {6, {G, Y, R, B}}, {7, {Y, G, B, R}}, {8, {B, R, Y, G}},
    };
    for (const stored& c : cases) {
        SCOPED_TRACE(c.orientation);
        scratch_folder root;
        // Orientations 5 to 8 swap the axes, so these are stored as 32x48 and must load as 48x32;
        // a square picture would hide a missed swap.
        const bool turned = c.orientation >= 5;
        samples::write_jpeg(root / "p.jpg", quadrants(turned ? 32 : 48, turned ? 48 : 32, c.q),
                            {92, false, samples::jpeg_color::rgb, c.orientation});
        const rgb_photo image = load_jpeg(root / "p.jpg");
        ASSERT_EQ(image.width, 48);
        ASSERT_EQ(image.height, 32);
        expect_quadrants(image, upright, 8);
    }
}

// Seed inputs and every crash the fuzzer ever found decode or fail cleanly.
TEST(JpegPhoto, FuzzInputsDecodeOrFailCleanly) {
    namespace fs = std::filesystem;
    int replayed = 0;
    for (const char* folder : {"fuzz/corpus/jpeg", "fuzz/regressions"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(TARNQUILL_SOURCE_DIR) / folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.') continue;
            const std::vector<std::uint8_t> data =
                source_file(entry.path().string(), file_kind::photo, max_photo_file_bytes).read_all();
            // Called outside the try blocks, so an exception here fails the test, whatever the
            // bytes are.
            exif_orientation(data.data(), data.size());
            // Each call has its own try block, so a file refused by the check still reaches the
            // decoder. Other exception types escape and fail the test.
            try {
                check_jpeg_small(data, entry.path().string());
            } catch (const std::runtime_error&) {}
            try {
                const rgb_photo image = decode_jpeg(data.data(), data.size(), entry.path().string());
                EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height * 3);
            } catch (const std::runtime_error&) {}
            ++replayed;
        }
    }
    // Without this count, empty folders would let the test pass with nothing replayed.
    EXPECT_GE(replayed, 6);
}
