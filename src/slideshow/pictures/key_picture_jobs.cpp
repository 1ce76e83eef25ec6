// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/key_picture_jobs.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "slideshow/pictures/key_picture_memory.hpp"
#include "slideshow/pictures/key_picture_store.hpp"

namespace tarnquill {

key_picture_jobs::key_picture_jobs(video_photos& photos, const key_picture_settings& settings,
                                   const video_context& video, key_picture_store* store, photo_motion_pictures moving)
    : photos_(photos),
      frame_(photos.frame),
      frame_photos_(photos.frame_photos()),
      settings_(settings),
      move_settings_(settings.for_moves()),
      video_(video),
      store_(store),
      jobs_(photos.photos.size() + (video.transition.fades() ? 1 : 0)),
      motion_(std::move(moving)),
      stop_(video.stop) {
    if (!motion_.moves.empty() && motion_.moves.size() != photos.photos.size())
        throw std::logic_error("moving photos without a move each");
    for (const photo_move& move : motion_.moves) {
        std::string id = move.id() + " at";
        for (const std::int64_t t : motion_.times) id += " " + std::to_string(t);
        move_ids_.push_back(std::move(id));
    }
    // Reckoned before the checks: as if no photo kept its picture. A photo
    // known from the batch's records is read again by its worker.
    std::uint64_t largest_decode = 0, largest_reread = 0;
    for (std::size_t k = 0; k < jobs_.size(); ++k) {
        job& j = jobs_[k];
        j.black = k == photos.photos.size();
        if (!j.black) {
            // Its path and identity; the bytes come once it is checked.
            j.photo.path = photos.photos[k].file.path;
            j.photo.identity = photos.photos[k].file.identity;
        }
        if (store_) j.result = store_->find(id_of(j, k), j.photo.identity);
        // A move kept for a shorter showing gets ours up to this one's.
        if (j.result && !j.black && !motion_.moves.empty() && !moves_until(*j.result, motion_.times, motion_.until)) {
            j.extend = std::move(j.result);
            j.result.reset();
        }
        if (j.result) {
            j.done = true;
            continue;
        }
        j.wanted = true;
        ++need_.count;
        if (j.black) continue;
        const shown_photo& photo = photos.photos[k];
        std::uint64_t decode = photo.file.decode_memory;
        if (!motion_.moves.empty()) {
            // Decoded for the move, and drawn from.
            const std::uint64_t image = move_decode_bytes(photo.file.width, photo.file.height, video.settings.box);
            const int side = static_cast<int>(std::sqrt(static_cast<double>(image / 3)));
            decode += image + move_canvas::bytes(frame_, side, side);
            // A move kept for a shorter showing is in memory already, but
            // for the few frames added to it.
            if (!j.extend) need_.made += move_pictures_memory(frame_);
        }
        largest_decode = std::max(largest_decode, decode);
        if (photo.known) largest_reread = std::max(largest_reread, photo.file.identity.size);
    }
    if (need_.count > 0) need_.each = key_picture_memory(frame_, largest_decode) + largest_reread;
}

key_picture_store::picture_id key_picture_jobs::id_of(const job& j, std::size_t k) const {
    const std::string* move = j.black || move_ids_.empty() ? nullptr : &move_ids_[k];
    return {j.black ? nullptr : &j.photo.path, video_.settings.box, frame_,
            motion_.moves.empty() ? settings_ : move_settings_, move};
}

std::vector<moving_photo> key_picture_jobs::moving_photos() const {
    std::vector<moving_photo> moving;
    for (std::size_t k = 0; k < motion_.moves.size(); ++k) {
        const shown_photo& photo = photos_.photos[k];
        moving.push_back({motion_.moves[k], place_on(frame_, photo.width, photo.height)});
    }
    return moving;
}

void key_picture_jobs::start(int threads) {
    try {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    } catch (...) {
        if (!threads_.empty()) return;  // with at least one thread the video can still be made
        throw;
    }
}

key_picture_jobs::~key_picture_jobs() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_.request();
    }
    changed_.notify_all();
    // Joined before the members are destroyed, since workers use them to the end; destroying a
    // thread that is still joinable would end the process.
    for (std::thread& t : threads_) t.join();
}

key_picture key_picture_jobs::make(job& j) {
    if (j.black) {
        // Coded as the video's other key pictures are: a moving photo's way
        // where photos move.
        const frame_ptr picture = black_frame(frame_);
        return encode_key_picture(picture.get(), motion_.moves.empty() ? settings_ : move_settings_,
                                  video_.output_name);
    }
    // The photo as its check left it: its picture, or its bytes, moved here;
    // its path, sizes and identity stay with the photos too.
    shown_photo& checked = photos_.photos[static_cast<std::size_t>(&j - jobs_.data())];
    std::shared_ptr<const converted_photo> converted = std::move(checked.picture);
    std::shared_ptr<const rgb_photo> move_picture = std::move(checked.move_picture);
    std::vector<std::uint8_t> data = std::move(checked.file.data);
    j.photo = checked.file;
    j.photo.data = std::move(data);
    const std::size_t k = static_cast<std::size_t>(&j - jobs_.data());
    if (j.extend) {
        const shown_photo& photo = photos_.photos[k];
        const moving_photo moving{motion_.moves[k], place_on(frame_, photo.width, photo.height)};
        return extend_move(*std::exchange(j.extend, nullptr), moving, motion_.times, motion_.until, video_.output_name,
                           &stop_);
    }
    if (!motion_.moves.empty()) {
        // The move's frames, drawn on a canvas of the photo decoded at its scale.
        converted.reset();
        const decode_control control{&stop_, nullptr};
        if (!move_picture && j.photo.data.empty()) j.photo = reread_photo(checked, video_.settings.box, control);
        const photo_move& move = motion_.moves[k];
        std::optional<move_canvas> canvas;
        {
            if (!move_picture)
                move_picture = std::make_shared<const rgb_photo>(
                    decode_photo_at_least(j.photo, move_decode_box(video_.settings.box), control));
            j.photo.data = {};
            canvas.emplace(frame_, checked.width, checked.height, *move_picture);
            move_picture.reset();
        }
        const moving_photo photo{move, canvas->place()};
        return encode_move(*canvas, photo, motion_.times, motion_.until, move_settings_, video_.output_name, &stop_);
    }
    frame_ptr picture;
    if (converted) {
        picture = compose_frame(frame_, *converted);
    } else {
        const decode_control control{&stop_, nullptr};
        if (j.photo.data.empty()) j.photo = reread_photo(checked, video_.settings.box, control);
        const rgb_photo image = decode_photo(j.photo, video_.settings.box, control);
        j.photo.data = {};
        picture = compose_frame(frame_, image);
    }
    converted.reset();
    return encode_key_picture(picture.get(), settings_, video_.output_name);
}

void key_picture_jobs::work() {
    for (;;) {
        job* next = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_.requested()) return;
            // The black frame first: a video that fades begins with it.
            if (jobs_.back().black && jobs_.back().wanted && !jobs_.back().started) next = &jobs_.back();
            for (job& j : jobs_) {
                if (next) break;
                if (j.wanted && !j.started) next = &j;
            }
            if (!next) return;
            next->started = true;
        }
        // The frame confirmed and its photo checked first; when the checks
        // fail or stop, so do we.
        for (const std::size_t k : frame_photos_)
            if (!photos_.readiness->wait(k, stop_)) return;
        if (!next->black && !photos_.readiness->wait(static_cast<std::size_t>(next - jobs_.data()), stop_)) return;
        ++begun_;
        std::shared_ptr<const key_picture> result;
        std::exception_ptr failure;
        try {
            result = std::make_shared<key_picture>(make(*next));
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            next->result = std::move(result);
            next->failure = failure;
            next->done = true;
        }
        changed_.notify_all();
    }
}

std::shared_ptr<const key_picture> key_picture_jobs::take(std::size_t k) {
    if (k >= photos_.photos.size()) throw std::logic_error("no such photo among the video's key pictures");
    return take(jobs_[k]);
}

std::shared_ptr<const key_picture> key_picture_jobs::take_black() {
    if (!jobs_.back().black) throw std::logic_error("a video that does not fade has no black key picture");
    return take(jobs_.back());
}

std::shared_ptr<const key_picture> key_picture_jobs::take(job& j) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!wait_unless_stopped(changed_, lock, video_.stop, [&] { return j.done; })) throw work_stopped();
    }
    if (j.failure) std::rethrow_exception(j.failure);
    if (j.wanted && store_ && !j.kept)
        store_->keep(id_of(j, static_cast<std::size_t>(&j - jobs_.data())), j.photo.identity, j.result);
    j.kept = true;
    // A photo's is taken once; the black frame's at the start and the end.
    return j.black ? j.result : std::move(j.result);
}

}  // namespace tarnquill
