// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/move_vectors.hpp"

#include <cmath>
#include <utility>

namespace tarnquill {
namespace {

// Where a view's reference shows what its frame shows at (x, y): the
// composed frame's point there, in the reference's window.
struct view_motion {
    bool still = true;  // the black frame: nothing moves
    move_window now, then;
    explicit view_motion(const moved_view& view) {
        if (!view.photo) return;
        still = false;
        now = window_at(view.photo->move, static_cast<double>(view.time), view.photo->place);
        then = window_at(view.photo->move, static_cast<double>(view.from), view.photo->place);
    }
    // The vector for the block centred at (x, y), in quarter samples.
    std::pair<double, double> at(double x, double y) const {
        if (still) return {0, 0};
        const double at_x = (now.left + now.scale * x - then.left) / then.scale;
        const double at_y = (now.top + now.scale * y - then.top) / then.scale;
        return {4 * (at_x - x), 4 * (at_y - y)};
    }
};

// A vector in whole quarter samples.
h264::motion_vector rounded(const std::pair<double, double>& exact) {
    return {static_cast<int>(std::lround(exact.first)), static_cast<int>(std::lround(exact.second))};
}

// Whether the 16x16 block at (left, top) shifted by `v` stays inside a
// width x height picture with the samples its interpolation reads.
bool inside(int left, int top, h264::motion_vector v, int width, int height) {
    const int x = left + (v.x >> 2), y = top + (v.y >> 2);
    return x - 2 >= 0 && y - 2 >= 0 && x + 15 + 3 < width && y + 15 + 3 < height;
}

}  // namespace

h264::motion_field move_vectors(const moved_view& first_view, const moved_view& second_view, bool single,
                                bool same_photo, int width, int height) {
    h264::motion_field field;
    field.width = (width + 15) / 16;
    field.height = (height + 15) / 16;
    field.macroblocks.resize(static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height));
    // Two pictures of one photo: a block that one of them can't give comes
    // from the other alone (each list holds both: list 0 the one before
    // first, list 1 the one after).
    const view_motion first(first_view), second(second_view);
    for (int my = 0; my < field.height; ++my) {
        for (int mx = 0; mx < field.width; ++mx) {
            h264::macroblock_motion& m = field.macroblocks[static_cast<std::size_t>(my * field.width + mx)];
            const double x = 16.0 * mx + 8, y = 16.0 * my + 8;
            if (single) m.reference[1] = -1;
            m.vector[0] = rounded(first.at(x, y));
            if (single) continue;
            m.vector[1] = rounded(second.at(x, y));
            const h264::motion_vector before = m.vector[0], after = m.vector[1];
            if (!same_photo || single) continue;
            const bool before_inside = inside(16 * mx, 16 * my, before, width, height);
            const bool after_inside = inside(16 * mx, 16 * my, after, width, height);
            if (before_inside == after_inside) continue;
            field.references[0] = field.references[1] = 2;
            const h264::motion_vector only = before_inside ? before : after;
            m.reference[0] = before_inside ? 0 : 1;
            m.reference[1] = before_inside ? 1 : 0;
            m.vector[0] = m.vector[1] = only;
        }
    }
    return field;
}

}  // namespace tarnquill
