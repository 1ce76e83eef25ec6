// SPDX-License-Identifier: GPL-3.0-or-later
// Judging moving photos (Pan and zoom) against their ideal frames: each
// frame resampled from the original photo (decoded by TurboJPEG, at its own
// size) through the move's window, as the move defines it, on black, with
// Lanczos. A video of a Cuts plan is compared frame by frame, in RGB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slideshow/base/fit_box.hpp"
#include "slideshow/base/photo_move.hpp"
#include "slideshow/slideshow.hpp"

namespace bench {

class ideal_frames {
public:
    ideal_frames(const tarnquill::slideshow_plan& plan, const std::vector<tarnquill::photo_move>& moves,
                 const tarnquill::fit_box& box);
    ~ideal_frames();
    int width() const { return width_; }
    int height() const { return height_; }
    std::int64_t count() const;
    // Frame `index` of the video, RGB.
    std::vector<std::uint8_t> rgb(std::int64_t index) const;
    // The same as the videos hold it: yuv420p, limited range, BT.601.
    std::vector<std::uint8_t> yuv(std::int64_t index) const;

private:
    struct photo;
    std::vector<photo> photos_;
    int width_ = 0, height_ = 0, frames_each_ = 0;
};

struct frame_figures {
    std::vector<double> psnr;  // each frame's RGB PSNR against its ideal, dB
    // Each frame's offset from its ideal, in pixels (the middle's, across and
    // down); its change from frame to frame is the motion's unevenness.
    std::vector<double> shift_x, shift_y;
    double median_psnr() const;
    double worst_psnr() const;
    // The RMS of each frame's offset change from the frame before, within
    // each photo's `frames_each` frames: 0 for a motion as smooth as the ideal.
    double jitter(int frames_each) const;
};
frame_figures compare_with_ideal(const ideal_frames& ideal, const std::string& video);

// Writes and reads moves, a photo a line.
void write_moves(const std::string& path, const std::vector<tarnquill::photo_move>& moves);
std::vector<tarnquill::photo_move> read_moves(const std::string& path);

}  // namespace bench
