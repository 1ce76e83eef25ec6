// SPDX-License-Identifier: GPL-3.0-or-later
// The photo stage: every photo of a video is checked before anything is
// written. A photo the batch checked before and that is unchanged since is
// known from the store without reading it. The others are read and their
// headers give the video's frame; then each is decoded in full on several
// threads, within the memory the machine has, and that decode is both the
// check (it finds any damage) and the picture: converted for the frame and
// kept for its key picture, so a photo is decoded once. Where memory is too
// short to keep them, photos are checked by a decode at 1/8 scale and
// decoded again when their key pictures are made. A bad photo fails the
// video here: the first bad one in showing order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compose.hpp"
#include "fit_box.hpp"
#include "image.hpp"
#include "machine.hpp"

namespace tarnquill {

class key_picture_store;

// A photo of the plan as it will be shown.
struct shown_photo {
    // Path and identity; its bytes when they were read and are still needed
    // (empty when the store knew the photo, or its picture is kept), with
    // its upright size and what decoding it takes.
    jpeg_photo file;
    int width = 0, height = 0;  // as shown (fitted into the box)
    // The photo converted for the video's frame, when the check kept it.
    std::shared_ptr<const converted_photo> picture;
};

struct photo_check {
    fit_box fit;
    key_picture_store* store = nullptr;  // none: every photo is read
    machine_resources machine;
    std::string output_name;  // names the video in errors
    // Called about ten times a second while photos are being read; may throw
    // to stop (Cancel).
    std::function<void()> waiting;
};

struct checked_photos {
    std::vector<shown_photo> photos;  // in showing order
    frame_geometry frame;
};

checked_photos check_photos(const std::vector<std::string>& paths, const photo_check& check);

// Reads a photo again whose bytes were not kept (the store knew it), when
// its key picture has to be made after all; fails when it is no longer the
// size it was checked at.
jpeg_photo reread_photo(const shown_photo& photo, const fit_box& fit, const decode_control& control);

}  // namespace tarnquill
