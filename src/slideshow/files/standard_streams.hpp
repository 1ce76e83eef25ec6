// SPDX-License-Identifier: GPL-3.0-or-later
// Standard input, output and error at start-up.
#pragma once

namespace tarnquill {

// Makes sure descriptors 0, 1 and 2 are open, on /dev/null where they are
// not, as daemons and setuid programs do: otherwise the next file the
// program opens takes a free number among them, and whatever is printed
// lands in that file (a warning in the middle of a video).
void ensure_standard_descriptors();

}  // namespace tarnquill
