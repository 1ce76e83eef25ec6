// SPDX-License-Identifier: GPL-3.0-or-later
// The batch run: output folder, count text, one video after another.
#include "slideshow/batch.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <limits>

#include "slideshow/base/names.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/candidates.hpp"
#include "slideshow/files/output_folder.hpp"
#include "slideshow/plan.hpp"
#include "slideshow/render_setup.hpp"
#include "slideshow/time_left.hpp"

namespace tarnquill {
namespace {

// The least room on the output folder's disk that key pictures kept there
// leave for the next video.
constexpr std::uint64_t least_room_for_a_video = std::uint64_t{64} << 20;

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The photos a plan draws from, for the estimate of the time left (0 when
// the folder can't be listed now).
std::size_t candidate_count(const std::string& image_folder) {
    try {
        return list_candidates(image_folder, ".jpg", folder_kind::photos).size();
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

std::string video_file_name(std::uint64_t index) { return "created_video_" + std::to_string(index) + ".mp4"; }

number_read read_decimal(std::string_view digits, std::uint64_t& number) {
    if (digits.empty()) return number_read::not_whole;
    constexpr auto max = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    bool fits = true;
    for (const char c : digits) {
        if (c < '0' || c > '9') return number_read::not_whole;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (max - digit) / 10)
            fits = false;
        else
            value = value * 10 + digit;
    }
    if (!fits) return number_read::out_of_range;
    number = value;
    return number_read::whole;
}

std::int64_t parse_video_count(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    const std::string shown(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    std::uint64_t value = 0;
    switch (read_decimal(text, value)) {
    case number_read::not_whole:
        throw failure(sentence(TQ_WORDS("library", "the number of videos %1 is not a whole number"), {named(shown)}));
    case number_read::whole:
        if (value <= static_cast<std::uint64_t>(max)) {
            const auto whole = static_cast<std::int64_t>(value);
            return negative ? -whole : whole;
        }
        [[fallthrough]];
    case number_read::out_of_range: break;
    }
    // Any negative number means no video; a positive one this large can't
    // be counted.
    if (negative) return -max;
    throw failure(sentence(TQ_WORDS("library", "the number of videos %1 is too large: at most %2 can be counted"),
                           {named(shown), max}));
}

made_video create_video(const std::string& output_name, const std::string& image_folder,
                        const std::string& audio_folder, const video_settings& settings, const render_setup& setup) {
    return render_slideshow(plan_slideshow(image_folder, audio_folder), output_name, settings, setup);
}

namespace {

// What a batch keeps from one video to the next: the key pictures and music
// encodings it reuses, what it made, and the time the rest will take.
class batch_run {
public:
    batch_run(const batch_request& request, std::uint64_t count, batch_observer& observer, const stop_flag& stop)
        : request_(request), count_(count), observer_(observer), stop_(stop), stores_(request.output_folder) {}

    // Makes the video at `place` in the batch.
    void make(std::uint64_t place) {
        const std::string name = video_file_name(request_.first_index + place);
        observer_.video_started(place, count_, name);
        video_timing timing;
        render_setup setup;
        setup.stores = &stores_;
        setup.timing = &timing;
        setup.progress = [&](std::int64_t done, std::int64_t total) { report(place, done, total); };
        setup.stop = &stop_;

        const std::size_t reused_before = stores_.pictures.reused();
        // Key pictures kept on disk leave room for this video: twice the
        // largest so far, and never less than a minimum.
        stores_.pictures.leave_room(std::max(least_room_for_a_video, 2 * largest_video_));
        made_video made = create_video((std::filesystem::path(request_.output_folder) / name).string(),
                                       request_.image_folder, request_.audio_folder, request_.video, setup);
        largest_video_ = std::max(largest_video_, made.bytes);
        if (!estimate_) estimate_.emplace(count_, candidate_count(request_.image_folder));
        const int reused = static_cast<int>(stores_.pictures.reused() - reused_before);
        // A new photo costs its check (its full decode) and its key picture;
        // a photo known from the batch, neither.
        estimate_->video_done(timing.total, timing.photo_checks + timing.key_pictures, made.plan.random_images - reused,
                              reused);
        last_done_ = std::chrono::steady_clock::now();
        observer_.video_made(made);
        made_.videos.push_back(std::move(made));
    }

    const batch_summary& made() const { return made_; }

private:
    void report(std::uint64_t place, std::int64_t done, std::int64_t total) const {
        batch_progress now{place, count_, done, total, std::nullopt};
        if (estimate_) {
            const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - last_done_).count();
            now.seconds_left = std::max(1.0, *estimate_->seconds_left() - since);
        }
        observer_.progress(now);
    }

    const batch_request& request_;
    std::uint64_t count_;
    batch_observer& observer_;
    const stop_flag& stop_;
    batch_stores stores_;
    batch_summary made_;
    std::optional<time_left_estimate> estimate_;
    std::chrono::steady_clock::time_point last_done_;
    std::uint64_t largest_video_ = 0;  // bytes
};

}  // namespace

void create_multiple_videos(const batch_request& request, batch_observer& observer) {
    make_output_folder(request.output_folder);
    // What a batch that was killed, or lost its machine, left half-written.
    remove_stale_temporary_videos(request.output_folder);

    const std::int64_t count = parse_video_count(request.count_text);
    // Said at once, not after the first video's photos were checked.
    if (count > 0) require_output_folder(request.output_folder);
    if (count > 0 &&
        request.first_index > std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(count - 1))
        throw failure(sentence(TQ_WORDS("library", "the video numbers would run past %1"),
                               {std::numeric_limits<std::uint64_t>::max()}));
    // The request's token, bridged once to the flag every stage follows.
    const stop_flag stop(request.stop);
    batch_run batch(request, count > 0 ? static_cast<std::uint64_t>(count) : 0, observer, stop);
    for (std::int64_t i = 0; i < count; ++i) {
        try {
            if (stop.requested()) throw work_stopped();
            batch.make(static_cast<std::uint64_t>(i));
        } catch (...) {
            // Whatever a stopped video ended with (work_stopped, or a failure
            // its stop caused), the batch was cancelled.
            if (stop.requested()) throw batch_cancelled();
            throw;
        }
    }
    observer.batch_ended(batch.made());
}

}  // namespace tarnquill
