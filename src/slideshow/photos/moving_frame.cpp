// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/moving_frame.hpp"

#include <zimg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "slideshow/base/sentence.hpp"
#include "slideshow/photos/blurred_background.hpp"

namespace tarnquill {
namespace {

// Lanczos of 3 lobes reaches 3 source pixels on each side of a point, more
// where it shrinks: the margin keeps the photo's edge inside its planes.
constexpr int lanczos_taps = 3;

// Lets graph_ptr free the graph on every way out of resample, the throws of zimg_failed included.
struct graph_deleter {
    void operator()(zimg_filter_graph* g) const { zimg_filter_graph_free(g); }
};
using graph_ptr = std::unique_ptr<zimg_filter_graph, graph_deleter>;

// zimg keeps the last error per thread, so this has to run on the thread of the failed call,
// before another zimg call replaces the reason.
[[noreturn]] void zimg_failed() {
    char reason[1024] = {};
    zimg_get_last_error(reason, sizeof reason);
    throw failure(sentence(TQ_WORDS("library", "cannot draw a moving photo: %1"), {std::string(reason)}));
}

// A rectangle of a source, to a fraction of a pixel.
struct source_area {
    double left, top, width, height;
};

// Resamples `area` of `count` planes (1: grey, 3: RGB) of width x height
// to `to_width` x `to_height` planes, with Lanczos.
void resample(const std::uint8_t* const* from, std::size_t from_stride, int width, int height, const source_area& area,
              std::uint8_t* const* to, std::size_t to_stride, int to_width, int to_height, int count,
              pixel_bytes& scratch) {
    // The graph is built anew on each call, because the area is part of it and changes as the
    // window moves.
    zimg_image_format in, out;
    zimg_image_format_default(&in, ZIMG_API_VERSION);
    zimg_image_format_default(&out, ZIMG_API_VERSION);
    in.width = static_cast<unsigned>(width);
    in.height = static_cast<unsigned>(height);
    out.width = static_cast<unsigned>(to_width);
    out.height = static_cast<unsigned>(to_height);
    for (zimg_image_format* f : {&in, &out}) {
        f->pixel_type = ZIMG_PIXEL_BYTE;
        // Both formats get the same colours and range, so the graph only resizes; the conversion
        // to YUV is left to the canvas's swscale converter.
        f->color_family = count == 3 ? ZIMG_COLOR_RGB : ZIMG_COLOR_GREY;
        f->matrix_coefficients = count == 3 ? ZIMG_MATRIX_RGB : ZIMG_MATRIX_UNSPECIFIED;
        f->pixel_range = ZIMG_RANGE_FULL;
    }
    // The active region takes fractions of a pixel. Rounding it to whole pixels would make a slow
    // move advance in visible jumps.
    in.active_region.left = area.left;
    in.active_region.top = area.top;
    in.active_region.width = area.width;
    in.active_region.height = area.height;
    zimg_graph_builder_params params;
    zimg_graph_builder_params_default(&params, ZIMG_API_VERSION);
    params.resample_filter = ZIMG_RESIZE_LANCZOS;
    params.filter_param_a = lanczos_taps;
    const graph_ptr graph(zimg_filter_graph_build(&in, &out, &params));
    if (!graph) zimg_failed();
    std::size_t work = 0;
    if (zimg_filter_graph_get_tmp_size(graph.get(), &work) != ZIMG_ERROR_SUCCESS) zimg_failed();
    // The scratch only grows, so later calls that need no more than an earlier one allocate
    // nothing.
    if (scratch.size() < work) scratch.resize(work);
    zimg_image_buffer_const source;
    std::memset(&source, 0, sizeof source);
    source.version = ZIMG_API_VERSION;
    zimg_image_buffer target;
    std::memset(&target, 0, sizeof target);
    target.version = ZIMG_API_VERSION;
    for (int c = 0; c < count; ++c) {
        source.plane[c].data = from[c];
        source.plane[c].stride = static_cast<std::ptrdiff_t>(from_stride);
        // ZIMG_BUFFER_MAX says that the whole plane is in memory, not a ring of a few lines.
        source.plane[c].mask = ZIMG_BUFFER_MAX;
        target.plane[c].data = to[c];
        target.plane[c].stride = static_cast<std::ptrdiff_t>(to_stride);
        target.plane[c].mask = ZIMG_BUFFER_MAX;
    }
    // The four nulls are the unpack and pack callbacks with their user data: zimg reads and writes
    // the planes directly.
    if (zimg_filter_graph_process(graph.get(), &source, &target, scratch.data(), nullptr, nullptr, nullptr, nullptr) !=
        ZIMG_ERROR_SUCCESS)
        zimg_failed();
}

// Copies packed RGB into the first three of `planes`, at (left, top).
template <typename Planes>
void split(const std::uint8_t* rgb, std::size_t stride, int width, int height, Planes& planes, int left, int top) {
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = planes.plane(c) + static_cast<std::size_t>(top + y) * planes.stride() + left;
            // Starts at the channel's own byte, and the loop below steps by 3. With a stride of
            // 30, the green of pixel (2, 1) is byte 30 + 1 + 2 * 3 = 37.
            const std::uint8_t* from = rgb + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(c);
            for (int x = 0; x < width; ++x) row[x] = from[static_cast<std::size_t>(x) * 3];
        }
}

}  // namespace

// The zero fill matters: it makes the photo's margin black with no coverage. stride() is called
// while the members are being built, so what it reads has to be declared before `bytes`. Planes of
// 0 x 0 hold nothing.
move_canvas::planes::planes(int w, int h, int n)
    : width(w), height(h), count(n), bytes(stride() * static_cast<std::size_t>(h) * static_cast<std::size_t>(n), 0) {}

// The photo's place at rest, in frame pixels: where a window at (0, 0) with scale 1 shows it.
photo_place place_on(const video_frame& frame, int width, int height) {
    const auto [left, top] = photo_corner(frame, width, height);
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(width),
            static_cast<double>(height)};
}

// Enlarges the box so that the photo still has enough pixels when the window is closest. If the
// zoom were 1.25, a 1920x1080 box would become 2400x1350. An empty box means no fitting and stays
// empty.
fit_box move_decode_box(const fit_box& box) {
    if (box.empty()) return box;
    return {static_cast<int>(std::ceil(box.width * closest_zoom_at_most)),
            static_cast<int>(std::ceil(box.height * closest_zoom_at_most))};
}

// Foretells the RGB bytes of the picture decode_photo_at_least gives for this box, so it has to
// choose n as eighths_for_box does. For 6000x4000 and a target of 2400x1600, 3/8 gives 2250x1500,
// too small; 4/8 gives 3000x2000, so 18,000,000 bytes. Upright sides do as well as stored ones,
// since both are scaled by the same n.
std::uint64_t move_decode_bytes(int width, int height, const fit_box& box) {
    int target_width = width, target_height = height;
    fitted_size(target_width, target_height, move_decode_box(box));
    // The decoder's n/8 scales: the smallest at least as large.
    int eighths = 1;
    // Rounds up, as libjpeg does: a side of 1001 at 3/8 is 375.375, so 376.
    const auto at = [&](int side, int n) { return (std::int64_t{side} * n + 7) / 8; };
    while (eighths < 8 && (at(width, eighths) < target_width || at(height, eighths) < target_height)) ++eighths;
    return static_cast<std::uint64_t>(at(width, eighths)) * static_cast<std::uint64_t>(at(height, eighths)) * 3;
}

std::uint64_t move_canvas::bytes(const video_frame& frame, int image_width, int image_height) {
    const std::uint64_t frame_pixels = frame.pixels();
    // Room for margins of (lanczos_taps + 1) * 4 = 16 pixels on each side. For a 3000x2000 image
    // that is 32 * 5000 = 160,000 pixels, in each of the photo's four planes.
    const std::uint64_t margins = 2 * (lanczos_taps + 1) * 4 * static_cast<std::uint64_t>(image_width + image_height);
    const std::uint64_t photo =
        (static_cast<std::uint64_t>(image_width) * static_cast<std::uint64_t>(image_height) + margins) * 4;
    // The background, what a frame is rendered in (RGB, the photo's part)
    // and the frame itself.
    return photo + frame_pixels * 3 + frame_pixels * (3 + 4) + frame_pixels * 3 / 2;
}

// The scales are image pixels per frame pixel at rest. An image 3000 wide placed 1500 wide has
// scale 2: the filter then reaches 3 * 2 = 6 image pixels, and the margin is 4 * 2 = 8. An
// enlarged photo has a scale below 1, and the 1.0 keeps its margin at 4. The initialisers build on
// each other, so the members' declaration order counts: scales, then margin, then planes. `image`
// is read only during construction.
move_canvas::move_canvas(const video_frame& frame, int width, int height, const rgb_photo& image)
    : frame_(frame),
      place_(place_on(frame, width, height)),
      scale_x_(static_cast<double>(image.width) / width),
      scale_y_(static_cast<double>(image.height) / height),
      margin_((lanczos_taps + 1) * static_cast<int>(std::ceil(std::max({1.0, scale_x_, scale_y_})))),
      photo_(image.width + 2 * margin_, image.height + 2 * margin_, 4),
      background_(frame.background == frame_background::blurred_photo ? frame.even_width : 0,
                  frame.background == frame_background::blurred_photo ? frame.even_height : 0, 3),
      rgb_(frame.even_width, frame.even_height, 3),
      part_(frame.even_width, frame.even_height, 4) {
    split(image.pixels.data(), static_cast<std::size_t>(image.width) * 3, image.width, image.height, photo_, margin_,
          margin_);
    // The fourth plane is the coverage: 255 over the photo, 0 in the margin. Resampled like the
    // colours, it gives the photo soft edges that can lie between pixels.
    for (int y = 0; y < image.height; ++y)
        std::memset(photo_.plane(3) + static_cast<std::size_t>(margin_ + y) * photo_.stride() + margin_, 255,
                    static_cast<std::size_t>(image.width));
    // Into the frame's colours as convert_photo converts a still's: the
    // chroma halved with a sinc filter, BT.601, limited range.
    converter_.reset(sws_getContext(frame.even_width, frame.even_height, AV_PIX_FMT_GBRP, frame.even_width,
                                    frame.even_height, AV_PIX_FMT_YUV420P,
                                    SWS_SINC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr));
    if (!converter_) throw failure(sentence(TQ_WORDS("library", "cannot set up the colour conversion")));
    // The 1 marks the RGB side as full range, the first 0 the YUV side as limited. Brightness
    // stays at 0, and 1 << 16 is 1.0 in fixed point for contrast and saturation.
    sws_setColorspaceDetails(converter_.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                             sws_getCoefficients(SWS_CS_ITU601), 0, 0, 1 << 16, 1 << 16);
    // A width of 0 means that the frame has no blurred background. Otherwise it is painted once
    // here, and render only resamples it.
    if (background_.width > 0) {
        const std::size_t stride = static_cast<std::size_t>(background_.width) * 3;
        pixel_bytes packed(stride * static_cast<std::size_t>(background_.height));
        paint_blurred_background(packed.data(), stride, background_.width, background_.height, image);
        split(packed.data(), stride, background_.width, background_.height, background_, 0, 0);
    }
}

// Frame pixel x shows the point window.left + window.scale * (x + 0.5), so a scale below 1 is a
// closer view. Though const, this writes to the canvas's shared buffers rgb_, part_ and scratch_,
// so one canvas can serve only one render at a time.
frame_ptr move_canvas::render(const move_window& window) const {
    const int width = frame_.even_width, height = frame_.even_height;
    planes& rgb = rgb_;
    std::uint8_t* rgb_planes[3] = {rgb.plane(0), rgb.plane(1), rgb.plane(2)};
    if (background_.width > 0) {
        // The background goes through the same window as the photo, so the two move and zoom
        // together.
        const std::uint8_t* from[3] = {background_.plane(0), background_.plane(1), background_.plane(2)};
        resample(from, background_.stride(), background_.width, background_.height,
                 {window.left, window.top, window.scale * width, window.scale * height}, rgb_planes, rgb.stride(), width,
                 height, 3, scratch_);
    } else {
        // rgb_ still holds the previous render; without the clearing, a moving photo would leave
        // traces of itself behind.
        std::fill(rgb.bytes.begin(), rgb.bytes.end(), 0);
    }
    // The frame's pixels whose centres lie over the photo with its margin.
    const double left = place_.left - margin_ / scale_x_, top = place_.top - margin_ / scale_y_;
    const double right = left + photo_.width / scale_x_, bottom = top + photo_.height / scale_y_;
    // The first pixel whose centre is at or past `at`. For at = 96, origin = 10 and scale 0.5: 172
    // - 0.5 = 171.5, so 172, whose centre lies at 96.25, while that of 171 is at 95.75. Used on
    // the right and bottom edges, it gives the end, itself not included.
    const auto first = [&](double at, double origin) {
        return static_cast<int>(std::ceil((at - origin) / window.scale - 0.5));
    };
    const int x0 = std::max(0, first(left, window.left)), y0 = std::max(0, first(top, window.top));
    const int x1 = std::min(width, first(right, window.left)), y1 = std::min(height, first(bottom, window.top));
    // Fails when the window shows nothing of the photo; the frame is then the background alone.
    if (x1 > x0 && y1 > y0) {
        const int w = x1 - x0, h = y1 - y0;
        planes& part = part_;  // its top left w x h
        // From frame pixels to pixels of photo_, margin included: subtracting left and top, which
        // lie outside the photo by the margin, makes the planes' own corner (0, 0).
        const source_area area{(window.left + window.scale * x0 - left) * scale_x_,
                               (window.top + window.scale * y0 - top) * scale_y_, window.scale * w * scale_x_,
                               window.scale * h * scale_y_};
        const std::uint8_t* from[3] = {photo_.plane(0), photo_.plane(1), photo_.plane(2)};
        std::uint8_t* to[3] = {part.plane(0), part.plane(1), part.plane(2)};
        resample(from, photo_.stride(), photo_.width, photo_.height, area, to, part.stride(), w, h, 3, scratch_);
        // Coverage needs the same area and filter as the colours, or the two would not match along
        // the edges in the blend below.
        const std::uint8_t* coverage_from[1] = {photo_.plane(3)};
        std::uint8_t* coverage_to[1] = {part.plane(3)};
        resample(coverage_from, photo_.stride(), photo_.width, photo_.height, area, coverage_to, part.stride(), w, h,
                 1, scratch_);
        // The photo's colours come premultiplied by its coverage (black
        // around it): over the background, what it leaves uncovered.
        for (int c = 0; c < 3; ++c)
            for (int y = 0; y < h; ++y) {
                std::uint8_t* out = rgb_planes[c] + static_cast<std::size_t>(y0 + y) * rgb.stride() + x0;
                const std::uint8_t* colour = part.plane(c) + static_cast<std::size_t>(y) * part.stride();
                const std::uint8_t* cover = part.plane(3) + static_cast<std::size_t>(y) * part.stride();
                // With colour 100, cover 128 and background 200: 100 + (127 * 200 + 127) / 255 =
                // 200. The 127 rounds to nearest. The min is needed because Lanczos overshoots at
                // sharp edges, so the sum can pass 255 and would wrap around in a byte.
                for (int x = 0; x < w; ++x)
                    out[x] = static_cast<std::uint8_t>(
                        std::min(255, colour[x] + ((255 - cover[x]) * out[x] + 127) / 255));
            }
    }

    // Into the frame's colours, as a still's are converted (convert_photo).
    frame_ptr frame = black_frame(frame_);
    // The order has to match the AV_PIX_FMT_GBRP the converter was set up with; planes given as R,
    // G, B would swap the colours.
    const std::uint8_t* source[3] = {rgb.plane(1), rgb.plane(2), rgb.plane(0)};  // G, B, R
    const int source_stride[3] = {static_cast<int>(rgb.stride()), static_cast<int>(rgb.stride()),
                                  static_cast<int>(rgb.stride())};
    sws_scale(converter_.get(), source, source_stride, 0, height, frame->data, frame->linesize);
    return frame;
}

}  // namespace tarnquill
