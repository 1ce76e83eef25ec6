// SPDX-License-Identifier: GPL-3.0-or-later
// Making a video's key pictures: those the batch's store doesn't hold are
// made on worker threads (as many as the cores and the memory allow), in
// showing order, at most one per thread at a time, while the video takes
// them in order and writes the earlier ones.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "compose.hpp"
#include "encoder_settings.hpp"
#include "key_picture.hpp"
#include "machine.hpp"
#include "photos.hpp"

namespace tarnquill {

class key_picture_store;

class key_picture_jobs {
public:
    // Takes the bytes of `photos` that it needs; `store` may be null.
    key_picture_jobs(std::vector<shown_photo>& photos, const frame_geometry& frame,
                     const key_picture_settings& settings, const fit_box& fit, key_picture_store* store,
                     const machine_resources& machine, const std::string& output_name);
    key_picture_jobs(const key_picture_jobs&) = delete;
    key_picture_jobs& operator=(const key_picture_jobs&) = delete;
    // Stops the workers (a picture being encoded is finished) and joins them.
    ~key_picture_jobs();

    // Photo k's key picture; `waiting` is called about ten times a second
    // until it is ready. A failure to make it is thrown here. Pictures that
    // were made are kept in the store as they are taken.
    std::shared_ptr<const key_picture> take(std::size_t k, const std::function<void()>& waiting);

private:
    struct job {
        jpeg_photo photo;  // no bytes when the store knew it: read again
        std::shared_ptr<const converted_photo> picture;  // kept by the photo check: not decoded again
        int shown_width = 0, shown_height = 0;
        std::shared_ptr<const key_picture> result;
        std::exception_ptr failure;
        bool wanted = false, started = false, done = false;
    };
    void start_threads(int threads);
    void work();
    key_picture make(job& j);

    frame_geometry frame_;
    key_picture_settings settings_;
    fit_box fit_;
    key_picture_store* store_;
    std::string output_name_;
    std::vector<job> jobs_;
    std::mutex mutex_;
    std::condition_variable changed_;
    stop_flag stop_{false};
    std::vector<std::thread> threads_;
};

}  // namespace tarnquill
