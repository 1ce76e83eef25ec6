// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate files of a folder, as plans draw from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnquill {

enum class folder_kind { photos, music };

// Every entry of `folder` whose name ends in `suffix` (exact,
// case-sensitive), joined with the folder path and sorted by name (byte
// order). Entries are not checked for being files. Throws "cannot list the
// image (audio) folder '<folder>': <reason>".
std::vector<std::string> list_candidates(const std::string& folder, std::string_view suffix, folder_kind kind);

}  // namespace tarnquill
