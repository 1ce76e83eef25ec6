// SPDX-License-Identifier: GPL-3.0-or-later
// How long the rest of a batch will take. A video costs a part that every
// video pays (checking photos, sound, writing the file) and a part for each
// key picture it has to make. Pictures made for earlier videos are reused,
// so later videos make fewer and cost less: after each video both parts are
// measured again, and the rest of the batch is reckoned with how many of the
// folder's photos are still to be made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarnquill {

class time_left_estimate {
public:
    // `videos`: in the batch; `photos`: candidates in the image folder.
    time_left_estimate(std::uint64_t videos, std::size_t photos);

    // A finished video: its seconds, the seconds it waited for key pictures,
    // and how many key pictures it made and how many it took from the store.
    void video_done(double seconds, double key_picture_seconds, int made, int reused);
    // Seconds the rest of the batch takes from the end of the last finished
    // video; none before the first is done.
    std::optional<double> seconds_left() const;

private:
    std::uint64_t videos_;
    double photos_;
    std::uint64_t done_ = 0;
    double every_video_seconds_ = 0;  // summed over the videos done
    double picture_seconds_ = 0;
    double made_ = 0, shown_ = 0;
};

// "about 1 min 20 s left", "about 45 s left", "about 2 h 5 min left".
std::string time_left_text(double seconds);

}  // namespace tarnquill
