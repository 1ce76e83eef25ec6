// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tarnquill {

frame_geometry frame_for(const std::vector<picture_size>& sizes) {
    frame_geometry f;
    for (const picture_size& size : sizes) {
        f.width = std::max(f.width, size.width);
        f.height = std::max(f.height, size.height);
    }
    f.even_width = f.width + (f.width & 1);
    f.even_height = f.height + (f.height & 1);
    return f;
}

namespace {

// Only the part of the frame around the photo goes through the colour
// conversion: the photo with a black border wider than the chroma filter
// reaches (about 21 pixels). Its edges are on multiples of 64 pixels or on
// the frame's edges, so its chroma samples line up with the frame's and the
// converter, which writes whole blocks of pixels, stays inside it. Every
// pixel of it comes out as it would from the whole frame, and the rest of
// the frame is plain black.
struct converted_part {
    int left = 0, top = 0, width = 0, height = 0;
};

converted_part part_around(const frame_geometry& f, int left, int top, int width, int height) {
    constexpr int border = 64;
    const auto start = [](int at) { return std::max(0, (at - border) / 64 * 64); };
    const auto end = [](int at, int limit) { return std::min(limit, (at + border + 63) / 64 * 64); };
    converted_part p;
    p.left = start(left);
    p.top = start(top);
    p.width = end(left + width, f.even_width) - p.left;
    p.height = end(top + height, f.even_height) - p.top;
    return p;
}

void fill_black(AVFrame* frame) {
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? frame->height : (frame->height + 1) / 2;
        const std::uint8_t value = plane == 0 ? 16 : 128;  // black, limited range
        std::memset(frame->data[plane], value, static_cast<std::size_t>(frame->linesize[plane]) * rows);
    }
}

}  // namespace

frame_ptr compose_frame(const frame_geometry& f, const rgb_image& image) {
    if (image.width > f.width || image.height > f.height)
        throw std::logic_error("a photo is larger than the frame it is composed on");
    const int left = (f.width - image.width) / 2;
    const int top = (f.height - image.height) / 2;
    const converted_part part = part_around(f, left, top, image.width, image.height);

    // The photo on a black canvas the size of the converted part.
    const std::size_t canvas_stride = static_cast<std::size_t>(part.width) * 3;
    picture_bytes canvas(canvas_stride * static_cast<std::size_t>(part.height), 0);
    const auto photo_left = static_cast<std::size_t>(left - part.left);
    const auto photo_top = static_cast<std::size_t>(top - part.top);
    const std::size_t image_stride = static_cast<std::size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(canvas.data() + (photo_top + static_cast<std::size_t>(y)) * canvas_stride + photo_left * 3,
                    image.pixels.data() + static_cast<std::size_t>(y) * image_stride, image_stride);

    // The chroma planes are halved with a sinc filter: players bring them back
    // with a bilinear one, and of swscale's filters the sinc's halves come
    // back closest to the photo (0.2 dB of RGB PSNR more than bicubic on the
    // real photos of bench/sweep.sh).
    sws_ptr converter(sws_getContext(part.width, part.height, AV_PIX_FMT_RGB24, part.width, part.height,
                                     AV_PIX_FMT_YUV420P, SWS_SINC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP,
                                     nullptr, nullptr, nullptr));
    if (!converter) throw std::runtime_error("cannot set up the colour conversion");
    // RGB to YCbCr with JPEG's own BT.601 matrix, limited range: a photo's
    // chroma was made and compressed in that matrix, and halving it there
    // loses less of the photo than in BT.709's (0.2 to 0.4 dB of RGB PSNR,
    // most on photos with fine colour detail).
    sws_setColorspaceDetails(converter.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                             sws_getCoefficients(SWS_CS_ITU601), 0, 0, 1 << 16, 1 << 16);

    frame_ptr frame = make_frame();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = f.even_width;
    frame->height = f.even_height;
    tag_colours(frame.get());
    if (av_frame_get_buffer(frame.get(), 0) < 0) throw std::bad_alloc();
    prefer_huge_pages(frame->buf[0]->data, frame->buf[0]->size);
    fill_black(frame.get());
    const std::uint8_t* source[1] = {canvas.data()};
    const int source_stride[1] = {static_cast<int>(canvas_stride)};
    std::uint8_t* target[3];
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        target[plane] = frame->data[plane] + static_cast<std::ptrdiff_t>(part.top >> shift) * frame->linesize[plane] +
                        (part.left >> shift);
    }
    sws_scale(converter.get(), source, source_stride, 0, part.height, target, frame->linesize);
    return frame;
}

}  // namespace tarnquill
