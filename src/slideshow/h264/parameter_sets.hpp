// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter sets of an H.264 stream (clause 7.3.2.1 and 7.3.2.2), every
// field of them, read and written from one description each
// (parameter_sets.cpp): the sequence parameter set with its VUI and HRD
// parameters and scaling lists, and the picture parameter set. A stream's
// pair is read once, when its first pictures come from the encoder, and
// carried as one value, `stream_parameters`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnquill::h264 {

// A scaling list as coded: its delta_scale values, up to the one that ends it.
struct scaling_list {
    bool present = false;
    std::vector<int> deltas;
};

struct hrd_parameters {
    struct schedule {
        std::uint32_t bit_rate_value_minus1 = 0, cpb_size_value_minus1 = 0;
        bool cbr_flag = false;
    };
    unsigned bit_rate_scale = 0, cpb_size_scale = 0;
    std::vector<schedule> schedules{1};  // cpb_cnt_minus1 + 1
    unsigned initial_cpb_removal_delay_length_minus1 = 23, cpb_removal_delay_length_minus1 = 23,
             dpb_output_delay_length_minus1 = 23, time_offset_length = 24;
};

struct vui_parameters {
    bool aspect_ratio_info_present_flag = false;
    unsigned aspect_ratio_idc = 0, sar_width = 0, sar_height = 0;
    bool overscan_info_present_flag = false, overscan_appropriate_flag = false;
    bool video_signal_type_present_flag = false;
    unsigned video_format = 5;
    bool video_full_range_flag = false, colour_description_present_flag = false;
    unsigned colour_primaries = 2, transfer_characteristics = 2, matrix_coefficients = 2;
    bool chroma_loc_info_present_flag = false;
    unsigned chroma_sample_loc_type_top_field = 0, chroma_sample_loc_type_bottom_field = 0;
    bool timing_info_present_flag = false;
    std::uint32_t num_units_in_tick = 0, time_scale = 0;
    bool fixed_frame_rate_flag = false;
    bool nal_hrd_parameters_present_flag = false, vcl_hrd_parameters_present_flag = false;
    hrd_parameters nal_hrd, vcl_hrd;
    bool low_delay_hrd_flag = false, pic_struct_present_flag = false;
    bool bitstream_restriction_flag = false;
    // Without bitstream_restriction_flag a decoder infers these (E.2.1):
    // vectors over picture boundaries, no limit on bytes or bits, vectors
    // up to 2^15 quarter samples long, and as many pictures reordered and
    // buffered as the level allows (set by the stream's writer, who knows it).
    bool motion_vectors_over_pic_boundaries_flag = true;
    unsigned max_bytes_per_pic_denom = 2, max_bits_per_mb_denom = 1;
    unsigned log2_max_mv_length_horizontal = 15, log2_max_mv_length_vertical = 15;
    unsigned max_num_reorder_frames = 0, max_dec_frame_buffering = 0;
};

struct sequence_parameter_set {
    unsigned profile_idc = 66;
    unsigned constraint_flags = 0;  // constraint_set0_flag to constraint_set5_flag and reserved_zero_2bits
    unsigned level_idc = 0;         // 40 for level 4.0, 51 for 5.1, ...
    unsigned seq_parameter_set_id = 0;
    unsigned chroma_format_idc = 1;
    bool separate_colour_plane_flag = false;
    unsigned bit_depth_luma_minus8 = 0, bit_depth_chroma_minus8 = 0;
    bool qpprime_y_zero_transform_bypass_flag = false;
    bool seq_scaling_matrix_present_flag = false;
    std::array<scaling_list, 12> scaling_lists;
    unsigned log2_max_frame_num_minus4 = 0;
    unsigned pic_order_cnt_type = 0;
    unsigned log2_max_pic_order_cnt_lsb_minus4 = 0;
    bool delta_pic_order_always_zero_flag = false;
    int offset_for_non_ref_pic = 0, offset_for_top_to_bottom_field = 0;
    std::vector<int> offset_for_ref_frame;  // num_ref_frames_in_pic_order_cnt_cycle of them
    unsigned max_num_ref_frames = 1;
    bool gaps_in_frame_num_value_allowed_flag = false;
    unsigned pic_width_in_mbs_minus1 = 0, pic_height_in_map_units_minus1 = 0;
    bool frame_mbs_only_flag = true, mb_adaptive_frame_field_flag = false;
    bool direct_8x8_inference_flag = true;
    bool frame_cropping_flag = false;
    unsigned frame_crop_left_offset = 0, frame_crop_right_offset = 0, frame_crop_top_offset = 0,
             frame_crop_bottom_offset = 0;
    bool vui_parameters_present_flag = false;
    vui_parameters vui;

    int log2_max_frame_num() const { return static_cast<int>(log2_max_frame_num_minus4) + 4; }
    int log2_max_pic_order_cnt_lsb() const { return static_cast<int>(log2_max_pic_order_cnt_lsb_minus4) + 4; }
    int width_mbs() const { return static_cast<int>(pic_width_in_mbs_minus1) + 1; }
    int height_mbs() const { return static_cast<int>(pic_height_in_map_units_minus1) + 1; }  // frames only
    // ChromaArrayType: 0 for monochrome (or separate planes).
    bool has_chroma() const { return chroma_format_idc != 0 && !separate_colour_plane_flag; }
};

struct picture_parameter_set {
    unsigned pic_parameter_set_id = 0, seq_parameter_set_id = 0;
    bool entropy_coding_mode_flag = false;  // CABAC
    bool bottom_field_pic_order_in_frame_present_flag = false;
    unsigned num_ref_idx_l0_default_active_minus1 = 0, num_ref_idx_l1_default_active_minus1 = 0;
    bool weighted_pred_flag = false;
    unsigned weighted_bipred_idc = 0;  // 1: explicit weights in each B slice
    int pic_init_qp_minus26 = 0, pic_init_qs_minus26 = 0, chroma_qp_index_offset = 0;
    bool deblocking_filter_control_present_flag = false, constrained_intra_pred_flag = false,
         redundant_pic_cnt_present_flag = false;
    // The High profiles' part, present when the RBSP goes on.
    bool high_profile_part = false;
    bool transform_8x8_mode_flag = false, pic_scaling_matrix_present_flag = false;
    std::array<scaling_list, 12> scaling_lists;
    int second_chroma_qp_index_offset = 0;

    int pic_init_qp() const { return 26 + pic_init_qp_minus26; }
};

// The parameter sets of one stream, as its packets frame their NAL units.
struct stream_parameters {
    sequence_parameter_set sps;
    picture_parameter_set pps;
    std::uint8_t sps_nal_header = 0x67, pps_nal_header = 0x68;  // nal_ref_idc and type
    // 0 for Annex B start codes, else the size of the length before each
    // unit (an avcC record's lengthSizeMinusOne + 1).
    int nal_length_size = 0;

    int macroblocks() const { return sps.width_mbs() * sps.height_mbs(); }
    // The pictures' size as shown, cropping taken off (frames, 4:2:0).
    int width() const;
    int height() const;
};

// Whether an SPS of this profile (High and the ones after it) holds the
// chroma format, bit depths and scaling matrices.
bool has_chroma_format(unsigned profile_idc);

// The first SPS and PPS of codec extradata (Annex B or avcC). Throws
// std::runtime_error on parameter sets beyond the standard, or of a kind
// the pictures written here can't follow (interlaced, slice groups,
// separate colour planes, no reference frames).
stream_parameters read_stream_parameters(const std::uint8_t* data, std::size_t size);

// The SPS and the PPS, each a NAL unit framed as the stream's packets are.
std::vector<std::uint8_t> parameter_set_units(const stream_parameters& stream);

}  // namespace tarnquill::h264
