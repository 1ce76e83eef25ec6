// SPDX-License-Identifier: GPL-3.0-or-later
// A video's memory, reckoned in one place: what it holds throughout (its
// fixed part, the files of the photos it read), and the work that runs at
// once beside it, the photo checks and the key pictures. The least a video
// needs is that with one key picture and one photo check at a time, each
// taking the least it can (a check that can't decode a photo in full
// checks it at 1/8 scale); what the machine has beyond that goes to more
// key pictures at once, then to photos kept decoded for them. What one key
// picture takes is the encoder's to say (pictures/key_picture_memory.hpp).
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "slideshow/base/machine.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/photos/photo_checks.hpp"

namespace tarnquill {

// Everything a video holds besides its photos and pictures (sound, muxer,
// the libraries' own, the stores' bookkeeping): with it, the least a video
// says it needs is above what it took at its peak by 10 MB or more, from
// 64x64 frames (14 MB taken) to 6000x4000 (580 MB); see docs/benchmarks.md.
constexpr std::uint64_t video_fixed_memory = std::uint64_t{40} << 20;

// What the machine has beside the video's fixed part and its photos' files
// (0 when nothing).
std::uint64_t memory_beside_files(const machine_resources& machine, std::uint64_t photo_file_bytes);

// The key pictures a video still has to make: how many, what the largest
// of them takes to make, and what all of them take once made, for as long
// as the video holds them (a moving photo's pictures are many).
struct key_picture_need {
    int count = 0;
    std::uint64_t each = 0;
    std::uint64_t made = 0;
};

// How a video's memory is shared.
struct video_memory {
    int key_picture_threads = 0;
    std::uint64_t key_picture_work = 0;  // what they take at once
    photo_check_memory checks;           // the rest
};

// A video that needs more memory than there is: what it needs (the least
// it can be made with) and what is available.
struct video_memory_shortfall : failure {
    video_memory_shortfall(sentence words, std::uint64_t needed_bytes, std::uint64_t available_bytes)
        : failure(std::move(words)), needed(needed_bytes), available(available_bytes) {}
    std::uint64_t needed, available;
};

// Gives up what the batch keeps in memory (key pictures, sound) and hands
// it back to the system; gives the bytes freed.
using memory_give_up = std::function<std::uint64_t()>;

// Shares what `machine` has among `photos`' checks and `key_pictures`,
// beside the `music` the video keeps of its music's samples. When that is
// less than the video needs, the batch's caches are given up first
// (`give_up`, when there is one). Throws video_memory_shortfall, naming
// `output_name` and its frame, when it is still less; with that much, the
// video is made.
video_memory share_video_memory(const machine_resources& machine, const video_photos& photos,
                                const key_picture_need& key_pictures, std::uint64_t music,
                                const std::string& output_name, const memory_give_up& give_up = {});

}  // namespace tarnquill
