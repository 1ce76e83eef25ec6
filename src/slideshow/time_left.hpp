// SPDX-License-Identifier: GPL-3.0-or-later
// How long the rest of a batch will take. A video costs a part that every
// video pays (sound, writing the file, checking photos it knows) and a part
// for each photo new to the batch (its check, a full decode, and its key
// picture). Photos checked and pictures made for earlier videos are reused,
// so later videos make fewer and cost less: after each video both parts are
// measured again, and the rest of the batch is reckoned with how many of the
// folder's photos are still new.
#pragma once

#include <cstdint>
#include <optional>

namespace tarnquill {

class time_left_estimate {
public:
    // `videos`: in the batch; `photos`: candidates in the image folder.
    time_left_estimate(std::uint64_t videos, std::size_t photos);

    // A finished video: its seconds, the seconds it spent on its new photos
    // (their checks and key pictures), how many new photos it made and how
    // many it took from the batch's store.
    void video_done(double seconds, double new_photo_seconds, int made, int reused);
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

}  // namespace tarnquill
