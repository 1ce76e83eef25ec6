// SPDX-License-Identifier: GPL-3.0-or-later
// Making a video's key pictures: those the batch's store doesn't hold are
// made on worker threads (as many as the cores and the memory allow), in
// showing order, at most one per thread at a time, each as soon as the photo
// check is done with its photo (so both cores stay busy from the first
// photo to the last: the checks of later photos run beside the first key
// pictures), while the video takes them in order and writes the earlier
// ones. A video that fades has one more: the frame all black, made first.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "slideshow/base/video_context.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/photos/photo_checks.hpp"
#include "slideshow/pictures/encoder_settings.hpp"
#include "slideshow/pictures/key_picture.hpp"
#include "slideshow/pictures/key_picture_memory.hpp"
#include "slideshow/pictures/key_picture_store.hpp"
#include "slideshow/pictures/move_pictures.hpp"

namespace tarnquill {

// What makes a video's photos move: each one's move, and the times in it of
// the pictures the encoder makes (move_pictures.hpp), its anchors `spacing`
// frames apart, for the longest showing of the batch's; this video needs
// ours up to move time `until`. No moves: stills.
struct photo_motion_pictures {
    std::vector<photo_move> moves;
    std::vector<std::int64_t> times;
    int spacing = 0;
    std::int64_t until = 0;
};

class key_picture_jobs {
public:
    // Finds the key pictures the batch's `store` holds (none: no store);
    // the others are made once start() is called, each taking the bytes and
    // picture of its photo once it is checked. `photos` must outlive the jobs.
    key_picture_jobs(video_photos& photos, const key_picture_settings& settings, const video_context& video,
                     key_picture_store* store, photo_motion_pictures moving = {});
    // The key pictures still to be made, and what making one takes.
    const key_picture_need& need() const { return need_; }
    // Starts making them on `threads` threads.
    void start(int threads);
    key_picture_jobs(const key_picture_jobs&) = delete;
    key_picture_jobs& operator=(const key_picture_jobs&) = delete;
    // Stops the workers (a picture being encoded is finished) and joins them.
    ~key_picture_jobs();

    const key_picture_settings& settings() const { return settings_; }
    // The photos that move and where they are on the frame (none: stills),
    // and their anchors' spacing (0: stills).
    std::vector<moving_photo> moving_photos() const;
    int move_spacing() const { return motion_.spacing; }
    const std::vector<std::int64_t>& move_times() const { return motion_.times; }

    // Photo k's key picture, once it is made. A failure to make it is thrown
    // here, and work_stopped when the video is stopped first. Pictures that were made are kept in
    // the batch's store as they are taken.
    std::shared_ptr<const key_picture> take(std::size_t k);
    // The frame all black as a key picture, the same way (a video that fades).
    std::shared_ptr<const key_picture> take_black();

    // How many key pictures were begun: none before the photos that set the
    // frame have passed their checks (video_photos::frame_photos).
    int begun() const { return begun_; }

private:
    struct job {
        bool black = false;  // the frame all black, not a photo
        // A moving photo's pictures kept for a shorter showing, to add to.
        std::shared_ptr<const key_picture> extend;
        jpeg_photo photo;    // taken once checked; no bytes when the records knew it: read again
        std::shared_ptr<const key_picture> result;
        std::exception_ptr failure;
        bool wanted = false, started = false, done = false;
        bool kept = false;  // in the batch's store (by the thread that takes it)
    };
    void work();
    key_picture make(job& j);
    std::shared_ptr<const key_picture> take(job& j);
    key_picture_store::picture_id id_of(const job& j, std::size_t k) const;

    video_photos& photos_;
    video_frame frame_;
    std::vector<std::size_t> frame_photos_;  // checked before anything is made on the frame
    key_picture_settings settings_, move_settings_;
    key_picture_need need_;
    const video_context& video_;
    key_picture_store* store_;
    std::vector<job> jobs_;  // the photos' in showing order, then the black frame's
    photo_motion_pictures motion_;
    std::vector<std::string> move_ids_;  // each photo's move and its pictures' times, as the store names them
    std::mutex mutex_;
    std::condition_variable_any changed_;
    stop_flag stop_;  // follows the video's; requested when the jobs end
    std::atomic<int> begun_{0};
    std::vector<std::thread> threads_;
};

}  // namespace tarnquill
