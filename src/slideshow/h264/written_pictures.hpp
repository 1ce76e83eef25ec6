// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures written without the encoder, into a stream whose parameter sets
// the encoder made (or mixing_stream.hpp rewrote):
//
// - a skipped P picture: every macroblock skipped, it repeats its reference
//   picture exactly, so a still photo needs the encoder only once: its key
//   picture, then these, a few bytes each;
// - a mixed B picture: every macroblock skipped and predicted from two
//   reference pictures with explicit weights, it shows their weighted mean,
//   computed the same by every decoder: a step of a dissolve or a fade;
// - a predicted B picture: the same with each macroblock's references
//   shifted by vectors of its own (macroblocks.hpp): a photo that moves;
// - a key picture the encoder made as the first of its own stream,
//   renumbered for its place in this one (its slice data as it was).
//
// All slices of a kind skip the same macroblocks, so their slice data is
// coded once for the stream and kept with it.
#pragma once

#include <cstdint>
#include <vector>

#include "slideshow/h264/macroblocks.hpp"
#include "slideshow/h264/parameter_sets.hpp"

namespace tarnquill::h264 {

// Where a picture sits in its stream: its frame_num (counting reference
// pictures since the IDR picture) and its picture order count (2 per frame
// shown, from the IDR picture's 0); each is written modulo its range.
struct picture_numbers {
    std::int64_t frame_num = 0, order = 0;
};

// A mixed picture's weights are in 128ths: (128 - weight) of the picture
// before and `weight` of the one after, weight 1 to 127 (explicit weighted
// bi-prediction with a denominator of 2^6: the two weights sum to 2^7).
constexpr int mix_weight_scale = 128;

class written_pictures {
public:
    explicit written_pictures(const stream_parameters& stream) : stream_(stream) {}
    const stream_parameters& stream() const { return stream_; }

    // A reference P picture at `numbers`, every macroblock skipped, with one
    // reference: the picture before it. One NAL unit framed as the stream's
    // packets are.
    std::vector<std::uint8_t> skipped(const picture_numbers& numbers);

    // A non-reference B picture at `numbers`, every macroblock skipped,
    // showing (128 - weight) / 128 of the reference picture shown before it
    // and weight / 128 of the one shown after it. The stream must allow it:
    // explicit weighted bi-prediction and two reference frames.
    std::vector<std::uint8_t> mixed(const picture_numbers& numbers, int weight);

    // A non-reference B picture at `numbers` whose every macroblock is
    // predicted by motion from the reference pictures shown before and after
    // it (their indices and vectors in `field`), weighted as mixed pictures
    // are; a macroblock predicted from one list alone takes that list's
    // weight over 64 (so a picture of such macroblocks has weight 64). The
    // stream must allow it as it does mixed pictures.
    std::vector<std::uint8_t> predicted(const picture_numbers& numbers, const motion_field& field, int weight);
    // The same of macroblocks coded before (code_moved_macroblocks, for this
    // stream's entropy coder and slice QP).
    std::vector<std::uint8_t> predicted(const picture_numbers& numbers, const coded_macroblocks& macroblocks,
                                        int weight);
    // The macroblocks of `field` as this stream's predicted pictures code them.
    coded_macroblocks code(const motion_field& field) const;

    // A reference picture the encoder made (Annex B, with `coded`'s
    // parameter sets: a key picture, or a P picture of a move's) at
    // `numbers` in this stream: an IDR picture when `idr`, else one that is
    // not, so the pictures before it stay references. Its slice data is as
    // it was; units that are not slices (the encoder's SEI) pass as they are.
    std::vector<std::uint8_t> renumbered(const std::vector<std::uint8_t>& picture, const stream_parameters& coded,
                                         const picture_numbers& numbers, bool idr);

private:
    std::vector<std::uint8_t> all_skipped(bool b_slice, const picture_numbers& numbers, int weight);

    stream_parameters stream_;
    // CABAC slice data of every macroblock skipped, for P and B slices.
    std::vector<std::uint8_t> skipped_data_[2];
};

}  // namespace tarnquill::h264
