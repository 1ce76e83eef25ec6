// SPDX-License-Identifier: GPL-3.0-or-later
#include "photos.hpp"

#include <memory>
#include <optional>

#include "key_picture_store.hpp"
#include "memory.hpp"
#include "names.hpp"
#include "parallel.hpp"

namespace tarnquill {
namespace {

shown_photo read_shown_photo(source_file& file, const fit_box& fit, const decode_control& control) {
    shown_photo photo;
    photo.file = verify_jpeg(file.read_all(control.stop), file.path(), control);
    photo.file.identity = file.identity();
    photo.width = photo.file.width;
    photo.height = photo.file.height;
    fitted_size(photo.width, photo.height, fit);
    return photo;
}

// A photo the batch checked before, unchanged since: known without reading it.
std::optional<shown_photo> known_photo(const source_file& file, const photo_check& check) {
    if (!check.store) return std::nullopt;
    const auto record = check.store->photo(file.path(), check.fit);
    if (!record || !(record->identity == file.identity())) return std::nullopt;
    shown_photo photo;
    photo.file.path = file.path();
    photo.file.identity = file.identity();
    photo.file.decode_memory = record->decode_memory;
    photo.width = record->width;
    photo.height = record->height;
    return photo;
}

}  // namespace

std::vector<shown_photo> check_photos(const std::vector<std::string>& paths, const photo_check& check) {
    std::vector<shown_photo> photos(paths.size());
    std::vector<std::exception_ptr> failures(paths.size());
    // Opened first, one after another (no waiting: special files are refused
    // as they are opened), so their sizes are known before any is read.
    std::vector<std::unique_ptr<source_file>> to_read(paths.size());
    std::vector<std::size_t> unknown;
    std::uint64_t file_bytes = 0;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        try {
            auto file = std::make_unique<source_file>(paths[k], "image", max_image_file_bytes);
            if (auto photo = known_photo(*file, check)) {
                photos[k] = std::move(*photo);
                continue;
            }
            file_bytes += file->identity().size;
            to_read[k] = std::move(file);
            unknown.push_back(k);
        } catch (...) {
            failures[k] = std::current_exception();
            break;  // the photos after it need not be read: this one fails the video
        }
    }
    memory_budget memory(photo_check_memory(check.machine, file_bytes, check.output_name));
    run_in_parallel(
        unknown.size(), usable_threads(check.machine),
        [&](std::size_t i, const stop_flag& stop) {
            const std::size_t k = unknown[i];
            try {
                photos[k] = read_shown_photo(*to_read[k], check.fit, {&stop, &memory});
            } catch (...) {
                failures[k] = std::current_exception();
            }
            to_read[k].reset();
        },
        check.waiting);
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    if (check.store) {
        for (std::size_t k : unknown) {
            const shown_photo& p = photos[k];
            check.store->remember_photo(paths[k], check.fit,
                                        {p.file.identity, p.width, p.height, p.file.decode_memory});
        }
    }
    return photos;
}

jpeg_photo reread_photo(const shown_photo& photo, const fit_box& fit, const decode_control& control) {
    jpeg_photo fresh = read_jpeg_photo(photo.file.path, control);
    int width = fresh.width, height = fresh.height;
    fitted_size(width, height, fit);
    if (width != photo.width || height != photo.height)
        throw std::runtime_error("cannot use image " + quoted_name(photo.file.path) +
                                 ": it changed while the video was being made");
    return fresh;
}

}  // namespace tarnquill
