// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/jpeg_decoder.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "slideshow/base/memory_budget.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/photos/exif.hpp"

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

namespace tarnquill {
namespace {

static_assert(jpeg_error_size >= JMSG_LENGTH_MAX);

// libjpeg reports an error by calling error_exit, which must not return:
// ours formats the reason and jumps back to decode_jpeg_data's setjmp.
// The values of a reason are printed into it with snprintf: plain C, as no
// destructor may be skipped by the jump.
struct jpeg_failure {
    jpeg_error_mgr manager;  // first member: libjpeg hands us a pointer to it
    std::jmp_buf jump;
    jpeg_reason* reason;
    bool stopped;
};

[[noreturn]] void fail_with(j_common_ptr info) { std::longjmp(reinterpret_cast<jpeg_failure*>(info->err)->jump, 1); }

[[noreturn]] void on_jpeg_error(j_common_ptr info) {
    auto* failure = reinterpret_cast<jpeg_failure*>(info->err);
    info->err->format_message(info, failure->reason->text);
    failure->reason->words = nullptr;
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
    jpeg_reason& reason = *reinterpret_cast<jpeg_failure*>(info->err)->reason;
    if (stop_requested(watch->stop)) {
        reinterpret_cast<jpeg_failure*>(info->err)->stopped = true;
        fail_with(info);
    }
    const int scan = decompress->input_scan_number;
    if (scan > max_jpeg_scans) {
        reason.words = TQ_WORDS("library",
                                "it is saved in more than %1 progressive passes; saved again as an ordinary (baseline) "
                                "JPEG it will work");
        std::snprintf(reason.values[0], sizeof reason.values[0], "%d", max_jpeg_scans);
        reason.numbers[0] = true;
        fail_with(info);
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
        reason.words =
            TQ_WORDS("library",
                     "it is saved in so many progressive passes (%1 so far, each over its %2 pixels) that "
                     "decoding it would take too long; saved again as an ordinary (baseline) JPEG it will work");
        std::snprintf(reason.values[0], sizeof reason.values[0], "%d", scan);
        reason.numbers[0] = true;
        std::snprintf(reason.values[1], sizeof reason.values[1], "%ux%u", decompress->image_width,
                      decompress->image_height);
        fail_with(info);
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

// The steps of a decode, called inside decode_jpeg_data's setjmp frame:
// plain data only, nothing with a destructor (a longjmp would skip it). Each
// returns false with the reason in `reason`.

// Refuses, from the header alone, a photo larger than the limits, or one
// whose file is too small to hold the size it claims: a few bytes can claim
// any size, and decoding them would cost the time and memory of that size.
// Huffman coding spends at least one bit on every block of a component its
// first scan codes; arithmetic coding can make a flat picture almost free,
// so such a photo is left to its decode.
bool holds_its_size(const jpeg_decompress_struct& info, std::size_t file_bytes, jpeg_reason& reason) {
    if (info.arith_code) return true;
    std::uint64_t fewest_blocks = UINT64_MAX;
    for (int c = 0; c < info.num_components; ++c)
        fewest_blocks = std::min(fewest_blocks,
                                 std::uint64_t{info.comp_info[c].width_in_blocks} * info.comp_info[c].height_in_blocks);
    if (file_bytes >= fewest_blocks / 8) return true;
    reason.words =
        TQ_WORDS("library", "it holds %1 bytes, too few for the %2 pixels it claims: the file is damaged or cut short");
    std::snprintf(reason.values[0], sizeof reason.values[0], "%zu", file_bytes);
    reason.numbers[0] = true;
    std::snprintf(reason.values[1], sizeof reason.values[1], "%ux%u", info.image_width, info.image_height);
    return false;
}

bool within_limits(const jpeg_decompress_struct& info, std::size_t file_bytes, jpeg_reason& reason) {
    if (info.image_width > max_photo_side || info.image_height > max_photo_side) {
        reason.words = TQ_WORDS("library", "the photo is %1 pixels; at most %2 are supported");
        std::snprintf(reason.values[0], sizeof reason.values[0], "%ux%u", info.image_width, info.image_height);
        std::snprintf(reason.values[1], sizeof reason.values[1], "%dx%d", max_photo_side, max_photo_side);
        return false;
    }
    if (std::int64_t{info.image_width} * info.image_height > max_photo_pixels) {
        reason.words = TQ_WORDS("library", "the photo is %1 pixels; at most %2 megapixels are supported");
        std::snprintf(reason.values[0], sizeof reason.values[0], "%ux%u", info.image_width, info.image_height);
        std::snprintf(reason.values[1], sizeof reason.values[1], "%lld",
                      static_cast<long long>(max_photo_pixels / 1000000));
        reason.numbers[1] = true;
        return false;
    }
    return holds_its_size(info, file_bytes, reason);
}

// The size, orientation and memory of a full decode, from the header.
void read_layout(jpeg_decompress_struct& info, jpeg_layout* layout) {
    layout->width = static_cast<int>(info.image_width);
    layout->height = static_cast<int>(info.image_height);
    layout->orientation = orientation_of(info);
    const std::uint64_t pixel_bytes = std::uint64_t{info.image_width} * info.image_height * 3;
    // The picture, and its copy when it is turned or resized.
    layout->full_decode_memory = jpeg_fixed_memory + coefficient_memory(info) + 2 * pixel_bytes;
    // As choose_output reckons a decode at 1/8 scale, whose sides are the
    // stored ones divided by 8, rounded up.
    layout->small_check_memory = jpeg_fixed_memory + coefficient_memory(info) +
                                 std::uint64_t{(info.image_width + 7) / 8} * ((info.image_height + 7) / 8) * 3;
}

bool is_cmyk(const jpeg_decompress_struct& info) {
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// How this decode goes: its colours, its scale, its DCT; and what it needs
// of memory at that scale.
std::uint64_t choose_output(jpeg_decompress_struct& info, const jpeg_request& request, jpeg_layout* layout) {
    info.out_color_space = is_cmyk(info) ? JCS_CMYK : JCS_RGB;
    const int eighths = request.small_check ? 1 : request.box.empty() ? 8 : eighths_for_box(*layout, request.box);
    if (eighths < 8) {
        info.scale_num = static_cast<unsigned>(eighths);
        info.scale_denom = 8;
    }
    if (request.small_check) info.dct_method = JDCT_IFAST;
    jpeg_calc_output_dimensions(&info);
    return jpeg_fixed_memory + coefficient_memory(info) + std::uint64_t{info.output_width} * info.output_height * 3;
}

// Takes `need` from the budget (when there is one) before anything is
// decoded, waiting while other decodes hold too much.
bool take_memory(memory_budget* budget, std::uint64_t need, const stop_flag* stop, jpeg_reason& reason, bool* stopped) {
    if (!budget) return true;
    bool fits = false;
    try {
        fits = budget->take(need, stop);
    } catch (const work_stopped&) {
        *stopped = true;
        return false;
    }
    if (!fits) {
        reason.words = TQ_WORDS("library", "decoding it needs about %1 MB of memory, and %2 MB are available");
        std::snprintf(reason.values[0], sizeof reason.values[0], "%llu",
                      static_cast<unsigned long long>(megabytes(need)));
        reason.numbers[0] = true;
        std::snprintf(reason.values[1], sizeof reason.values[1], "%llu",
                      static_cast<unsigned long long>(megabytes(budget->total())));
        reason.numbers[1] = true;
    }
    return fits;
}

// One row of CMYK as RGB. Photoshop writes Adobe-marked CMYK inverted
// (0 = full ink).
void cmyk_to_rgb(const std::uint8_t* cmyk, std::uint8_t* rgb, std::size_t width, bool inverted) {
    for (std::size_t x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
            rgb[c] = static_cast<std::uint8_t>((ink * k + 127) / 255);
        }
    }
}

// The started decompression's rows into `out`, as RGB.
bool read_rows(jpeg_decompress_struct& info, rgb_photo* out, jpeg_reason& reason) {
    const auto width = static_cast<std::size_t>(info.output_width);
    const auto height = static_cast<std::size_t>(info.output_height);
    try {
        out->pixels.resize(width * height * 3);
    } catch (const std::bad_alloc&) {
        reason.words = TQ_WORDS("library", "not enough memory for %1 pixels");
        std::snprintf(reason.values[0], sizeof reason.values[0], "%zux%zu", width, height);
        return false;
    }
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    const bool cmyk = is_cmyk(info);
    JSAMPARRAY cmyk_row = cmyk ? info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                        static_cast<JDIMENSION>(width * 4), 1)
                               : nullptr;
    while (info.output_scanline < info.output_height) {
        std::uint8_t* rgb = out->pixels.data() + info.output_scanline * width * 3;
        if (!cmyk) {
            JSAMPROW row = rgb;
            jpeg_read_scanlines(&info, &row, 1);
        } else {
            jpeg_read_scanlines(&info, cmyk_row, 1);
            cmyk_to_rgb(cmyk_row[0], rgb, width, info.saw_Adobe_marker);
        }
    }
    return true;
}

}  // namespace

jpeg_outcome decode_jpeg_data(std::span<const std::uint8_t> data, const jpeg_request& request, rgb_photo* out) {
    jpeg_outcome outcome;
    jpeg_layout* const layout = &outcome.layout;
    jpeg_reason& reason = outcome.reason;
    bool* const stopped = &outcome.stopped;
    jpeg_decompress_struct info;
    jpeg_failure failure;
    jpeg_watch watch{{}, request.control.stop, 0, 0};
    memory_budget* const budget = request.control.memory;
    volatile std::uint64_t taken = 0;  // from `budget`, given back on every way out
    failure.stopped = false;
    failure.reason = &reason;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = on_jpeg_error;
    failure.manager.emit_message = on_jpeg_message;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        if (taken) budget->give(taken);
        *stopped = failure.stopped;
        return outcome;
    }
    jpeg_create_decompress(&info);
    watch.manager.progress_monitor = on_jpeg_progress;
    info.progress = &watch.manager;
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    bool done = within_limits(info, data.size(), reason);
    if (done) read_layout(info, layout);
    if (done && !request.header_only) {
        const std::uint64_t need = choose_output(info, request, layout);
        done = take_memory(budget, need, request.control.stop, reason, stopped);
        if (done) {
            taken = budget ? need : 0;
            // libjpeg's own bound: what was reckoned above, and no more.
            info.mem->max_memory_to_use = static_cast<long>(need);
            jpeg_start_decompress(&info);
            done = read_rows(info, out, reason);
            if (done) jpeg_finish_decompress(&info);
        }
    }
    jpeg_destroy_decompress(&info);
    if (taken) budget->give(taken);
    outcome.done = done;
    return outcome;
}

}  // namespace tarnquill
