// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion.hpp"

#include <zimg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "quality.hpp"
#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/photos/moving_frame.hpp"

namespace bench {

using namespace tarnquill;

// A photo as its ideal frames see it: the original at its own size, as
// planes with a black margin, and where it sits on the frame.
struct ideal_frames::photo {
    // Passed to window_at with the frame's number within the photo, which gives the part of the
    // frame shown at that moment.
    photo_move move;
    photo_place place;            // on the frame
    int width = 0, height = 0;    // the planes', margin included
    // A photo 4000 pixels wide placed 1000 wide has scale 4. The width alone decides it, and rgb()
    // uses it down as well as across.
    double scale = 1;             // the original's pixels to a frame pixel
    double margin = 0;            // in the original's pixels
    // The red, green and blue planes one after another, each row padded to a multiple of 64 bytes.
    // resample() works out the same layout from width and height, so the two must change together.
    std::vector<std::uint8_t> planes;
};

namespace {

// The least black border around a photo, in frame pixels, so the Lanczos filter blends the photo's
// edge into black instead of stopping at it.
constexpr int margin_pixels = 16;

// Resamples `window` (in source pixels) of a 3-plane image to `to` x `to_h`
// planes with Lanczos.
void resample(const std::uint8_t* source, int width, int height, double left, double top, double w, double h,
              std::uint8_t* target, int to_w, int to_h) {
    zimg_image_format from, to;
    zimg_image_format_default(&from, ZIMG_API_VERSION);
    zimg_image_format_default(&to, ZIMG_API_VERSION);
    from.width = static_cast<unsigned>(width);
    from.height = static_cast<unsigned>(height);
    to.width = static_cast<unsigned>(to_w);
    to.height = static_cast<unsigned>(to_h);
    for (zimg_image_format* f : {&from, &to}) {
        f->pixel_type = ZIMG_PIXEL_BYTE;
        f->color_family = ZIMG_COLOR_RGB;
        f->matrix_coefficients = ZIMG_MATRIX_RGB;
        f->pixel_range = ZIMG_RANGE_FULL;
    }
    // The region takes fractions of a pixel, so a slow move shifts the picture smoothly from frame
    // to frame instead of in whole-pixel steps.
    from.active_region.left = left;
    from.active_region.top = top;
    from.active_region.width = w;
    from.active_region.height = h;
    zimg_graph_builder_params params;
    zimg_graph_builder_params_default(&params, ZIMG_API_VERSION);
    params.resample_filter = ZIMG_RESIZE_LANCZOS;
    // For Lanczos this parameter is the number of lobes, here 3.
    params.filter_param_a = 3;
    zimg_filter_graph* graph = zimg_filter_graph_build(&from, &to, &params);
    if (!graph) throw std::runtime_error("zimg can't resample the ideal frame");
    std::size_t tmp_size = 0;
    zimg_filter_graph_get_tmp_size(graph, &tmp_size);
    pixel_bytes tmp(tmp_size);
    zimg_image_buffer_const in{};
    zimg_image_buffer out{};
    in.version = out.version = ZIMG_API_VERSION;
    // Rows are rounded up to 64 bytes, so a width of 1000 has a stride of 1024. Both callers'
    // buffers must be laid out by this same formula, or the planes are read from the wrong places.
    const auto in_stride = static_cast<std::size_t>((width + 63) / 64 * 64);
    const auto out_stride = static_cast<std::size_t>((to_w + 63) / 64 * 64);
    for (int c = 0; c < 3; ++c) {
        in.plane[c].data = source + static_cast<std::size_t>(c) * in_stride * static_cast<std::size_t>(height);
        in.plane[c].stride = static_cast<std::ptrdiff_t>(in_stride);
        // This mask tells zimg that the buffer holds the whole plane, not a ring of a few rows.
        in.plane[c].mask = ZIMG_BUFFER_MAX;
        out.plane[c].data = target + static_cast<std::size_t>(c) * out_stride * static_cast<std::size_t>(to_h);
        out.plane[c].stride = static_cast<std::ptrdiff_t>(out_stride);
        out.plane[c].mask = ZIMG_BUFFER_MAX;
    }
    const zimg_error_code_e done = zimg_filter_graph_process(graph, &in, &out, tmp.data(), nullptr, nullptr, nullptr, nullptr);
    // Freed before the result is looked at, so the throw below doesn't leak the graph.
    zimg_filter_graph_free(graph);
    if (done != ZIMG_ERROR_SUCCESS) throw std::runtime_error("zimg failed on the ideal frame");
}

}  // namespace

// Decodes every photo of the plan first, because the frame's size depends on all the fitted sizes
// together. Only then is each photo placed on that frame and copied into padded planes, which stay
// in memory for rgb().
ideal_frames::ideal_frames(const slideshow_plan& plan, const std::vector<photo_move>& moves, const fit_box& box)
    : frames_each_(24 * plan.random_time) {
    std::vector<rgb_photo> originals;
    std::vector<picture_size> sizes;
    for (const std::string& path : plan.selected_images) {
        originals.push_back(reference_photo(path));
        int w = originals.back().width, h = originals.back().height;
        // Changes w and h in place to the size the photo has on the frame. The original's pixels
        // keep their own size.
        fitted_size(w, h, box);
        sizes.push_back({w, h});
    }
    video_settings settings;
    settings.box = box;
    const video_frame frame = frame_for(sizes, settings);
    width_ = frame.even_width;
    height_ = frame.even_height;
    for (std::size_t k = 0; k < originals.size(); ++k) {
        const rgb_photo& o = originals[k];
        photo p;
        // Moves pair with photos by position; at() throws when there are fewer moves than photos.
        p.move = moves.at(k);
        p.place = place_on(frame, sizes[k].width, sizes[k].height);
        p.scale = static_cast<double>(o.width) / sizes[k].width;
        // With scale 4 the margin is 64 original pixels, which is 16 on the frame. A photo that is
        // enlarged (scale below 1) still gets 16 of its own pixels.
        p.margin = margin_pixels * std::max(1.0, p.scale);
        // Rounded up to whole pixels, so that the copy below can put the photo at an exact pixel
        // offset.
        const int m = static_cast<int>(std::ceil(p.margin));
        p.margin = m;
        p.width = o.width + 2 * m;
        p.height = o.height + 2 * m;
        const auto stride = static_cast<std::size_t>((p.width + 63) / 64 * 64);
        // Filling with zeros is what makes the margin black; the loop below writes only the
        // photo's own pixels.
        p.planes.assign(stride * static_cast<std::size_t>(p.height) * 3 + 256, 0);
        // Turns interleaved RGB into three planes, moved right and down by the margin.
        for (int y = 0; y < o.height; ++y)
            for (int x = 0; x < o.width; ++x)
                for (int c = 0; c < 3; ++c)
                    p.planes[static_cast<std::size_t>(c) * stride * static_cast<std::size_t>(p.height) +
                             static_cast<std::size_t>(y + m) * stride + static_cast<std::size_t>(x + m)] =
                        o.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(o.width) +
                                  static_cast<std::size_t>(x)) * 3 + static_cast<std::size_t>(c)];
        photos_.push_back(std::move(p));
    }
}

// Defined here because the header only declares photo, and destroying the vector needs the
// complete type.
ideal_frames::~ideal_frames() = default;

std::int64_t ideal_frames::count() const { return static_cast<std::int64_t>(photos_.size()) * frames_each_; }

// Builds one frame: finds the photo and its window at that moment, works out which output pixels
// the photo covers, resamples just those and leaves the rest black.
std::vector<std::uint8_t> ideal_frames::rgb(std::int64_t index) const {
    // With 48 frames a photo, index 100 is frame 4 of photo 2. An index past the last photo throws
    // from at().
    const photo& p = photos_.at(static_cast<std::size_t>(index / frames_each_));
    const move_window w = window_at(p.move, static_cast<double>(index % frames_each_), p.place);
    // The frame's pixels whose centres lie over the photo's planes, margin included.
    const double left = p.place.left - p.margin / p.scale, top = p.place.top - p.margin / p.scale;
    const double right = left + p.width / p.scale, bottom = top + p.height / p.scale;
    // The first output pixel that starts at or after a position given in frame coordinates. With
    // origin 20 and scale 0.8, position 100.3 gives 80.3 / 0.8 = 100.375, so pixel 101.
    const auto first = [&](double at, double origin) { return static_cast<int>(std::ceil((at - origin) / w.scale)); };
    const int x0 = std::max(0, first(left, w.left)), y0 = std::max(0, first(top, w.top));
    // The ends are exclusive. Taking one off keeps the last pixel's far edge inside the planes: a
    // right edge at 900 with origin 20 and scale 0.8 gives 1099, and 20 + 0.8 * 1099 = 899.2. The
    // resampled region therefore never reaches past its source.
    const int x1 = std::min(width_, first(right, w.left) - 1), y1 = std::min(height_, first(bottom, w.top) - 1);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 0);
    // Nothing of the photo is in the window, so the frame stays black.
    if (x1 <= x0 || y1 <= y0) return out;
    const int ow = x1 - x0, oh = y1 - y0;
    const auto stride = static_cast<std::size_t>((ow + 63) / 64 * 64);
    std::vector<std::uint8_t> planes(stride * static_cast<std::size_t>(oh) * 3 + 256);
    // Goes from output pixels to frame coordinates, then to the planes' pixels. For a photo placed
    // at 100 with scale 4 and margin 64, the planes start at 100 - 16 = 84; a window at 100 then
    // reads from (100 - 84) * 4 = 64, the photo's first column.
    resample(p.planes.data(), p.width, p.height, (w.left + w.scale * x0 - left) * p.scale,
             (w.top + w.scale * y0 - top) * p.scale, w.scale * ow * p.scale, w.scale * oh * p.scale, planes.data(), ow,
             oh);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x)
            for (int c = 0; c < 3; ++c)
                out[(static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(x0 + x)) * 3 + static_cast<std::size_t>(c)] =
                    planes[static_cast<std::size_t>(c) * stride * static_cast<std::size_t>(oh) +
                           static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)];
    return out;
}

std::vector<std::uint8_t> ideal_frames::yuv(std::int64_t index) const {
    const std::vector<std::uint8_t> rgb_frame = rgb(index);
    sws_ptr convert(sws_getContext(width_, height_, AV_PIX_FMT_RGB24, width_, height_, AV_PIX_FMT_YUV420P,
                                   SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr));
    // The 1 and 0 are the ranges: full for the RGB source, limited for the result. Brightness is
    // left at 0, and contrast and saturation at 1.0, written as 1 << 16.
    sws_setColorspaceDetails(convert.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1, sws_getCoefficients(SWS_CS_ITU601),
                             0, 0, 1 << 16, 1 << 16);
    // The frame's sides are even, so each chroma plane is exactly a quarter of the luma: 1920x1080
    // has 2073600 luma bytes and twice 518400 for chroma, with no padding between rows or planes.
    const std::size_t luma = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    std::vector<std::uint8_t> out(luma * 3 / 2);
    std::uint8_t* planes[3] = {out.data(), out.data() + luma, out.data() + luma + luma / 4};
    const int strides[3] = {width_, width_ / 2, width_ / 2};
    const std::uint8_t* source[1] = {rgb_frame.data()};
    const int source_stride[1] = {width_ * 3};
    sws_scale(convert.get(), source, source_stride, 0, height_, planes, strides);
    return out;
}

namespace {

// Where the middle of `a` best matches `b` (luma), to a tenth of a pixel:
// the shift of least squared difference among whole pixels, refined by a
// parabola through its neighbours.
std::pair<double, double> shift_between(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                                        int width, int height) {
    // Tries 7 x 7 = 49 shifts on a 192-pixel square in the middle, reading every second pixel each
    // way, so 9216 samples a shift.
    constexpr int reach = 3, half = 96;
    const int cx = width / 2, cy = height / 2;
    const auto y_of = [&](const std::vector<std::uint8_t>& rgb, int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return 0.299 * rgb[at] + 0.587 * rgb[at + 1] + 0.114 * rgb[at + 2];
    };
    // Indexed by shift plus reach: entry 3 is no shift, entry 0 is a shift of -3.
    double error[2 * reach + 1][2 * reach + 1];
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            double sum = 0;
            for (int y = cy - half; y < cy + half; y += 2)
                for (int x = cx - half; x < cx + half; x += 2) {
                    // A positive shift means that b shows the same detail further right or further
                    // down than a.
                    const double d = y_of(a, x, y) - y_of(b, x + dx, y + dy);
                    sum += d * d;
                }
            error[dy + reach][dx + reach] = sum;
        }
    // Starts from no shift and moves only to a strictly smaller error, so a flat or black middle,
    // where all shifts tie, gives 0 and not a corner of the search.
    int bx = 0, by = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (error[dy + reach][dx + reach] < error[by + reach][bx + reach]) {
                bx = dx;
                by = dy;
            }
    // The lowest point of the parabola through three errors, as an offset from the middle one.
    // Errors 30, 10, 20 give 0.5 * 10 / 30 = 0.17, toward the smaller neighbour. Three equal
    // errors have no curve and give 0.
    const auto refine = [](double left, double mid, double right) {
        const double curve = left - 2 * mid + right;
        return curve > 0 ? 0.5 * (left - right) / curve : 0.0;
    };
    double sx = bx, sy = by;
    // A best shift at the edge of the search has no neighbour on one side, so it stays a whole
    // number.
    if (std::abs(bx) < reach)
        sx += refine(error[by + reach][bx + reach - 1], error[by + reach][bx + reach], error[by + reach][bx + reach + 1]);
    if (std::abs(by) < reach)
        sy += refine(error[by + reach - 1][bx + reach], error[by + reach][bx + reach], error[by + reach + 1][bx + reach]);
    return {sx, sy};
}

}  // namespace

frame_figures compare_with_ideal(const ideal_frames& ideal, const std::string& video) {
    frame_figures figures;
    std::int64_t index = 0;
    for_each_frame(video, [&](const AVFrame* frame) {
        // Frames beyond the ideal ones are ignored. A video that is too short isn't an error here
        // either; it just yields fewer figures.
        if (index >= ideal.count()) return;
        if (frame->width != ideal.width() || frame->height != ideal.height())
            throw std::runtime_error(video + " is not of this plan's frame size");
        const std::vector<std::uint8_t> shown = rgb_of(frame), wanted = ideal.rgb(index++);
        double error = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const double d = static_cast<double>(shown[i]) - wanted[i];
            error += d * d;
        }
        const double mse = error / static_cast<double>(shown.size());
        // A mean squared error of 65.025 gives 30 dB. Identical frames would divide by zero, so
        // they count as 99.
        figures.psnr.push_back(mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99);
        // The ideal comes first, so a positive shift means the video's picture lies right of or
        // below it.
        const auto [x, y] = shift_between(wanted, shown, ideal.width(), ideal.height());
        figures.shift_x.push_back(x);
        figures.shift_y.push_back(y);
    });
    return figures;
}

double frame_figures::median_psnr() const {
    // Sorts a copy, since jitter() and other readers need the figures in frame order. With an even
    // count the upper of the two middle values is taken.
    std::vector<double> sorted = psnr;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[sorted.size() / 2];
}

double frame_figures::worst_psnr() const { return psnr.empty() ? 0 : *std::min_element(psnr.begin(), psnr.end()); }

// A constant offset costs nothing, as only changes count: shifts of 0, 0.3 and 0 across give steps
// of 0.3 and -0.3, and so 0.3. With no pair of frames to compare it is 0.
double frame_figures::jitter(int frames_each) const {
    double sum = 0;
    int count = 0;
    for (std::size_t i = 1; i < shift_x.size(); ++i) {
        if (i % static_cast<std::size_t>(frames_each) == 0) continue;  // a cut
        const double dx = shift_x[i] - shift_x[i - 1], dy = shift_y[i] - shift_y[i - 1];
        sum += dx * dx + dy * dy;
        ++count;
    }
    return count ? std::sqrt(sum / count) : 0;
}

void write_moves(const std::string& path, const std::vector<photo_move>& moves) {
    std::ofstream out(path);
    // 17 significant digits let a double be read back exactly, so the moves read are the moves
    // written.
    out.precision(17);
    for (const photo_move& m : moves)
        out << (m.zoom_in ? "in" : "out") << ' ' << m.closest << ' ' << m.focus_x << ' ' << m.focus_y << ' '
            << m.frames << '\n';
}

std::vector<photo_move> read_moves(const std::string& path) {
    std::ifstream in(path);
    std::vector<photo_move> moves;
    std::string direction;
    photo_move m;
    // Stops at the first line that doesn't parse, keeping the moves before it; a file that can't
    // be opened gives an empty list.
    while (in >> direction >> m.closest >> m.focus_x >> m.focus_y >> m.frames) {
        // Any word other than "in" counts as zooming out.
        m.zoom_in = direction == "in";
        moves.push_back(m);
    }
    return moves;
}

}  // namespace bench
