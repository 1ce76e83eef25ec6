// SPDX-License-Identifier: GPL-3.0-or-later
// What the renderer knows of H.264 streams: reading their parameter sets,
// writing P pictures in which every macroblock is skipped, and the levels
// that say which frame sizes players take.
//
// A skipped picture repeats its reference picture exactly, so a still image
// needs the encoder only once; its repeats cost a few bytes each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnquill {

// What a slice header has to agree with, read from the stream's SPS and PPS.
struct h264_parameters {
    int sps_id = 0;
    int pps_id = 0;
    int chroma_format_idc = 1;
    int log2_max_frame_num = 4;
    int poc_type = 0;
    int log2_max_poc_lsb = 4;
    bool delta_pic_order_always_zero = false;
    int max_num_ref_frames = 0;
    int width_mbs = 0;
    int height_mbs = 0;
    bool frame_mbs_only = true;
    bool cabac = false;
    bool bottom_field_pic_order_present = false;
    int num_ref_idx_l0_default = 1;
    bool weighted_pred = false;
    int pic_init_qp = 26;
    bool deblocking_filter_control_present = false;
    bool redundant_pic_cnt_present = false;
    // How packets frame their NAL units: 0 for Annex B start codes, else the
    // size of the length before each unit (an avcC record's lengthSizeMinusOne + 1).
    int nal_length_size = 0;
};

// Reads the first SPS and PPS of codec extradata (Annex B or avcC). Throws
// std::runtime_error on headers it can't follow.
h264_parameters parse_h264_headers(const std::uint8_t* data, std::size_t size);

// The `index`-th picture after an IDR picture (index >= 1), as one NAL unit
// framed as the stream's packets are: a reference P picture, every macroblock
// skipped.
std::vector<std::uint8_t> make_skip_picture(const h264_parameters& params, std::int64_t index);

// Where a frame size stands among the H.264 levels: within level 5.1 (what
// phones, TVs and hardware decoders play), beyond it, or beyond level 6.2,
// the highest there is.
enum class level_reach { within_5_1, beyond_5_1, beyond_6_2 };
level_reach level_of_frame(int width, int height);

// The warning for a video whose frame is beyond level 5.1, naming the video
// and the way out; empty when its frame is within.
std::string level_warning(int width, int height, const std::string& video_name);

}  // namespace tarnquill
