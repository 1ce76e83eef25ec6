// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/levels.hpp"

#include <cstdint>

namespace tarnquill {
namespace {

// Table A-1 of the H.264 standard: level_idc, MaxMBPS, MaxFS, MaxDpbMbs.
struct level_limits {
    int level_idc;
    // 64-bit, so the products compared with these limits are worked out without 32-bit overflow.
    std::int64_t macroblocks_per_second, frame_macroblocks, buffer_macroblocks;
};
// Rows must stay in ascending order, as the first that fits is returned. Level 41 has the same
// limits as 40, so 40 is the answer for both.
constexpr level_limits levels[] = {
    {10, 1485, 99, 396},
    {11, 3000, 396, 900},
    {12, 6000, 396, 2376},
    {13, 11880, 396, 2376},
    {20, 11880, 396, 2376},
    {21, 19800, 792, 4752},
    {22, 20250, 1620, 8100},
    {30, 40500, 1620, 8100},
    {31, 108000, 3600, 18000},
    {32, 216000, 5120, 20480},
    {40, 245760, 8192, 32768},
    {41, 245760, 8192, 32768},
    {42, 522240, 8704, 34816},
    {50, 589824, 22080, 110400},
    {51, 983040, 36864, 184320},
    {52, 2073600, 36864, 184320},
    {60, 4177920, 139264, 696320},
    {61, 8355840, 139264, 696320},
    {62, 16711680, 139264, 696320},
};

}  // namespace

int h264_level(int width, int height, int frames_per_second) {
    // Partial macroblocks count as whole: 1920x1080 is 120 x 68 = 8160, which at 25 frames a
    // second first fits level 40.
    const std::int64_t across = (std::int64_t{width} + 15) / 16, down = (std::int64_t{height} + 15) / 16;
    const std::int64_t frame = across * down;
    for (const level_limits& l : levels) {
        if (frame > l.frame_macroblocks) continue;
        // Neither side longer than the square root of 8 times the frame size.
        if (across * across > 8 * l.frame_macroblocks || down * down > 8 * l.frame_macroblocks) continue;
        // The same 8160 macroblocks at 60 frames a second make 489600, past level 41 but within
        // 42.
        if (frame * frames_per_second > l.macroblocks_per_second) continue;
        if (frame > l.buffer_macroblocks) continue;  // one reference frame
        return l.level_idc;
    }
    return beyond_every_h264_level;
}

}  // namespace tarnquill
