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

// Throws, naming the folder, when `folder` is not one videos can go into:
// a file, or a link that leads nowhere.
void require_output_folder(const std::string& folder);

// Removes the temporary videos in `folder` that no running batch is writing
// (left by a batch that was killed or lost its machine): only names of our
// own pattern (".created_video_<index>.mp4.XXXXXX", folders and files
// alike), only this user's, only in that folder. Returns how
// many were removed.
int remove_stale_temporary_videos(const std::string& folder);

}  // namespace tarnquill
