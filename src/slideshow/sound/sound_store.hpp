// SPDX-License-Identifier: GPL-3.0-or-later
// What a batch keeps of its music between videos: each music file's sound
// encoding, with the identity of the file it reads (a file changed since is
// encoded again). Each is at most as long as the longest video that needed
// it (under a minute, about 1 MB, or 20 MB with the samples kept for
// fading); at most 8 files and 64 MB are kept, the least recently used
// going first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "slideshow/sound/sound_encoding.hpp"

namespace tarnquill {

class sound_store {
public:
    static constexpr std::size_t max_files = 8;
    static constexpr std::uint64_t max_bytes = std::uint64_t{64} << 20;

    // The encoding kept for that version of the music file, if any (and if
    // it keeps its samples, when they are needed).
    std::shared_ptr<sound_encoding> find(const std::string& path, const file_identity& identity, bool samples_needed);
    void keep(std::shared_ptr<sound_encoding> encoding);

    // How many times find() gave a kept encoding.
    std::size_t reused() const { return reused_; }

    // Drops the encodings kept; gives the bytes freed (those no video in
    // progress holds).
    std::uint64_t give_up_memory();

private:
    struct entry {
        std::shared_ptr<sound_encoding> encoding;
        std::uint64_t last_used = 0;
    };
    std::vector<entry> entries_;
    std::uint64_t uses_ = 0;
    std::size_t reused_ = 0;
};

}  // namespace tarnquill
