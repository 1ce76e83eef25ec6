// SPDX-License-Identifier: GPL-3.0-or-later
// Where a video's time went, for benchmarks: wall-clock seconds of each part
// of making it, as seen from the thread that writes it.
#pragma once

#include <chrono>

namespace tarnquill {

struct video_timing {
    double photo_checks = 0;  // checking the photos, or recognising them from the store
    double key_pictures = 0;  // waiting for key pictures: made on workers, or taken from the store
    double sound = 0;         // opening the music, and waiting for its encoding
    double muxing = 0;        // the container: packets in, index out, without the writing below
    double writing = 0;       // handing the file's bytes to the kernel, and reading them back
    double file_sync = 0;     // flushing the file to disk
    double folder_sync = 0;   // flushing its folder (the rename) to disk
    double total = 0;         // the whole video
};

// Adds the time from its making to its end to one part of `timing` (none: nothing).
class timed {
public:
    timed(video_timing* timing, double video_timing::*part)
        : timing_(timing), part_(part), start_(std::chrono::steady_clock::now()) {}
    timed(const timed&) = delete;
    timed& operator=(const timed&) = delete;
    ~timed() {
        if (timing_)
            timing_->*part_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    video_timing* timing_;
    double video_timing::*part_;
    std::chrono::steady_clock::time_point start_;
};

// Does `work` and adds its time to one part of `timing`; gives what it gives.
template <typename Work>
auto measured(video_timing* timing, double video_timing::*part, Work&& work) {
    const timed clock(timing, part);
    return work();
}

}  // namespace tarnquill
