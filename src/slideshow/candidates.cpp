// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/candidates.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "slideshow/base/names.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/base/system_text.hpp"

namespace tarnquill {
namespace {

// Lists a folder in one pass, keeps the entry names that end in the wanted suffix, sorts them and
// only then joins them to the folder path. A listing that fails at any point throws, so a caller
// gets the complete list or none. The folder kind changes only the error's wording.
bool ends_with(const std::string& name, std::string_view suffix) {
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::vector<std::string> list_candidates(const std::string& folder, std::string_view suffix, folder_kind kind) {
    auto fail = [&](const std::error_code& ec) {
        return failure(sentence(kind == folder_kind::photos
                                    ? TQ_WORDS("library", "cannot list the image folder %1: %2")
                                    : TQ_WORDS("library", "cannot list the audio folder %1: %2"),
                                {named(folder), system_reason(ec)}));
    };
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) throw fail(ec);
    std::vector<std::string> names;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) throw fail(ec);
        std::string name = it->path().filename().string();
        if (ends_with(name, suffix)) names.push_back(std::move(name));
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops as it does
    // after the last entry. Without this check a half-read folder would pass for a complete one.
    if (ec) throw fail(ec);
    // The file system's listing order differs between file systems and
    // machines; sorted by name (byte order), the same seed gives the same
    // plan everywhere.
    std::sort(names.begin(), names.end());
    // No matching name gives an empty list, not an error.
    std::vector<std::string> found;
    found.reserve(names.size());
    for (const std::string& name : names) found.push_back((std::filesystem::path(folder) / name).string());
    return found;
}

}  // namespace tarnquill
