// SPDX-License-Identifier: GPL-3.0-or-later
// Key pictures: a photo on a video's frame, encoded by libx264 as an IDR
// picture (and the refinement pictures that follow it). Each is encoded by a
// libx264 of its own, so it depends on nothing but the photo, the frame size
// and the settings, and a batch can write it into every video that shows the
// photo at that frame size.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "slideshow/base/stop.hpp"
#include "slideshow/pictures/encoder_settings.hpp"

namespace tarnquill {

struct key_picture {
    std::vector<std::uint8_t> headers;                // the SPS and PPS it was coded with
    std::vector<std::vector<std::uint8_t>> pictures;  // IDR picture, then refinement pictures (Annex B)
    std::size_t bytes() const;
};

// Encodes `frame` as a key picture; `output_name` names the video in errors.
key_picture encode_key_picture(const AVFrame* frame, const key_picture_settings& settings,
                               const std::string& output_name);

// Codes `count` pictures with a libx264 opened for them at `width` x
// `height`: the first an IDR picture, the others P pictures, picture i the
// frame `picture(i)` gives (its time and type set here). Stops between
// pictures when `stop` is requested.
key_picture code_pictures(int width, int height, const key_picture_settings& settings, std::size_t count,
                          const std::function<frame_ptr(std::size_t)>& picture, const std::string& output_name,
                          const stop_flag* stop = nullptr);

}  // namespace tarnquill
