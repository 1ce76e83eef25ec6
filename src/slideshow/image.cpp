// SPDX-License-Identifier: GPL-3.0-or-later
#include "image.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "ffmpeg_util.hpp"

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

// Each progressive scan passes over the whole picture: thousands of tiny
// scans would take minutes, so their number is bounded (as TurboJPEG does).
void on_jpeg_progress(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > max_jpeg_scans) {
        char text[96];
        std::snprintf(text, sizeof text, "it has more than %d progressive scans", max_jpeg_scans);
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

// libjpeg's own working memory (a progressive photo keeps all its
// coefficients): enough for the largest photo accepted, and no more.
constexpr long jpeg_memory_limit = static_cast<long>(max_image_pixels * 3 * 2 + (64 << 20));

// What decode_raw learnt from the header: the stored size, the EXIF
// orientation, and the stored size the picture has to be resized to after
// decoding (0 x 0: none).
struct jpeg_layout {
    int width = 0, height = 0, orientation = 1;
    int target_width = 0, target_height = 0;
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

// Decodes `data` into `out`: with `check`, at 1/8 of its size with the fast
// DCT (every bit of the entropy-coded data is still read, so damage is found,
// but little is computed or kept); otherwise at full size, or at the scale
// that fitting into `box` needs. Kept free of C++ objects with destructors:
// libjpeg reports errors by longjmp, which must not skip any.
bool decode_raw(const std::uint8_t* data, std::size_t size, bool check, const fit_box& box, rgb_image* out,
                jpeg_layout* layout, char* error) {
    jpeg_decompress_struct info;
    jpeg_failure failure;
    jpeg_progress_mgr progress;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = on_jpeg_error;
    failure.manager.emit_message = on_jpeg_message;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        std::snprintf(error, JMSG_LENGTH_MAX, "%s", failure.message);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = jpeg_memory_limit;
    progress.progress_monitor = on_jpeg_progress;
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    // Checked before anything is decoded: the header alone may claim a size
    // that the data can't fill.
    if (info.image_width > max_image_side || info.image_height > max_image_side) {
        std::snprintf(error, JMSG_LENGTH_MAX, "the photo is %ux%u pixels; at most %dx%d are supported",
                      info.image_width, info.image_height, max_image_side, max_image_side);
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (std::int64_t{info.image_width} * info.image_height > max_image_pixels) {
        std::snprintf(error, JMSG_LENGTH_MAX, "the photo is %ux%u pixels; at most %lld megapixels are supported",
                      info.image_width, info.image_height, static_cast<long long>(max_image_pixels / 1000000));
        jpeg_destroy_decompress(&info);
        return false;
    }
    layout->width = static_cast<int>(info.image_width);
    layout->height = static_cast<int>(info.image_height);
    layout->orientation = orientation_of(info);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    const int eighths = check ? 1 : box.empty() ? 8 : eighths_for_box(*layout, box);
    if (eighths < 8) {
        info.scale_num = static_cast<unsigned>(eighths);
        info.scale_denom = 8;
    }
    if (check) info.dct_method = JDCT_IFAST;
    jpeg_start_decompress(&info);

    const auto out_width = static_cast<std::size_t>(info.output_width);
    const auto out_height = static_cast<std::size_t>(info.output_height);
    try {
        out->pixels.resize(out_width * out_height * 3);
    } catch (const std::bad_alloc&) {
        std::snprintf(error, JMSG_LENGTH_MAX, "not enough memory for %zux%zu pixels", out_width, out_height);
        jpeg_destroy_decompress(&info);
        return false;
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
    return true;
}

// Scales RGB to exactly width x height with a Lanczos filter.
rgb_image resize(rgb_image image, int width, int height, const std::string& name) {
    if (image.width == width && image.height == height) return image;
    sws_ptr scaler(sws_getContext(image.width, image.height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_RGB24,
                                  SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP, nullptr,
                                  nullptr, nullptr));
    if (!scaler) throw std::runtime_error("cannot scale image '" + name + "'");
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

file_contents open_file(const std::string& path, const char* kind, bool read_data, std::int64_t max_bytes) {
    auto fail = [&](const std::string& reason) {
        return std::runtime_error(std::string("cannot read ") + kind + " '" + path + "': " + reason);
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw fail(std::strerror(errno));
    struct closer {
        int fd;
        ~closer() { ::close(fd); }
    } close_on_exit{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw fail(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) throw fail("it is a folder, not a file");
    if (!S_ISREG(info.st_mode)) throw fail("it is not a regular file");
    if (info.st_size > max_bytes)
        throw fail("the file is larger than " + std::to_string(max_bytes >> 20) + " MB, the most supported");
    file_contents contents;
    contents.identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                         static_cast<std::uint64_t>(info.st_size),
                         std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec,
                         std::int64_t{info.st_ctim.tv_sec} * 1000000000 + info.st_ctim.tv_nsec};
    if (!read_data) return contents;
    std::vector<std::uint8_t>& data = contents.data;
    data.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fail(std::strerror(errno));
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    data.resize(done);
    return contents;
}

std::vector<std::uint8_t> read_file(const std::string& path, const char* kind) {
    return open_file(path, kind, true).data;
}

void fitted_size(int& width, int& height, const fit_box& box) {
    if (box.empty() || (width <= box.width && height <= box.height)) return;
    const std::int64_t w = width, h = height;
    if (w * box.height >= h * box.width) {  // the width is what binds
        height = static_cast<int>(std::clamp<std::int64_t>((h * box.width + w / 2) / w, 1, box.height));
        width = box.width;
    } else {
        width = static_cast<int>(std::clamp<std::int64_t>((w * box.height + h / 2) / h, 1, box.width));
        height = box.height;
    }
}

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

rgb_image decode_jpeg(const std::uint8_t* data, std::size_t size, const std::string& name, const fit_box& box) {
    if (size == 0) throw std::runtime_error("cannot decode image '" + name + "': the file is empty");
    jpeg_layout layout;
    char error[JMSG_LENGTH_MAX] = {};
    rgb_image image;
    if (!decode_raw(data, size, false, box, &image, &layout, error))
        throw std::runtime_error("cannot decode image '" + name + "': " + error);
    // After the DCT scaling, a Lanczos resize to the exact fitted size.
    if (layout.target_width > 0) image = resize(std::move(image), layout.target_width, layout.target_height, name);
    if (layout.orientation == 1) return image;
    return apply_orientation(image, layout.orientation);
}

rgb_image load_jpeg(const std::string& path) {
    const std::vector<std::uint8_t> data = read_file(path, "image");
    return decode_jpeg(data.data(), data.size(), path);
}

jpeg_photo read_photo(const std::string& path) {
    file_contents file = open_file(path, "image", true);
    jpeg_photo photo = check_photo(std::move(file.data), path);
    photo.identity = file.identity;
    return photo;
}

jpeg_photo check_photo(std::vector<std::uint8_t> data, const std::string& path) {
    jpeg_photo photo;
    photo.path = path;
    photo.data = std::move(data);
    if (photo.data.empty()) throw std::runtime_error("cannot decode image '" + path + "': the file is empty");
    rgb_image small;
    jpeg_layout layout;
    char error[JMSG_LENGTH_MAX] = {};
    if (!decode_raw(photo.data.data(), photo.data.size(), true, {}, &small, &layout, error))
        throw std::runtime_error("cannot decode image '" + path + "': " + error);
    const bool turned = layout.orientation >= 5;
    photo.width = turned ? layout.height : layout.width;
    photo.height = turned ? layout.width : layout.height;
    return photo;
}

rgb_image decode_photo(const jpeg_photo& photo, const fit_box& box) {
    return decode_jpeg(photo.data.data(), photo.data.size(), photo.path, box);
}

}  // namespace tarnquill
