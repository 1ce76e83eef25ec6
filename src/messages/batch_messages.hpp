// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' words for a batch as it goes: the time left, and the line
// that says it is done.
#pragma once

#include <string>

namespace tarnquill::messages {

// "Videos created.": standard output's line when a batch is done.
std::string videos_created();

// "about 1 min 20 s left", "about 45 s left", "about 2 h 5 min left".
std::string time_left_text(double seconds);

}  // namespace tarnquill::messages
