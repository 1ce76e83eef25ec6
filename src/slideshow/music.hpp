// SPDX-License-Identifier: GPL-3.0-or-later
// The music stage: the plan's music file, opened and checked (it must give
// sound) before anything is written, or known from the batch's store when
// an earlier video used that version of it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sound.hpp"

namespace tarnquill {

class sound_store;

// `store` may be null. `waiting` is called about ten times a second while
// the file is opened; it may throw (Cancel), which stops the opening.
std::shared_ptr<sound_encoding> open_music(const std::string& path, sound_store* store,
                                           const std::function<void()>& waiting);

}  // namespace tarnquill
