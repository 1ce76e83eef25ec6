// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/frame.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "slideshow/base/sentence.hpp"
#include "slideshow/photos/blurred_background.hpp"

namespace tarnquill {

photo_corner_at photo_corner(const video_frame& f, int width, int height) {
    photo_corner_at p{(f.width - width) / 2, (f.height - height) / 2};
    if (f.boxed) {
        p.left &= ~1;
        p.top &= ~1;
    }
    return p;
}

video_frame frame_for(const std::vector<picture_size>& sizes, const video_settings& settings) {
    video_frame f;
    f.background = settings.background;
    f.boxed = !settings.box.empty();
    if (f.boxed) {
        f.width = settings.box.width;
        f.height = settings.box.height;
    }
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

converted_part part_around(const video_frame& f, int left, int top, int width, int height) {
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

converted_part part_for(const video_frame& f, int width, int height) {
    if (width > f.width || height > f.height)
        throw std::logic_error("a photo is larger than the frame it is composed on");
    if (f.background == frame_background::blurred_photo) return {0, 0, f.even_width, f.even_height};
    const photo_corner_at at = photo_corner(f, width, height);
    return part_around(f, at.left, at.top, width, height);
}

// Black, limited range, in the rows [top, top + rows) of a yuv420p frame's
// plane, from column `left` for `width` columns (luma units).
void fill_black(AVFrame* frame, int left, int top, int width, int rows) {
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        const std::uint8_t value = plane == 0 ? 16 : 128;
        const int x0 = left >> shift, x1 = (left + width + shift) >> shift;
        const int y0 = top >> shift, y1 = (top + rows + shift) >> shift;
        for (int y = y0; y < y1; ++y)
            std::memset(frame->data[plane] + static_cast<std::ptrdiff_t>(y) * frame->linesize[plane] + x0, value,
                        static_cast<std::size_t>(x1 - x0));
    }
}

void free_frame_picture(void* opaque, std::uint8_t* data) { free_pixels(data, reinterpret_cast<std::size_t>(opaque)); }

// A yuv420p frame whose planes lie in one picture buffer (reused from an
// earlier frame of the same size where one was given back), rows aligned to
// 64 bytes, with room after the last row for converters that read ahead;
// small ones in FFmpeg's own buffers, which are laid out the same way.
frame_ptr yuv420p_frame(int width, int height) {
    frame_ptr frame = make_frame();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    tag_colors(frame.get());
    const auto align = [](std::size_t n) { return (n + 63) / 64 * 64; };
    const std::size_t luma_stride = align(static_cast<std::size_t>(width));
    const std::size_t chroma_stride = align(static_cast<std::size_t>(width + 1) / 2);
    const std::size_t luma = luma_stride * static_cast<std::size_t>(height);
    const std::size_t chroma = chroma_stride * static_cast<std::size_t>((height + 1) / 2);
    const std::size_t bytes = luma + 2 * chroma + pixel_padding;
    if (bytes < large_buffer_bytes) {
        if (av_frame_get_buffer(frame.get(), 0) < 0) throw std::bad_alloc();
        return frame;
    }
    auto* data = static_cast<std::uint8_t*>(allocate_pixels(bytes));
    frame->buf[0] =
        av_buffer_create(data, static_cast<int>(bytes), free_frame_picture, reinterpret_cast<void*>(bytes), 0);
    if (!frame->buf[0]) {
        free_pixels(data, bytes);
        throw std::bad_alloc();
    }
    frame->data[0] = data;
    frame->data[1] = data + luma;
    frame->data[2] = data + luma + chroma;
    frame->linesize[0] = static_cast<int>(luma_stride);
    frame->linesize[1] = frame->linesize[2] = static_cast<int>(chroma_stride);
    return frame;
}

}  // namespace

std::uint64_t converted_photo_bytes(const video_frame& f, int width, int height) {
    const converted_part p = part_for(f, width, height);
    return std::uint64_t(p.width) * std::uint64_t(p.height) * 3 / 2;
}

std::uint64_t conversion_work_bytes(const video_frame& f, int width, int height) {
    const converted_part p = part_for(f, width, height);
    return std::uint64_t(p.width) * std::uint64_t(p.height) * 3;  // the canvas
}

converted_photo convert_photo(const video_frame& f, const rgb_photo& image) {
    const converted_part part = part_for(f, image.width, image.height);
    const auto [left, top] = photo_corner(f, image.width, image.height);

    // The photo on a canvas the size of the converted part: black, or its
    // own blurred copy.
    const std::size_t canvas_stride = static_cast<std::size_t>(part.width) * 3;
    pixel_bytes canvas(canvas_stride * static_cast<std::size_t>(part.height), 0);
    if (f.background == frame_background::blurred_photo)
        paint_blurred_background(canvas.data(), canvas_stride, part.width, part.height, image);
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
                                     AV_PIX_FMT_YUV420P, SWS_SINC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr,
                                     nullptr, nullptr));
    if (!converter) throw failure(sentence(TQ_WORDS("library", "cannot set up the colour conversion")));
    // RGB to YCbCr with JPEG's own BT.601 matrix, limited range: a photo's
    // chroma was made and compressed in that matrix, and halving it there
    // loses less of the photo than in BT.709's (0.2 to 0.4 dB of RGB PSNR,
    // most on photos with fine colour detail).
    sws_setColorspaceDetails(converter.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                             sws_getCoefficients(SWS_CS_ITU601), 0, 0, 1 << 16, 1 << 16);

    converted_photo out;
    out.left = part.left;
    out.top = part.top;
    out.part = yuv420p_frame(part.width, part.height);
    const std::uint8_t* source[1] = {canvas.data()};
    const int source_stride[1] = {static_cast<int>(canvas_stride)};
    sws_scale(converter.get(), source, source_stride, 0, part.height, out.part->data, out.part->linesize);
    return out;
}

frame_ptr compose_frame(const video_frame& f, const converted_photo& photo) {
    frame_ptr frame = yuv420p_frame(f.even_width, f.even_height);
    const AVFrame& part = *photo.part;
    // Black around the part: the rows above and below it, the columns beside it.
    fill_black(frame.get(), 0, 0, f.even_width, photo.top);
    fill_black(frame.get(), 0, photo.top + part.height, f.even_width, f.even_height - photo.top - part.height);
    fill_black(frame.get(), 0, photo.top, photo.left, part.height);
    fill_black(frame.get(), photo.left + part.width, photo.top, f.even_width - photo.left - part.width, part.height);
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        const int rows = (part.height + shift) >> shift, bytes = (part.width + shift) >> shift;
        std::uint8_t* target = frame->data[plane] +
                               static_cast<std::ptrdiff_t>(photo.top >> shift) * frame->linesize[plane] +
                               (photo.left >> shift);
        for (int y = 0; y < rows; ++y)
            std::memcpy(target + static_cast<std::ptrdiff_t>(y) * frame->linesize[plane],
                        part.data[plane] + static_cast<std::ptrdiff_t>(y) * part.linesize[plane],
                        static_cast<std::size_t>(bytes));
    }
    return frame;
}

frame_ptr black_frame(const video_frame& f) {
    frame_ptr frame = yuv420p_frame(f.even_width, f.even_height);
    fill_black(frame.get(), 0, 0, f.even_width, f.even_height);
    return frame;
}

frame_ptr compose_frame(const video_frame& f, const rgb_photo& image) {
    return compose_frame(f, convert_photo(f, image));
}

}  // namespace tarnquill
