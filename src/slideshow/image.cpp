// SPDX-License-Identifier: GPL-3.0-or-later
#include "image.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "ffmpeg_util.hpp"
#include "names.hpp"

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

namespace tarnquill {
namespace {

struct jpeg_failure {
    jpeg_error_mgr manager;  // first member: libjpeg hands us a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool stopped;
};

[[noreturn]] void fail_with(j_common_ptr info, const char* text) {
    auto* failure = reinterpret_cast<jpeg_failure*>(info->err);
    std::snprintf(failure->message, sizeof failure->message, "%s", text);
    std::longjmp(failure->jump, 1);
}

[[noreturn]] void on_jpeg_error(j_common_ptr info) {
    auto* failure = reinterpret_cast<jpeg_failure*>(info->err);
    info->err->format_message(info, failure->message);
    std::longjmp(failure->jump, 1);
}

// Warnings mean damaged data (a truncated file decodes to grey); only stray
// bytes between markers, which every viewer ignores, are let through.
void on_jpeg_message(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code != JWRN_EXTRANEOUS_DATA) on_jpeg_error(info);
}

// Called by libjpeg at every step of a decode (an MCU row, a scan): looks at
// the stop flag, and bounds the progressive scans and the work they add up to.
struct jpeg_watch {
    jpeg_progress_mgr manager;  // first member: libjpeg hands us a pointer to it
    const stop_flag* stop;
    int counted_scans;
    std::int64_t work;
};

void on_jpeg_progress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    auto* watch = reinterpret_cast<jpeg_watch*>(info->progress);
    if (stop_requested(watch->stop)) {
        reinterpret_cast<jpeg_failure*>(info->err)->stopped = true;
        fail_with(info, "stopped");
    }
    const int scan = decompress->input_scan_number;
    if (scan > max_jpeg_scans) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "it is saved in more than %d progressive passes; saved again as an ordinary (baseline) JPEG "
                      "it will work",
                      max_jpeg_scans);
        fail_with(info, text);
    }
    if (scan <= watch->counted_scans) return;
    std::int64_t covered = 0;
    for (int c = 0; c < decompress->comps_in_scan; ++c) {
        const jpeg_component_info* component = decompress->cur_comp_info[c];
        covered += std::int64_t{component->width_in_blocks} * component->height_in_blocks * DCTSIZE2;
    }
    watch->work += covered * (scan - watch->counted_scans);
    watch->counted_scans = scan;
    if (watch->work > max_jpeg_scan_work) {
        char text[224];
        std::snprintf(text, sizeof text,
                      "it is saved in so many progressive passes (%d so far, each over its %ux%u pixels) that "
                      "decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work",
                      scan, decompress->image_width, decompress->image_height);
        fail_with(info, text);
    }
}

int orientation_of(jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) {
        if (m->marker == JPEG_APP0 + 1) {
            int o = exif_orientation(m->data, m->data_length);
            if (o != 1) return o;
        }
    }
    return 1;
}

// libjpeg's whole-image coefficient buffers, which a progressive photo keeps
// between its scans (a baseline one needs a few rows only).
std::uint64_t coefficient_memory(const jpeg_decompress_struct& info) {
    if (!info.progressive_mode) return 0;
    std::uint64_t bytes = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        auto round_up = [](std::uint64_t n, std::uint64_t m) { return (n + m - 1) / m * m; };
        bytes += round_up(component.width_in_blocks, static_cast<std::uint64_t>(component.h_samp_factor)) *
                 round_up(component.height_in_blocks, static_cast<std::uint64_t>(component.v_samp_factor)) *
                 sizeof(JBLOCK);
    }
    return bytes;
}

// Tables, row buffers and the library's own small allocations.
constexpr std::uint64_t jpeg_fixed_memory = std::uint64_t{8} << 20;

// What decode_raw learnt from the header: the stored size, the EXIF
// orientation, the stored size the picture has to be resized to after
// decoding (0 x 0: none), and what a full-size decode takes.
struct jpeg_layout {
    int width = 0, height = 0, orientation = 1;
    int target_width = 0, target_height = 0;
    std::uint64_t full_decode_memory = 0;
};

// Fitting into `box`: the n/8 of libjpeg's DCT scaling that decodes to the
// smallest size at or above the target (cheap, and sharp); `layout` receives
// the target. 8 when the photo fits as it is.
int eighths_for_box(jpeg_layout& layout, const fit_box& box) {
    const bool turned = layout.orientation >= 5;
    int upright_width = turned ? layout.height : layout.width, upright_height = turned ? layout.width : layout.height;
    fitted_size(upright_width, upright_height, box);
    const int target_width = turned ? upright_height : upright_width;
    const int target_height = turned ? upright_width : upright_height;
    if (target_width == layout.width && target_height == layout.height) return 8;
    layout.target_width = target_width;
    layout.target_height = target_height;
    // The output size at n/8 is ceil(side * n / 8).
    int eighths = 1;
    while (eighths < 8 && ((std::int64_t{layout.width} * eighths + 7) / 8 < target_width ||
                           (std::int64_t{layout.height} * eighths + 7) / 8 < target_height))
        ++eighths;
    return eighths;
}

std::string megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1 << 19)) >> 20) + " MB"; }

// One decode: with `header_only`, only the header is read (the size, the
// orientation, what a decode takes, and the limits checked); with `verify`,
// at 1/8 of the photo's size with the fast DCT (every bit of the
// entropy-coded data is still read, so damage is found, but little is
// computed or kept); otherwise at full size, or at the scale that fitting
// into `box` needs.
struct jpeg_request {
    bool header_only = false;
    bool verify = false;
    fit_box box;
    decode_control control;
};

// Decodes `data` into `out` as `request` says; false with the reason in
// `error` (and `*stopped` when the stop flag ended it). Kept free of C++
// objects with destructors: libjpeg reports errors by longjmp, which must not
// skip any.
bool decode_raw(const std::uint8_t* data, std::size_t size, const jpeg_request& request, rgb_image* out,
                jpeg_layout* layout, char* error, bool* stopped) {
    jpeg_decompress_struct info;
    jpeg_failure failure;
    jpeg_watch watch{{}, request.control.stop, 0, 0};
    memory_budget* const budget = request.control.memory;
    volatile std::uint64_t taken = 0;  // from `budget`, given back on every way out
    failure.stopped = false;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = on_jpeg_error;
    failure.manager.emit_message = on_jpeg_message;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        if (taken) budget->give(taken);
        std::snprintf(error, JMSG_LENGTH_MAX, "%s", failure.message);
        *stopped = failure.stopped;
        return false;
    }
    jpeg_create_decompress(&info);
    watch.manager.progress_monitor = on_jpeg_progress;
    info.progress = &watch.manager;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    auto refuse = [&](const char* format, auto... values) {
        std::snprintf(error, JMSG_LENGTH_MAX, format, values...);
        jpeg_destroy_decompress(&info);
        return false;
    };
    // Checked before anything is decoded: the header alone may claim a size
    // that the data can't fill.
    if (info.image_width > max_image_side || info.image_height > max_image_side)
        return refuse("the photo is %ux%u pixels; at most %dx%d are supported", info.image_width, info.image_height,
                      max_image_side, max_image_side);
    if (std::int64_t{info.image_width} * info.image_height > max_image_pixels)
        return refuse("the photo is %ux%u pixels; at most %lld megapixels are supported", info.image_width,
                      info.image_height, static_cast<long long>(max_image_pixels / 1000000));
    layout->width = static_cast<int>(info.image_width);
    layout->height = static_cast<int>(info.image_height);
    layout->orientation = orientation_of(info);
    const std::uint64_t picture_bytes = std::uint64_t{info.image_width} * info.image_height * 3;
    // The picture, and its copy when it is turned or resized.
    layout->full_decode_memory = jpeg_fixed_memory + coefficient_memory(info) + 2 * picture_bytes;
    if (request.header_only) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    const int eighths = request.verify ? 1 : request.box.empty() ? 8 : eighths_for_box(*layout, request.box);
    if (eighths < 8) {
        info.scale_num = static_cast<unsigned>(eighths);
        info.scale_denom = 8;
    }
    if (request.verify) info.dct_method = JDCT_IFAST;
    jpeg_calc_output_dimensions(&info);
    const auto out_width = static_cast<std::size_t>(info.output_width);
    const auto out_height = static_cast<std::size_t>(info.output_height);
    const std::uint64_t need = jpeg_fixed_memory + coefficient_memory(info) + std::uint64_t{out_width} * out_height * 3;
    if (budget) {
        bool fits = false;
        try {
            fits = budget->take(need, request.control.stop);
        } catch (const work_stopped&) {
            *stopped = true;
            return refuse("stopped");
        }
        if (!fits)
            return refuse("decoding it needs about %s of memory, and %s are available", megabytes(need).c_str(),
                          megabytes(budget->total()).c_str());
        taken = need;
    }
    // libjpeg's own bound: what was reckoned above, and no more.
    info.mem->max_memory_to_use = static_cast<long>(need);
    jpeg_start_decompress(&info);

    try {
        out->pixels.resize(out_width * out_height * 3);
    } catch (const std::bad_alloc&) {
        if (taken) budget->give(taken);
        return refuse("not enough memory for %zux%zu pixels", out_width, out_height);
    }
    out->width = static_cast<int>(out_width);
    out->height = static_cast<int>(out_height);

    JSAMPARRAY cmyk_row =
        cmyk ? info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                      static_cast<JDIMENSION>(out_width * 4), 1)
             : nullptr;
    // Photoshop writes Adobe-marked CMYK inverted (0 = full ink).
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        std::uint8_t* rgb = out->pixels.data() + info.output_scanline * out_width * 3;
        if (!cmyk) {
            JSAMPROW row = rgb;
            jpeg_read_scanlines(&info, &row, 1);
            continue;
        }
        jpeg_read_scanlines(&info, cmyk_row, 1);
        const std::uint8_t* src = cmyk_row[0];
        for (std::size_t x = 0; x < out_width; ++x, src += 4, rgb += 3) {
            const unsigned k = inverted ? src[3] : 255u - src[3];
            for (int c = 0; c < 3; ++c) {
                const unsigned ink = inverted ? src[c] : 255u - src[c];
                rgb[c] = static_cast<std::uint8_t>((ink * k + 127) / 255);
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (taken) budget->give(taken);
    return true;
}

// Scales RGB to exactly width x height with a Lanczos filter.
rgb_image resize(rgb_image image, int width, int height, const std::string& name) {
    if (image.width == width && image.height == height) return image;
    sws_ptr scaler(sws_getContext(image.width, image.height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_RGB24,
                                  SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP, nullptr,
                                  nullptr, nullptr));
    if (!scaler) throw std::runtime_error("cannot scale image " + quoted_name(name));
    rgb_image out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * height * 3);
    const std::uint8_t* source[1] = {image.pixels.data()};
    const int source_stride[1] = {image.width * 3};
    std::uint8_t* target[1] = {out.pixels.data()};
    const int target_stride[1] = {width * 3};
    sws_scale(scaler.get(), source, source_stride, 0, image.height, target, target_stride);
    return out;
}

std::uint32_t read_u16(const std::uint8_t* p, bool little) {
    return little ? p[0] | (p[1] << 8) : (p[0] << 8) | p[1];
}
std::uint32_t read_u32(const std::uint8_t* p, bool little) {
    return little ? read_u16(p, true) | (read_u16(p + 2, true) << 16)
                  : (read_u16(p, false) << 16) | read_u16(p + 2, false);
}

}  // namespace

int exif_orientation(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t signature[] = {'E', 'x', 'i', 'f', 0, 0};
    if (size < sizeof signature + 8 || std::memcmp(data, signature, sizeof signature) != 0) return 1;
    const std::uint8_t* tiff = data + sizeof signature;
    const std::size_t tiff_size = size - sizeof signature;
    bool little;
    if (tiff[0] == 'I' && tiff[1] == 'I') little = true;
    else if (tiff[0] == 'M' && tiff[1] == 'M') little = false;
    else return 1;
    if (read_u16(tiff + 2, little) != 42) return 1;
    const std::uint32_t ifd = read_u32(tiff + 4, little);
    if (ifd > tiff_size - 2) return 1;
    const std::uint32_t entries = read_u16(tiff + ifd, little);
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t at = ifd + 2 + std::size_t{12} * i;
        if (at + 12 > tiff_size) return 1;
        const std::uint8_t* entry = tiff + at;
        if (read_u16(entry, little) != 0x0112) continue;
        // SHORT, count 1: the value sits in the first two bytes of the field.
        if (read_u16(entry + 2, little) != 3 || read_u32(entry + 4, little) != 1) return 1;
        const std::uint32_t value = read_u16(entry + 8, little);
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}

rgb_image apply_orientation(const rgb_image& image, int orientation) {
    if (orientation < 2 || orientation > 8) return image;
    const std::int64_t w = image.width, h = image.height;
    // Source pixel of output (x, y): (ax + bx*x + cx*y, ay + by*x + cy*y).
    struct mapping {
        std::int64_t ax, bx, cx, ay, by, cy;
    };
    const mapping maps[9] = {
        {}, {0, 1, 0, 0, 0, 1},                 // 1 upright
        {w - 1, -1, 0, 0, 0, 1},                // 2 mirrored left-right
        {w - 1, -1, 0, h - 1, 0, -1},           // 3 rotated 180
        {0, 1, 0, h - 1, 0, -1},                // 4 mirrored top-bottom
        {0, 0, 1, 0, 1, 0},                     // 5 transposed
        {0, 0, 1, h - 1, -1, 0},                // 6 needs 90 clockwise
        {w - 1, 0, -1, h - 1, -1, 0},           // 7 transversed
        {w - 1, 0, -1, 0, 1, 0},                // 8 needs 90 counter-clockwise
    };
    const mapping& m = maps[orientation];
    const bool swaps = orientation >= 5;
    rgb_image out;
    out.width = swaps ? image.height : image.width;
    out.height = swaps ? image.width : image.height;
    out.pixels.resize(image.pixels.size());
    const std::int64_t step_x = m.bx + m.by * w, step_y = m.cx + m.cy * w;
    std::uint8_t* dst = out.pixels.data();
    for (std::int64_t y = 0; y < out.height; ++y) {
        std::int64_t src = m.ax + m.ay * w + step_y * y;
        for (std::int64_t x = 0; x < out.width; ++x, src += step_x, dst += 3)
            std::memcpy(dst, image.pixels.data() + src * 3, 3);
    }
    return out;
}

namespace {

// Throws the failure of a decode: work_stopped when it was stopped, else
// "cannot decode image '<name>': <reason>".
[[noreturn]] void throw_decode_failure(const std::string& name, const char* reason, bool stopped) {
    if (stopped) throw work_stopped();
    throw std::runtime_error("cannot decode image " + quoted_name(name) + ": " + reason);
}

}  // namespace

rgb_image decode_jpeg(const std::uint8_t* data, std::size_t size, const std::string& name, const fit_box& box,
                      const decode_control& control) {
    if (size == 0) throw std::runtime_error("cannot decode image " + quoted_name(name) + ": the file is empty");
    jpeg_layout layout;
    char error[JMSG_LENGTH_MAX] = {};
    bool stopped = false;
    rgb_image image;
    if (!decode_raw(data, size, {false, false, box, control}, &image, &layout, error, &stopped))
        throw_decode_failure(name, error, stopped);
    // After the DCT scaling, a Lanczos resize to the exact fitted size.
    if (layout.target_width > 0) image = resize(std::move(image), layout.target_width, layout.target_height, name);
    if (layout.orientation == 1) return image;
    return apply_orientation(image, layout.orientation);
}

rgb_image load_jpeg(const std::string& path) {
    const std::vector<std::uint8_t> data = source_file(path, "image", max_image_file_bytes).read_all();
    return decode_jpeg(data.data(), data.size(), path);
}

jpeg_photo read_jpeg_photo(const std::string& path, const decode_control& control) {
    source_file file(path, "image", max_image_file_bytes);
    jpeg_photo photo = verify_jpeg(file.read_all(control.stop), path, control);
    photo.identity = file.identity();
    return photo;
}

jpeg_photo verify_jpeg(std::vector<std::uint8_t> data, const std::string& path, const decode_control& control) {
    jpeg_photo photo;
    photo.path = path;
    photo.data = std::move(data);
    if (photo.data.empty()) throw std::runtime_error("cannot decode image " + quoted_name(path) + ": the file is empty");
    rgb_image small;
    jpeg_layout layout;
    char error[JMSG_LENGTH_MAX] = {};
    bool stopped = false;
    if (!decode_raw(photo.data.data(), photo.data.size(), {false, true, {}, control}, &small, &layout, error, &stopped))
        throw_decode_failure(path, error, stopped);
    const bool turned = layout.orientation >= 5;
    photo.width = turned ? layout.height : layout.width;
    photo.height = turned ? layout.width : layout.height;
    photo.decode_memory = layout.full_decode_memory;
    return photo;
}

jpeg_photo inspect_jpeg(std::vector<std::uint8_t> data, const std::string& path) {
    jpeg_photo photo;
    photo.path = path;
    photo.data = std::move(data);
    if (photo.data.empty()) throw std::runtime_error("cannot decode image " + quoted_name(path) + ": the file is empty");
    rgb_image nothing;
    jpeg_layout layout;
    char error[JMSG_LENGTH_MAX] = {};
    bool stopped = false;
    jpeg_request request;
    request.header_only = true;
    if (!decode_raw(photo.data.data(), photo.data.size(), request, &nothing, &layout, error, &stopped))
        throw_decode_failure(path, error, stopped);
    const bool turned = layout.orientation >= 5;
    photo.width = turned ? layout.height : layout.width;
    photo.height = turned ? layout.width : layout.height;
    photo.decode_memory = layout.full_decode_memory;
    return photo;
}

rgb_image decode_photo(const jpeg_photo& photo, const fit_box& box, const decode_control& control) {
    return decode_jpeg(photo.data.data(), photo.data.size(), photo.path, box, control);
}

}  // namespace tarnquill
