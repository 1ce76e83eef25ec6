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

// Reads the photo's file and its header: its size as shown.
shown_photo read_photo_header(source_file& file, const fit_box& fit, const stop_flag& stop) {
    shown_photo photo;
    photo.file = inspect_jpeg(file.read_all(&stop), file.path());
    photo.file.identity = file.identity();
    photo.width = photo.file.width;
    photo.height = photo.file.height;
    fitted_size(photo.width, photo.height, fit);
    return photo;
}

// What checking a photo by decoding it in full and converting it takes.
std::uint64_t full_check_bytes(const shown_photo& photo, const frame_geometry& frame) {
    return photo.file.decode_memory + conversion_work_bytes(frame, photo.width, photo.height) +
           converted_photo_bytes(frame, photo.width, photo.height);
}

// The first failure in showing order, if any.
void throw_first(const std::vector<std::exception_ptr>& failures) {
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace

checked_photos check_photos(const std::vector<std::string>& paths, const photo_check& check) {
    checked_photos result;
    std::vector<shown_photo>& photos = result.photos;
    photos.resize(paths.size());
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
    const int threads = usable_threads(check.machine);
    // Their files and headers: the sizes, and so the frame.
    run_in_parallel(
        unknown.size(), threads,
        [&](std::size_t i, const stop_flag& stop) {
            const std::size_t k = unknown[i];
            try {
                photos[k] = read_photo_header(*to_read[k], check.fit, stop);
            } catch (...) {
                failures[k] = std::current_exception();
            }
            to_read[k].reset();
        },
        check.waiting);
    const std::uint64_t check_memory = photo_check_memory(check.machine, file_bytes, check.output_name);

    std::size_t first_failure = paths.size();
    for (std::size_t k = 0; k < paths.size() && first_failure == paths.size(); ++k)
        if (failures[k]) first_failure = k;
    if (first_failure < paths.size()) {
        // A photo before the one that failed may be damaged further in: it
        // fails the video first.
        std::vector<std::size_t> before;
        for (std::size_t k : unknown)
            if (k < first_failure) before.push_back(k);
        memory_budget memory(check_memory);
        run_in_parallel(
            before.size(), threads,
            [&](std::size_t i, const stop_flag& stop) {
                const std::size_t k = before[i];
                try {
                    verify_jpeg(std::move(photos[k].file.data), paths[k], {&stop, &memory});
                } catch (...) {
                    failures[k] = std::current_exception();
                }
            },
            check.waiting);
        throw_first(failures);
    }

    std::vector<picture_size> sizes;
    for (const shown_photo& p : photos) sizes.push_back({p.width, p.height});
    result.frame = frame_for(sizes);
    const frame_geometry& frame = result.frame;
    // Which photos keep their picture until their key picture is made: in
    // showing order, as many as the memory left beside the video's other
    // work allows (none when even one video needs more than the machine has:
    // the key picture stage then says so).
    std::uint64_t largest_check = 0, largest_decode = 0;
    for (std::size_t k : unknown) {
        largest_check = std::max(largest_check, full_check_bytes(photos[k], frame));
        largest_decode = std::max(largest_decode, photos[k].file.decode_memory);
    }
    std::uint64_t keep_memory = photo_keep_memory(check.machine, file_bytes, frame, largest_decode, largest_check,
                                                  static_cast<int>(unknown.size()));
    std::vector<bool> keep(paths.size(), false);
    std::uint64_t kept_bytes = 0;
    for (std::size_t k : unknown) {
        const std::uint64_t bytes = converted_photo_bytes(frame, photos[k].width, photos[k].height);
        if (kept_bytes + bytes > keep_memory) break;
        kept_bytes += bytes;
        keep[k] = true;
    }

    memory_budget memory(check_memory - kept_bytes);
    run_in_parallel(
        unknown.size(), threads,
        [&](std::size_t i, const stop_flag& stop) {
            const std::size_t k = unknown[i];
            shown_photo& photo = photos[k];
            try {
                const auto verify = [&] {
                    const file_identity identity = photo.file.identity;
                    photo.file = verify_jpeg(std::move(photo.file.data), paths[k], {&stop, &memory});
                    photo.file.identity = identity;
                };
                if (!keep[k]) return verify();
                // The part kept is counted apart; the work is taken here.
                const std::uint64_t work =
                    full_check_bytes(photo, frame) - converted_photo_bytes(frame, photo.width, photo.height);
                if (!memory.take(work, &stop)) return verify();  // never fits beside the others
                try {
                    auto picture = std::make_shared<converted_photo>(
                        convert_photo(frame, decode_photo(photo.file, check.fit, {&stop, nullptr})));
                    photo.picture = std::move(picture);
                    photo.file.data = {};
                } catch (...) {
                    memory.give(work);
                    throw;
                }
                memory.give(work);
            } catch (...) {
                failures[k] = std::current_exception();
            }
        },
        check.waiting);
    throw_first(failures);
    if (check.store) {
        for (std::size_t k : unknown) {
            const shown_photo& p = photos[k];
            check.store->remember_photo(paths[k], check.fit,
                                        {p.file.identity, p.width, p.height, p.file.decode_memory});
        }
    }
    return result;
}

jpeg_photo reread_photo(const shown_photo& photo, const fit_box& fit, const decode_control& control) {
    source_file file(photo.file.path, "image", max_image_file_bytes);
    jpeg_photo fresh = inspect_jpeg(file.read_all(control.stop), photo.file.path);
    fresh.identity = file.identity();
    int width = fresh.width, height = fresh.height;
    fitted_size(width, height, fit);
    if (width != photo.width || height != photo.height)
        throw std::runtime_error("cannot use image " + quoted_name(photo.file.path) +
                                 ": it changed while the video was being made");
    return fresh;
}

}  // namespace tarnquill
