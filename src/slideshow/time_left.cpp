// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/time_left.hpp"

#include <algorithm>
#include <cmath>

namespace tarnquill {

time_left_estimate::time_left_estimate(std::uint64_t videos, std::size_t photos)
    : videos_(videos), photos_(static_cast<double>(photos)) {}

void time_left_estimate::video_done(double seconds, double key_picture_seconds, int made, int reused) {
    ++done_;
    every_video_seconds_ += std::max(0.0, seconds - key_picture_seconds);
    picture_seconds_ += key_picture_seconds;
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

std::string time_left_text(double seconds) {
    if (!(seconds < 3.6e8)) return "more than 100000 h left";
    const auto whole = static_cast<long long>(std::llround(std::max(1.0, seconds)));
    const auto part = [](long long number, const char* unit) { return std::to_string(number).append(unit); };
    std::string text = "about ";
    if (whole < 60) {
        text += part(whole, " s");
    } else if (whole < 3600) {
        text += part(whole / 60, " min");
        if (whole < 600 && whole % 60 != 0) text.append(" ").append(part(whole % 60, " s"));
    } else {
        text += part(whole / 3600, " h");
        if ((whole % 3600) / 60 != 0) text.append(" ").append(part((whole % 3600) / 60, " min"));
    }
    return text + " left";
}

}  // namespace tarnquill
