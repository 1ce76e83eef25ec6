// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the parameter sets (SPS and PPS) of an H.264 stream: what a slice
// header written after the encoder's pictures has to agree with, and the
// level the encoder gave the stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnquill {

struct h264_parameters {
    int level_idc = 0;  // 40 for level 4.0, 51 for 5.1, ...
    int sps_id = 0;
    int pps_id = 0;
    int chroma_format_idc = 1;
    int log2_max_frame_num = 4;  // 4..16
    int poc_type = 0;
    int log2_max_poc_lsb = 4;  // 4..16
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

// Whether an SPS of this profile (High and the ones after it) holds the
// chroma format, bit depths and scaling matrices.
bool has_chroma_format(unsigned profile_idc);

// Reads the first SPS and PPS of codec extradata (Annex B or avcC). Throws
// std::runtime_error on headers it can't follow.
h264_parameters parse_h264_headers(const std::uint8_t* data, std::size_t size);

}  // namespace tarnquill
