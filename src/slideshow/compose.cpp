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

frame_ptr compose_frame(const frame_geometry& f, const rgb_image& image) {
    if (image.width > f.width || image.height > f.height)
        throw std::logic_error("a photo is larger than the frame it is composed on");
    const std::size_t canvas_stride = static_cast<std::size_t>(f.even_width) * 3;
    picture_bytes canvas(canvas_stride * static_cast<std::size_t>(f.even_height), 0);
    const auto left = static_cast<std::size_t>((f.width - image.width) / 2);
    const auto top = static_cast<std::size_t>((f.height - image.height) / 2);
    const std::size_t image_stride = static_cast<std::size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(canvas.data() + (top + static_cast<std::size_t>(y)) * canvas_stride + left * 3,
                    image.pixels.data() + static_cast<std::size_t>(y) * image_stride, image_stride);

    // The chroma planes are halved with a sinc filter: players bring them back
    // with a bilinear one, and of swscale's filters the sinc's halves come
    // back closest to the photo (0.2 dB of RGB PSNR more than bicubic on the
    // real photos of bench/sweep.sh).
    sws_ptr converter(sws_getContext(f.even_width, f.even_height, AV_PIX_FMT_RGB24, f.even_width, f.even_height,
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
    const std::uint8_t* source[1] = {canvas.data()};
    const int source_stride[1] = {static_cast<int>(canvas_stride)};
    sws_scale(converter.get(), source, source_stride, 0, f.even_height, frame->data, frame->linesize);
    return frame;
}

}  // namespace tarnquill
