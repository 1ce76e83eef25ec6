// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/photo_move.hpp"

#include <cstdio>

namespace tarnquill {

std::string photo_move::id() const {
    char text[128];
    std::snprintf(text, sizeof text, "%s %.17g %.17g %.17g %d", zoom_in ? "in" : "out", closest, focus_x, focus_y,
                  frames);
    return text;
}

move_window window_at(const photo_move& move, double t, const photo_place& place) {
    const double scale = 1 / move.zoom_at(t);
    // Zoomed about the focus: it shows the same point at every zoom.
    const double x = place.left + move.focus_x * place.width, y = place.top + move.focus_y * place.height;
    return {x * (1 - scale), y * (1 - scale), scale};
}

}  // namespace tarnquill
