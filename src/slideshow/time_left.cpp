// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/time_left.hpp"

#include <algorithm>
#include <cmath>

namespace tarnquill {

time_left_estimate::time_left_estimate(std::uint64_t videos, std::size_t photos)
    : videos_(videos), photos_(static_cast<double>(photos)) {}

void time_left_estimate::video_done(double seconds, double new_photo_seconds, int made, int reused) {
    ++done_;
    every_video_seconds_ += std::max(0.0, seconds - new_photo_seconds);
    picture_seconds_ += new_photo_seconds;
    made_ += made;
    shown_ += made + reused;
}

std::optional<double> time_left_estimate::seconds_left() const {
    if (done_ == 0) return std::nullopt;
    const double every_video = every_video_seconds_ / static_cast<double>(done_);
    const double per_picture = made_ > 0 ? picture_seconds_ / made_ : 0;
    const double shown_each = shown_ / static_cast<double>(done_);
    // Each later video shows as many photos as the videos so far did, drawn
    // from all of the folder's, and makes those not made yet: the photos
    // still to be made shrink by the same share with every video.
    const double left = static_cast<double>(videos_ - std::min(done_, videos_));
    const double unmade = std::max(0.0, photos_ - made_);
    const double kept_share = photos_ > 0 ? std::clamp(1.0 - shown_each / photos_, 0.0, 1.0) : 0.0;
    const double fresh = unmade * (1.0 - std::pow(kept_share, left));
    return left * every_video + per_picture * fresh;
}

}  // namespace tarnquill
