// SPDX-License-Identifier: GPL-3.0-or-later
// A moving photo's pictures, made once per batch for every video that shows
// the photo (like a still's key picture, they depend on nothing but the
// photo, the frame, the move and the settings):
//
// - the encoder's: the frames of its move at the times the schedule asks
//   for (video/picture_schedule.hpp), rendered from the photo
//   (photos/moving_frame.hpp) and coded by one libx264 of its own as a
//   stream: its key picture, an IDR picture, then each anchor a P picture
//   predicted from the one before;
// - then ours: each frame between them, its macroblocks predicted from the
//   two anchors around it by the move's own vectors (move_vectors.hpp), as
//   slice data that any stream with the same parameter sets takes under a
//   header of its own.
//
// They are kept as one key_picture: its pictures are the encoder's, in
// order, then ours, in order of their times, as far as the longest showing
// so far needed them (the encoder's are made for the longest the batch
// may draw: a second more costs it little).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "slideshow/h264/macroblocks.hpp"
#include "slideshow/photos/moving_frame.hpp"
#include "slideshow/pictures/encoder_settings.hpp"
#include "slideshow/pictures/key_picture.hpp"

namespace tarnquill {

// The pictures of `photo`'s move whose encoder's pictures are at `times`
// (the first its key picture's), the encoder's coded with `settings`, ours
// up to move time `until`; `output_name` names the video in errors.
// `stop`: ends it between frames.
key_picture encode_move(const move_canvas& canvas, const moving_photo& photo, const std::vector<std::int64_t>& times,
                        std::int64_t until, const key_picture_settings& settings, const std::string& output_name,
                        const stop_flag* stop = nullptr);
// Whether `pictures` hold ours up to move time `until` (a shorter showing
// made them), and if not, ours added up to it.
bool moves_until(const key_picture& pictures, const std::vector<std::int64_t>& times, std::int64_t until);
key_picture extend_move(key_picture pictures, const moving_photo& photo, const std::vector<std::int64_t>& times,
                        std::int64_t until, const std::string& output_name, const stop_flag* stop = nullptr);

// Which of the move's pictures holds our picture of move time t, between
// the encoder's pictures at `times` (none where t is not between two).
std::optional<std::size_t> picture_between(const std::vector<std::int64_t>& times, std::int64_t t);
// That picture's macroblocks, as kept.
h264::coded_macroblocks macroblocks_of(const std::vector<std::uint8_t>& kept);

}  // namespace tarnquill
