// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/photo_records.hpp"

namespace tarnquill {
namespace {

std::string key_of(const std::string& path, const fit_box& fit) {
    return path + '\n' + std::to_string(fit.width) + "x" + std::to_string(fit.height);
}

}  // namespace

std::optional<photo_records::record> photo_records::find(const std::string& path, const fit_box& fit,
                                                         const file_identity& identity) const {
    const auto found = records_.find(key_of(path, fit));
    if (found == records_.end() || !(found->second.identity == identity)) return std::nullopt;
    return found->second;
}

void photo_records::remember(const std::string& path, const fit_box& fit, const record& r) {
    records_[key_of(path, fit)] = r;
}

}  // namespace tarnquill
