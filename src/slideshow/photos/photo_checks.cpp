// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/photo_checks.hpp"

#include <algorithm>
#include <optional>

#include "slideshow/base/names.hpp"
#include "slideshow/base/parallel.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/photos/photo_records.hpp"
#include "slideshow/photos/moving_frame.hpp"
#include "slideshow/photos/video_memory.hpp"

namespace tarnquill {
namespace {

// A photo the batch checked before, unchanged since: known without reading it.
std::optional<shown_photo> known_photo(const source_file& file, const fit_box& box, const photo_records* records) {
    if (!records) return std::nullopt;
    const auto record = records->find(file.path(), box, file.identity());
    if (!record) return std::nullopt;
    shown_photo photo;
    photo.file.path = file.path();
    photo.file.identity = file.identity();
    photo.file.decode_memory = record->decode_memory;
    photo.width = record->width;
    photo.height = record->height;
    photo.known = true;
    return photo;
}

// Reads the photo's file and its header: its size as shown.
shown_photo read_photo_header(source_file& file, const fit_box& box, const stop_flag* stop) {
    shown_photo photo;
    photo.file = read_jpeg_header(file.read_all(stop), file.path());
    photo.file.identity = file.identity();
    photo.width = photo.file.width;
    photo.height = photo.file.height;
    fitted_size(photo.width, photo.height, box);
    // Scaled up, its copy at the shown size is larger than the decoded
    // picture the decode's memory counts twice.
    const std::int64_t grown =
        std::int64_t{photo.width} * photo.height - std::int64_t{photo.file.width} * photo.file.height;
    if (grown > 0) photo.file.decode_memory += static_cast<std::uint64_t>(grown) * 3;
    return photo;
}

// What checking a photo by decoding it in full and converting it takes,
// with and without the part it keeps.
std::uint64_t conversion_bytes(const shown_photo& photo, const video_frame& frame, bool moving) {
    if (moving) return photo.file.decode_memory;  // its decode, kept as it is
    return photo.file.decode_memory + conversion_work_bytes(frame, photo.width, photo.height);
}
std::uint64_t kept_bytes_of(const shown_photo& photo, const video_frame& frame, const fit_box& box, bool moving) {
    if (moving) return move_decode_bytes(photo.file.width, photo.file.height, box);
    return converted_photo_bytes(frame, photo.width, photo.height);
}

// The first failure in showing order, if any.
void throw_first(const std::vector<std::exception_ptr>& failures) {
    const auto first =
        std::find_if(failures.begin(), failures.end(), [](const std::exception_ptr& f) { return f != nullptr; });
    if (first != failures.end()) std::rethrow_exception(*first);
}

// Checks `photo` with a decode at 1/8 scale, keeping its bytes for later.
void check_small(shown_photo& photo, const decode_control& control) {
    const file_identity identity = photo.file.identity;
    photo.file = check_jpeg_small(std::move(photo.file.data), photo.file.path, control);
    photo.file.identity = identity;
}

// Gives up on the photos not yet ready unless dismissed: whatever way the
// checks end but the good one.
struct give_up_unless_done {
    photo_readiness& readiness;
    bool done = false;
    ~give_up_unless_done() {
        if (!done) readiness.give_up();
    }
};

// When a photo failed as it was opened or its header read: a photo before
// it may be damaged further in, and then fails the video first. Throws the
// first failure in showing order.
void fail_in_showing_order(video_photos& set, const std::vector<std::size_t>& read,
                           std::vector<std::exception_ptr>& failures, const video_context& video) {
    const auto first_failure = static_cast<std::size_t>(
        std::find_if(failures.begin(), failures.end(), [](const std::exception_ptr& f) { return f != nullptr; }) -
        failures.begin());
    if (first_failure == failures.size()) return;
    std::vector<std::size_t> before;
    for (std::size_t k : read)
        if (k < first_failure && !failures[k]) before.push_back(k);
    memory_budget memory(memory_beside_files(video.machine, set.file_bytes));
    run_in_parallel(
        before.size(), usable_threads(video.machine),
        [&](std::size_t i, const stop_flag& stop) {
            try {
                check_small(set.photos[before[i]], {&stop, &memory});
            } catch (...) {
                failures[before[i]] = std::current_exception();
            }
        },
        video.stop);
    throw_first(failures);
}

}  // namespace

void photo_readiness::mark_ready(std::size_t k) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ready_[k] = true;
    }
    changed_.notify_all();
}

void photo_readiness::give_up() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        given_up_ = true;
    }
    changed_.notify_all();
}

bool photo_readiness::wait(std::size_t k, const stop_flag& stop) {
    std::unique_lock<std::mutex> lock(mutex_);
    return wait_unless_stopped(changed_, lock, &stop, [&] { return ready_[k] || given_up_; }) && ready_[k];
}

std::uint64_t video_photos::largest_check() const {
    std::uint64_t largest = 0;
    for (const shown_photo& p : photos)
        if (!p.known)
            largest = std::max(largest, conversion_bytes(p, frame, moving) + kept_bytes_of(p, frame, box, moving));
    return largest;
}

std::uint64_t video_photos::least_check() const {
    std::uint64_t largest = 0;
    for (const shown_photo& p : photos)
        if (!p.known) largest = std::max(largest, p.file.small_check_memory);
    return largest;
}

std::vector<std::size_t> video_photos::frame_photos() const {
    std::vector<std::size_t> confirm;
    for (const bool width : {true, false}) {
        for (std::size_t k = 0; k < photos.size(); ++k) {
            if ((width ? photos[k].width : photos[k].height) != (width ? frame.width : frame.height)) continue;
            if (std::find(confirm.begin(), confirm.end(), k) == confirm.end()) confirm.push_back(k);
            break;
        }
    }
    return confirm;
}

int video_photos::read_count() const {
    return static_cast<int>(std::count_if(photos.begin(), photos.end(), [](const shown_photo& p) { return !p.known; }));
}

video_photos read_photos(const std::vector<std::string>& paths, const video_context& video,
                         const photo_records* records) {
    video_photos result;
    std::vector<shown_photo>& photos = result.photos;
    photos.resize(paths.size());
    result.readiness = std::make_shared<photo_readiness>(paths.size());
    std::vector<std::exception_ptr> failures(paths.size());
    // Opened first, one after another (no waiting: special files are refused
    // as they are opened), so their sizes are known before any is read.
    std::vector<std::unique_ptr<source_file>> to_read(paths.size());
    std::vector<std::size_t> unknown;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        try {
            auto file = std::make_unique<source_file>(paths[k], file_kind::photo, max_photo_file_bytes);
            if (auto photo = known_photo(*file, video.settings.box, records)) {
                photos[k] = std::move(*photo);
                continue;
            }
            result.file_bytes += file->identity().size;
            to_read[k] = std::move(file);
            unknown.push_back(k);
        } catch (...) {
            failures[k] = std::current_exception();
            break;  // the photos after it need not be read: this one fails the video
        }
    }
    run_in_parallel(
        unknown.size(), usable_threads(video.machine),
        [&](std::size_t i, const stop_flag& stop) {
            const std::size_t k = unknown[i];
            try {
                photos[k] = read_photo_header(*to_read[k], video.settings.box, &stop);
            } catch (...) {
                failures[k] = std::current_exception();
            }
            to_read[k].reset();
        },
        video.stop);

    fail_in_showing_order(result, unknown, failures, video);

    std::vector<picture_size> sizes;
    for (const shown_photo& p : photos) sizes.push_back({p.width, p.height});
    result.frame = frame_for(sizes, video.settings);
    result.box = video.settings.box;
    result.moving = video.settings.motion != photo_motion::none;
    for (std::size_t k = 0; k < photos.size(); ++k)
        if (photos[k].known) result.readiness->mark_ready(k);
    return result;
}

namespace {

// Which of the photos to check keep their picture, in showing order while
// their parts box into `keep_memory`; `kept` is what they take.
std::vector<bool> photos_to_keep(const video_photos& set, const std::vector<std::size_t>& to_check,
                                 std::uint64_t keep_memory, std::uint64_t& kept) {
    std::vector<bool> keep(set.photos.size(), false);
    kept = 0;
    for (std::size_t k : to_check) {
        const std::uint64_t bytes = kept_bytes_of(set.photos[k], set.frame, set.box, set.moving);
        if (kept + bytes > keep_memory) break;
        kept += bytes;
        keep[k] = true;
    }
    return keep;
}

// Checks one photo: decoded in full and converted for the frame when it
// keeps its picture and the work fits now, else at 1/8 scale.
void check_photo(shown_photo& photo, bool keep, const video_frame& frame, const fit_box& box, bool moving,
                 memory_budget& memory, const stop_flag& stop) {
    // The part kept is counted apart; the work is taken here.
    const std::uint64_t work = conversion_bytes(photo, frame, moving);
    if (!keep || !memory.take(work, &stop)) {
        check_small(photo, {&stop, &memory});
        return;
    }
    const struct given_back {
        memory_budget& memory;
        std::uint64_t bytes;
        ~given_back() { memory.give(bytes); }
    } work_taken{memory, work};
    if (moving)
        photo.move_picture = std::make_shared<rgb_photo>(
            decode_photo_at_least(photo.file, move_decode_box(box), {&stop, nullptr}));
    else
        photo.picture =
            std::make_shared<converted_photo>(convert_photo(frame, decode_photo(photo.file, box, {&stop, nullptr})));
    photo.file.data = {};
}

}  // namespace

void check_photos(video_photos& set, const video_context& video, const photo_check_memory& budget,
                  photo_records* records) {
    give_up_unless_done ending{*set.readiness};
    std::vector<std::size_t> to_check;
    for (std::size_t k = 0; k < set.photos.size(); ++k)
        if (!set.photos[k].known) to_check.push_back(k);
    std::uint64_t kept = 0;
    const std::vector<bool> keep = photos_to_keep(set, to_check, budget.keep, kept);
    // The frame's photos first: work on the frame waits for them.
    const std::vector<std::size_t> frame_photos = set.frame_photos();
    std::stable_partition(to_check.begin(), to_check.end(), [&](std::size_t k) {
        return std::find(frame_photos.begin(), frame_photos.end(), k) != frame_photos.end();
    });
    memory_budget memory(budget.total - kept);
    std::vector<std::exception_ptr> failures(set.photos.size());
    run_in_parallel(
        to_check.size(), usable_threads(video.machine),
        [&](std::size_t i, const stop_flag& stop) {
            const std::size_t k = to_check[i];
            try {
                check_photo(set.photos[k], keep[k], set.frame, video.settings.box, set.moving, memory, stop);
                set.readiness->mark_ready(k);
            } catch (...) {
                failures[k] = std::current_exception();
            }
        },
        video.stop);
    throw_first(failures);
    ending.done = true;
    if (!records) return;
    for (std::size_t k : to_check) {
        const shown_photo& p = set.photos[k];
        records->remember(p.file.path, video.settings.box, {p.file.identity, p.width, p.height, p.file.decode_memory});
    }
}

jpeg_photo reread_photo(const shown_photo& photo, const fit_box& box, const decode_control& control) {
    source_file file(photo.file.path, file_kind::photo, max_photo_file_bytes);
    // Only the version that was checked: a photo changed since would have
    // its picture kept as that version's.
    const bool unchanged = file.identity() == photo.file.identity;
    shown_photo fresh;
    if (unchanged) fresh = read_photo_header(file, box, control.stop);
    if (!unchanged || fresh.width != photo.width || fresh.height != photo.height)
        throw failure(sentence(TQ_WORDS("library", "cannot use image %1: it changed while the video was being made"),
                               {named(photo.file.path)}));
    return std::move(fresh.file);
}

}  // namespace tarnquill
