// SPDX-License-Identifier: GPL-3.0-or-later
// The folder that receives a batch's videos.
#pragma once

#include <string>

namespace tarnquill {

// Makes `folder` with any missing parents when nothing exists there (a file
// there is left alone: the first video then fails to be written). Each new
// folder's parent is flushed to disk afterwards, so a power cut can't lose
// the folder that holds finished videos.
void make_output_folder(const std::string& folder);

}  // namespace tarnquill
