// SPDX-License-Identifier: GPL-3.0-or-later
// The photo stage: every photo of a video is checked before anything is
// written, in two steps.
//
// read_photos opens each photo in showing order (a photo the batch checked
// before and that is unchanged since is known from its records without
// being read), reads the others and their headers: their sizes give the
// video's frame.
//
// check_photos then decodes each photo read, in full, on several threads,
// within the memory the machine has. That decode is both the check (it
// finds any damage) and the picture: converted for the frame and kept for
// its key picture (or where photos move, decoded for the move and kept for
// it), so a photo is decoded once. Photos beyond the memory the
// caller lets the check keep are checked by a decode at 1/8 scale and
// decoded again when their key pictures are made.
//
// A bad photo fails the video in either step: the first bad one in showing
// order. Work that waits on the photos (their key pictures) may start as
// soon as each is checked: the photos say which are (`readiness`).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "slideshow/base/video_context.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/photos/jpeg_photo.hpp"

namespace tarnquill {

class photo_records;

// A photo of the plan as it will be shown.
struct shown_photo {
    // Path and identity; its bytes when they were read and are still needed
    // (empty when the records knew the photo, or its picture is kept), with
    // its upright size and what decoding it takes.
    jpeg_photo file;
    int width = 0, height = 0;  // as shown (fitted into the box)
    bool known = false;         // from the batch's records: not read
    // The photo converted for the video's frame, when the check kept it; or
    // where the photos move, decoded for its move (move_decode_box).
    std::shared_ptr<const converted_photo> picture;
    std::shared_ptr<const rgb_photo> move_picture;
};

// Which photos of a video are checked, for work that starts on each as soon
// as it is (a photo known from the batch's records is at once).
class photo_readiness {
public:
    explicit photo_readiness(std::size_t count) : ready_(count, false) {}
    void mark_ready(std::size_t k);
    // The checks failed or were stopped: nothing more becomes ready.
    void give_up();
    // Waits until photo k is checked (true), or the checks gave up or
    // `stop` was requested (false).
    bool wait(std::size_t k, const stop_flag& stop);

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<bool> ready_;
    bool given_up_ = false;
};

struct video_photos {
    std::vector<shown_photo> photos;  // in showing order
    video_frame frame;
    fit_box box;          // the frame's
    bool moving = false;  // the photos move: what a check keeps is their decode for it
    std::uint64_t file_bytes = 0;  // of the photos read, held until their key pictures are made
    std::shared_ptr<photo_readiness> readiness;

    // What the full check of the photos read takes at most, each: the
    // decode, and the conversion with what it keeps.
    std::uint64_t largest_check() const;
    // The least memory in which every photo read can be checked, one at a
    // time: its decode at 1/8 scale.
    std::uint64_t least_check() const;
    int read_count() const;
    // The photos whose checks confirm the frame: the first in showing order
    // as wide as the frame, and the first as tall (one photo when it is
    // both). Until they have passed, a photo that claims a size it doesn't
    // have may be what sets the frame, so nothing is made on it.
    std::vector<std::size_t> frame_photos() const;
};

// The memory a video's photo checks share, and of it what may keep photos
// decoded (converted for the frame) for their key pictures.
struct photo_check_memory {
    std::uint64_t total = 0, keep = 0;
};

// `records`: what the batch learnt of its photos (none: every photo is read).
video_photos read_photos(const std::vector<std::string>& paths, const video_context& video,
                         const photo_records* records);

// Checks the photos of `set` that read_photos read, within `budget`,
// keeping their pictures within its `keep` (in showing order), and records
// them in the batch's records; each is marked ready once it is checked, the
// frame's photos first. A photo that is ready may be taken by the work
// that waits on it (its bytes and picture moved away); its path, size and
// identity stay.
void check_photos(video_photos& set, const video_context& video, const photo_check_memory& budget,
                  photo_records* records);

// Reads a photo again whose bytes were not kept (the records knew it), when
// its key picture has to be made after all; fails when it is no longer the
// version of the file that was checked.
jpeg_photo reread_photo(const shown_photo& photo, const fit_box& box, const decode_control& control);

}  // namespace tarnquill
