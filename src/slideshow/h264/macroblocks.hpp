// SPDX-License-Identifier: GPL-3.0-or-later
// The macroblocks of a B slice that predicts every block by motion, with no
// residual: each 16x16 macroblock takes one or two reference pictures, each
// shifted by its own vector (clause 8.4), and its coded block pattern is 0.
// Written with either entropy coder: the motion vector prediction of clause
// 8.4.1.3 gives each vector's difference, CABAC codes the syntax elements
// with the contexts of clause 9.3.3.1.1 (cabac_init_idc 0), CAVLC with the
// codes of clause 9.1.
#pragma once

#include <cstdint>
#include <vector>

#include "slideshow/h264/bits.hpp"

namespace tarnquill::h264 {

// In quarter samples of luma.
struct motion_vector {
    int x = 0, y = 0;
    bool operator==(const motion_vector&) const = default;
};

// One macroblock: for each list, the reference index (0 or 1) and its
// vector, or -1 where the list is not used (at least one list is).
struct macroblock_motion {
    int reference[2] = {0, 0};
    motion_vector vector[2];
};

// The macroblocks of a picture, `width` x `height` of them in raster order,
// `references` active in each list (1 or 2: an index is coded when 2).
struct motion_field {
    int width = 0, height = 0;
    int references[2] = {1, 1};
    std::vector<macroblock_motion> macroblocks;
};

// The slice data of `field` after a B slice header: CABAC from its byte
// boundary (initialised at `slice_qp`), ending with its stop bit; or CAVLC,
// ending with the RBSP's trailing bits. A picture's slice data depends on
// nothing in its header but its lists' lengths (`references`), so it can be
// coded once for every picture that moves the same way.
struct coded_macroblocks {
    int references[2] = {1, 1};
    bit_writer data;
};
coded_macroblocks code_moved_macroblocks(const motion_field& field, bool cabac, int slice_qp);

// The vector clause 8.4.1.3 predicts for macroblock `index` of `field` in
// list `list` (for its reference index there), from the macroblocks before it.
motion_vector predicted_vector(const motion_field& field, int index, int list);

}  // namespace tarnquill::h264
