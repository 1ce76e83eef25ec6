// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the library, for the batch, tests and benchmarks: drawing a plan.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "slideshow/base/photo_move.hpp"
#include "slideshow/slideshow.hpp"

namespace tarnquill {

// The one process-wide generator (seed_random_generator seeds it).
std::mt19937_64& random_generator();
// A uniform whole number in [0, bound) (bound >= 1) from `generator`, drawn
// the same way on every platform.
std::uint64_t uniform_below(std::mt19937_64& generator, std::uint64_t bound);

// What a plan draws: 7 to 13 photos, each shown 2 to 4 seconds.
constexpr int fewest_photos = 7, most_photos = 13, fewest_seconds = 2, most_seconds = 4;

slideshow_plan plan_slideshow(const std::string& image_folder, const std::string& audio_folder);

// A photo's move (Pan and zoom) of `frames` frames, from `generator`: a zoom
// in or out, to between 1.15 and 1.2, about a point in the middle of the
// photo (its middle two fifths each way).
photo_move draw_move(std::mt19937_64& generator, int frames);

}  // namespace tarnquill
