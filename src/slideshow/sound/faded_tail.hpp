// SPDX-License-Identifier: GPL-3.0-or-later
// A video's music faded out at its end. The video takes the music's own
// packets up to a junction just before the fade, and from there packets of
// a second encoding of the same samples, faded. AAC frames overlap (each
// packet's transform spans two frames' samples) and an encoder's first
// packets differ from a warmed-up one's, so the second encoder starts a
// few frames before the junction on exactly the samples the first was
// given: at the junction both frames agree and their overlap adds up
// without a click.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/base/stop.hpp"

namespace tarnquill {

// A video's fade-out, in samples of the music: the second encoder starts at
// `start` (a frame boundary), its packets are used from `junction` on, the
// gain falls from 1 at `fade` to 0 at the video's last sample, before `end`.
struct sound_fade {
    std::int64_t start = 0, junction = 0, fade = 0, end = 0;
    auto operator<=>(const sound_fade&) const = default;
};
// The fade of `seconds` at the end of a video of `end` samples at
// `sample_rate`, in AAC frames of `frame_size`.
sound_fade fade_for(std::int64_t end, int sample_rate, int frame_size, double seconds);

// Each channel's samples of a music, as its own encoding was given them.
using kept_samples = std::vector<std::vector<float>>;

// The faded tails of one music's videos, each fade's encoded once and kept.
class faded_tails {
public:
    // The packets from `fade`'s junction on (timestamps in samples), as new
    // references: a second encoder like `like`, given `samples` from the
    // fade's start, faded. `samples` holds the music up to the fade's end.
    std::vector<packet_ptr> tail(const sound_fade& fade, const kept_samples& samples, const AVCodecContext& like,
                                 const std::string& path, const stop_flag* stop);
    // Bytes of the packets kept.
    std::uint64_t bytes() const;

private:
    mutable std::mutex mutex_;  // one tail made at a time
    std::map<sound_fade, std::vector<packet_ptr>> tails_;
    std::uint64_t bytes_ = 0;
};

}  // namespace tarnquill
