// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the library, for the batch, tests and benchmarks: drawing a plan.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "slideshow/slideshow.hpp"

namespace tarnquill {

// The one process-wide generator (seed_random_generator seeds it).
std::mt19937_64& random_generator();
// A uniform whole number in [0, bound) (bound >= 1) from `generator`, drawn
// the same way on every platform.
std::uint64_t uniform_below(std::mt19937_64& generator, std::uint64_t bound);

slideshow_plan plan_slideshow(const std::string& image_folder, const std::string& audio_folder);

}  // namespace tarnquill
