// SPDX-License-Identifier: GPL-3.0-or-later
// A video's memory, reckoned in one place: what it holds throughout (its
// fixed part, the files of the photos it read), and the work that runs at
// once beside it, the photo checks and the key pictures. The least a video
// needs is that with one key picture and one photo check at a time, each
// taking the least it can (a check that can't decode a photo in full
// checks it at 1/8 scale); what the machine has beyond that goes to more
// key pictures at once, then to photos kept decoded for them.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "slideshow/base/machine.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/photos/photo_checks.hpp"

namespace tarnquill {

// Bytes one worker needs to make one key picture: decoding the photo, the
// canvas, the frame and libx264's buffers at this frame size.
std::uint64_t key_picture_memory(const frame_geometry& frame, std::uint64_t photo_decode_memory);

// The key pictures a video still has to make: how many, and what the
// largest of them takes.
struct key_picture_need {
    int count = 0;
    std::uint64_t each = 0;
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

// Shares what `machine` has among `photos`' checks and `key_pictures`. When
// that is less than the video needs, the batch's caches are given up first
// (`give_up`, when there is one). Throws video_memory_shortfall, naming
// `output_name` and its frame, when it is still less; with that much, the
// video is made.
video_memory share_video_memory(const machine_resources& machine, const video_photos& photos,
                                const key_picture_need& key_pictures, const std::string& output_name,
                                const memory_give_up& give_up = {});

}  // namespace tarnquill
