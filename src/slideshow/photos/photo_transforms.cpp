// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/photo_transforms.hpp"

#include <cstring>
#include <stdexcept>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/base/names.hpp"

namespace tarnquill {

// Resamples and turns packed 24-bit RGB pictures. resize_photo allocates the output and hands both
// buffers to scale_rgb, which runs swscale once over the whole picture; apply_orientation copies
// pixel by pixel through a linear mapping, without resampling. Both results carry the photo's name
// on for later errors.
void scale_rgb(const rgb_area& from, const rgb_target& to, int flags, const std::string& name) {
    sws_ptr scaler(sws_getContext(from.width, from.height, AV_PIX_FMT_RGB24, to.width, to.height, AV_PIX_FMT_RGB24,
                                  flags, nullptr, nullptr, nullptr));
    if (!scaler) throw failure(sentence(TQ_WORDS("library", "cannot scale image %1"), {named(name)}));
    const std::uint8_t* source[1] = {from.pixels};
    const int source_stride[1] = {from.stride};
    std::uint8_t* target[1] = {to.pixels};
    const int target_stride[1] = {to.stride};
    sws_scale(scaler.get(), source, source_stride, 0, from.height, target, target_stride);
}

rgb_photo resize_photo(rgb_photo photo, int width, int height) {
    // A photo already at this size skips the scaler, so its pixels stay exactly as they were.
    if (photo.width == width && photo.height == height) return photo;
    rgb_photo out;
    out.width = width;
    out.height = height;
    out.name = photo.name;
    // Widened before multiplying, so a large picture's byte count isn't computed in int.
    out.pixels.resize(static_cast<std::size_t>(width) * height * 3);
    scale_rgb({photo.pixels.data(), photo.width * 3, photo.width, photo.height},
              {out.pixels.data(), width * 3, width, height},
              SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP, photo.name);
    return out;
}

rgb_photo apply_orientation(const rgb_photo& photo, int orientation) {
    // Orientation 1 leaves here too, as an unchanged copy, so the table below is only indexed from
    // 2 to 8.
    if (orientation < 2 || orientation > 8) return photo;
    const std::int64_t w = photo.width, h = photo.height;
    // Source pixel of output (x, y): (ax + bx*x + cx*y, ay + by*x + cy*y).
    struct mapping {
        std::int64_t ax, bx, cx, ay, by, cy;
    };
    const mapping maps[9] = {
        {},
        {0, 1, 0, 0, 0, 1},            // 1 upright
        {w - 1, -1, 0, 0, 0, 1},       // 2 mirrored left-right
        {w - 1, -1, 0, h - 1, 0, -1},  // 3 rotated 180
        {0, 1, 0, h - 1, 0, -1},       // 4 mirrored top-bottom
        {0, 0, 1, 0, 1, 0},            // 5 transposed
        {0, 0, 1, h - 1, -1, 0},       // 6 needs 90 clockwise
        {w - 1, 0, -1, h - 1, -1, 0},  // 7 transversed
        {w - 1, 0, -1, 0, 1, 0},       // 8 needs 90 counter-clockwise
    };
    const mapping& m = maps[orientation];
    const bool swaps = orientation >= 5;
    rgb_photo out;
    out.name = photo.name;
    out.width = swaps ? photo.height : photo.width;
    out.height = swaps ? photo.width : photo.height;
    out.pixels.resize(photo.pixels.size());
    // One output step right or down moves the source index by a constant. For a 3x2 photo with
    // orientation 6, the start is 3, step_x is -3 and step_y is 1, so the rows of the 2x3 output
    // take source pixels 3 0, 4 1 and 5 2.
    const std::int64_t step_x = m.bx + m.by * w, step_y = m.cx + m.cy * w;
    std::uint8_t* dst = out.pixels.data();
    for (std::int64_t y = 0; y < out.height; ++y) {
        std::int64_t src = m.ax + m.ay * w + step_y * y;
        for (std::int64_t x = 0; x < out.width; ++x, src += step_x, dst += 3)
            std::memcpy(dst, photo.pixels.data() + src * 3, 3);
    }
    return out;
}

}  // namespace tarnquill
