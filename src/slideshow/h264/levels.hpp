// SPDX-License-Identifier: GPL-3.0-or-later
// H.264 levels: the sizes of frame players take. Hardware decoders (phones,
// TVs, the players built into operating systems) play up to a level, most
// up to 5.1; a frame beyond level 6.2, the highest, is beyond every level.
#pragma once

namespace tarnquill {

// level_idc: 40 is level 4.0, 51 is 5.1, 62 is 6.2.
constexpr int h264_level_5_1 = 51;
constexpr int h264_level_6_2 = 62;
constexpr int beyond_every_h264_level = 0;

// The lowest level whose limits a width x height stream at
// `frames_per_second` with one reference frame meets: frame size in
// macroblocks, each side at most the square root of 8 times that (so a
// 9000x1000 panorama needs level 6 for its width alone), macroblocks a
// second, and decoded picture buffer; as libx264 chooses the level it
// writes into the stream. beyond_every_h264_level when no level has room.
int h264_level(int width, int height, int frames_per_second);

// Within what phones, TVs and hardware decoders play.
inline bool within_level_5_1(int level) { return level != beyond_every_h264_level && level <= h264_level_5_1; }

}  // namespace tarnquill
