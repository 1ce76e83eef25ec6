#include "compose.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tarnquill {

frame_composer make_frame_composer(const std::vector<picture_size>& sizes) {
    frame_composer c;
    for (const picture_size& size : sizes) {
        c.width = std::max(c.width, size.width);
        c.height = std::max(c.height, size.height);
    }
    c.even_width = c.width + (c.width & 1);
    c.even_height = c.height + (c.height & 1);
    c.canvas.resize(static_cast<std::size_t>(c.even_width) * c.even_height * 3);
    c.converter.reset(sws_getContext(c.even_width, c.even_height, AV_PIX_FMT_RGB24, c.even_width, c.even_height,
                                     AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP,
                                     nullptr, nullptr, nullptr));
    if (!c.converter) throw std::runtime_error("cannot set up the colour conversion");
    sws_setColorspaceDetails(c.converter.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                             sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
    return c;
}

frame_ptr compose_frame(frame_composer& c, const rgb_image& image) {
    std::fill(c.canvas.begin(), c.canvas.end(), std::uint8_t{0});
    const auto left = static_cast<std::size_t>((c.width - image.width) / 2);
    const auto top = static_cast<std::size_t>((c.height - image.height) / 2);
    const std::size_t canvas_stride = static_cast<std::size_t>(c.even_width) * 3;
    const std::size_t image_stride = static_cast<std::size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(c.canvas.data() + (top + static_cast<std::size_t>(y)) * canvas_stride + left * 3,
                    image.pixels.data() + static_cast<std::size_t>(y) * image_stride, image_stride);

    frame_ptr frame = make_frame();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = c.even_width;
    frame->height = c.even_height;
    frame->color_range = AVCOL_RANGE_MPEG;
    frame->colorspace = AVCOL_SPC_BT709;
    frame->color_primaries = AVCOL_PRI_BT709;
    frame->color_trc = AVCOL_TRC_BT709;
    if (av_frame_get_buffer(frame.get(), 0) < 0) throw std::bad_alloc();
    const std::uint8_t* source[1] = {c.canvas.data()};
    const int source_stride[1] = {static_cast<int>(canvas_stride)};
    sws_scale(c.converter.get(), source, source_stride, 0, c.even_height, frame->data, frame->linesize);
    return frame;
}

}  // namespace tarnquill
