// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/jpeg_photo.hpp"

#include <stdexcept>

#include "slideshow/base/names.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/photos/jpeg_decoder.hpp"
#include "slideshow/photos/photo_transforms.hpp"

namespace tarnquill {
namespace {

// Throws the failure of a decode: work_stopped when it was stopped, else
// "cannot decode image '<name>': <reason>".
[[noreturn]] void throw_decode_failure(const std::string& name, const jpeg_reason& reason, bool stopped) {
    // Checked first, because a decode ended by the stop flag leaves both `words` and `text` empty.
    if (stopped) throw work_stopped();
    sentence_value why(reason.text);  // libjpeg's own words
    if (reason.words) {
        sentence words(reason.words);
        // All three slots go in, the unused ones as empty strings, so that values[0] stays %1 and
        // values[1] stays %2.
        for (int k = 0; k < 3; ++k) {
            sentence_value value(reason.values[k]);
            value.number = reason.numbers[k];
            words.values.push_back(std::move(value));
        }
        why = std::move(words);
    }
    throw failure(sentence(TQ_WORDS("library", "cannot decode image %1: %2"), {named(name), std::move(why)}));
}

void refuse_empty(std::size_t size, const std::string& name) {
    if (size == 0)
        throw failure(sentence(TQ_WORDS("library", "cannot decode image %1: the file is empty"), {named(name)}));
}

// Decodes as `request` says; throws naming `name` when it fails.
jpeg_layout decode(const std::uint8_t* data, std::size_t size, const std::string& name, const jpeg_request& request,
                   rgb_photo* out) {
    // Comes before the decoder, so that an empty file gets a sentence of ours and not libjpeg's.
    refuse_empty(size, name);
    const jpeg_outcome outcome = decode_jpeg_data({data, size}, request, out);
    if (!outcome.done) throw_decode_failure(name, outcome.reason, outcome.stopped);
    return outcome.layout;
}

// A photo's bytes with what its header (or a decode) told of it.
jpeg_photo photo_of(std::vector<std::uint8_t> data, const std::string& path, const jpeg_layout& layout) {
    // `identity` keeps its default here, as bytes alone do not tell it; read_jpeg_photo fills it
    // in afterwards.
    jpeg_photo photo;
    photo.path = path;
    photo.data = std::move(data);
    // Orientations 5 to 8 swap the sides: a stored 4032x3024 with orientation 6 is reported as
    // 3024x4032.
    const bool turned = layout.orientation >= 5;
    photo.width = turned ? layout.height : layout.width;
    photo.height = turned ? layout.width : layout.height;
    photo.decode_memory = layout.full_decode_memory;
    photo.small_check_memory = layout.small_check_memory;
    return photo;
}

}  // namespace

rgb_photo decode_jpeg(const std::uint8_t* data, std::size_t size, const std::string& name, const fit_box& box,
                      const decode_control& control, bool exact) {
    jpeg_request request;
    request.box = box;
    request.control = control;
    rgb_photo image;
    image.name = name;
    // The target is in the stored orientation, so the resize has to come before the turn. A stored
    // 4032x3024 with a target of 1440x1080 is decoded at 3/8, to 1512x1134, and then resized. The
    // target stays 0 x 0 for an empty box or a photo that fits as it is, and the resize is
    // skipped.
    const jpeg_layout layout = decode(data, size, name, request, &image);
    // After the DCT scaling, a Lanczos resize to the exact fitted size.
    if (exact && layout.target_width > 0)
        image = resize_photo(std::move(image), layout.target_width, layout.target_height);
    if (layout.orientation == 1) return image;
    return apply_orientation(image, layout.orientation);
}

rgb_photo load_jpeg(const std::string& path) {
    const std::vector<std::uint8_t> data = source_file(path, file_kind::photo, max_photo_file_bytes).read_all();
    return decode_jpeg(data.data(), data.size(), path);
}

jpeg_photo read_jpeg_photo(const std::string& path, const decode_control& control) {
    source_file file(path, file_kind::photo, max_photo_file_bytes);
    jpeg_photo photo = check_jpeg_small(file.read_all(control.stop), path, control);
    photo.identity = file.identity();
    return photo;
}

jpeg_photo check_jpeg_small(std::vector<std::uint8_t> data, const std::string& path, const decode_control& control) {
    jpeg_request request;
    request.small_check = true;
    request.control = control;
    rgb_photo small;
    // `small` is dropped on return; only the layout is kept. A 4032x3024 photo is decoded to
    // 504x378 here.
    const jpeg_layout layout = decode(data.data(), data.size(), path, request, &small);
    // Moved only now: the decode reads these bytes through a plain pointer.
    return photo_of(std::move(data), path, layout);
}

jpeg_photo read_jpeg_header(std::vector<std::uint8_t> data, const std::string& path) {
    jpeg_request request;
    request.header_only = true;
    // No picture is needed: with `header_only` the decoder returns before it touches `out`. The
    // default control means no stop flag and no budget.
    const jpeg_layout layout = decode(data.data(), data.size(), path, request, nullptr);
    return photo_of(std::move(data), path, layout);
}

rgb_photo decode_photo(const jpeg_photo& photo, const fit_box& box, const decode_control& control) {
    return decode_jpeg(photo.data.data(), photo.data.size(), photo.path, box, control);
}

rgb_photo decode_photo_at_least(const jpeg_photo& photo, const fit_box& box, const decode_control& control) {
    // Without `exact` the Lanczos step is skipped, so the picture can come out larger than the
    // box; the EXIF turn still happens.
    return decode_jpeg(photo.data.data(), photo.data.size(), photo.path, box, control, false);
}

}  // namespace tarnquill
