// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/photo_records.hpp"

namespace tarnquill {
// Keeps one record for each path and box size, in a map keyed by both; a record counts only while
// the file's identity still matches.
std::string photo_in_box_key(const std::string& path, const fit_box& box) {
    return path + '\n' + std::to_string(box.width) + "x" + std::to_string(box.height);
}

std::optional<photo_records::record> photo_records::find(const std::string& path, const fit_box& box,
                                                         const file_identity& identity) const {
    const auto found = records_.find(photo_in_box_key(path, box));
    // A changed file counts as unknown; its old record stays until remember overwrites it.
    if (found == records_.end() || !(found->second.identity == identity)) return std::nullopt;
    return found->second;
}

void photo_records::remember(const std::string& path, const fit_box& box, const record& r) {
    records_[photo_in_box_key(path, box)] = r;
}

}  // namespace tarnquill
