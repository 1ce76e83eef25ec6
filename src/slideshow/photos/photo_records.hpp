// SPDX-License-Identifier: GPL-3.0-or-later
// What a batch learnt of every photo it checked: the version of the file
// (a photo changed since is read and checked again), the size it is shown
// at in a box, and what decoding it takes. A photo shown again is known
// without being read.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "slideshow/base/fit_box.hpp"
#include "slideshow/files/source_file.hpp"

namespace tarnquill {

// How a photo shown in a box is spelled in the batch's maps (its records
// here, its key pictures in pictures/).
std::string photo_in_box_key(const std::string& path, const fit_box& box);

class photo_records {
public:
    struct record {
        file_identity identity;
        int width = 0, height = 0;  // as shown in the box
        std::uint64_t decode_memory = 0;
    };
    // The record of that version of the photo in that box, if any.
    std::optional<record> find(const std::string& path, const fit_box& box, const file_identity& identity) const;
    void remember(const std::string& path, const fit_box& box, const record& r);

private:
    std::map<std::string, record> records_;
};

}  // namespace tarnquill
