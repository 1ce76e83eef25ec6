// SPDX-License-Identifier: GPL-3.0-or-later
// The slice header (clause 7.3.3), read and written from one description
// (slice_header.cpp) in the light of the stream's parameter sets: frames
// only and one slice group, as read_stream_parameters makes sure.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "slideshow/h264/bits.hpp"
#include "slideshow/h264/parameter_sets.hpp"

namespace tarnquill::h264 {

enum slice_kind : unsigned { p_slice = 0, b_slice = 1, i_slice = 2, sp_slice = 3, si_slice = 4 };
constexpr std::uint8_t non_idr_slice_unit = 1, idr_slice_unit = 5;

// One entry of a pred_weight_table list.
struct prediction_weight {
    bool luma_weight_flag = false;
    int luma_weight = 0, luma_offset = 0;
    bool chroma_weight_flag = false;
    std::array<int, 2> chroma_weight{}, chroma_offset{};
};

// One modification of a reference picture list, or one marking operation.
struct list_operation {
    unsigned operation = 0;  // modification_of_pic_nums_idc or memory_management_control_operation
    std::uint32_t value = 0, second_value = 0;
};

struct slice_header {
    // From the NAL unit's header.
    unsigned nal_ref_idc = 0;
    std::uint8_t nal_unit_type = non_idr_slice_unit;

    std::uint32_t first_mb_in_slice = 0;
    unsigned slice_type = p_slice;  // 5 and up: every slice of the picture has this type
    unsigned pic_parameter_set_id = 0;
    std::uint32_t frame_num = 0;
    std::uint32_t idr_pic_id = 0;
    std::uint32_t pic_order_cnt_lsb = 0;
    int delta_pic_order_cnt_bottom = 0;
    std::array<int, 2> delta_pic_order_cnt{};
    unsigned redundant_pic_cnt = 0;
    bool direct_spatial_mv_pred_flag = false;
    bool num_ref_idx_active_override_flag = false;
    unsigned num_ref_idx_l0_active_minus1 = 0, num_ref_idx_l1_active_minus1 = 0;
    bool ref_pic_list_modification_flag_l0 = false, ref_pic_list_modification_flag_l1 = false;
    std::vector<list_operation> modifications_l0, modifications_l1;  // each ends with operation 3
    unsigned luma_log2_weight_denom = 0, chroma_log2_weight_denom = 0;
    std::vector<prediction_weight> weights_l0, weights_l1;  // one for each active reference
    bool no_output_of_prior_pics_flag = false, long_term_reference_flag = false;
    bool adaptive_ref_pic_marking_mode_flag = false;
    std::vector<list_operation> markings;  // ends with operation 0
    unsigned cabac_init_idc = 0;
    int slice_qp_delta = 0;
    bool sp_for_switch_flag = false;
    int slice_qs_delta = 0;
    unsigned disable_deblocking_filter_idc = 0;
    int slice_alpha_c0_offset_div2 = 0, slice_beta_offset_div2 = 0;

    slice_kind kind() const { return static_cast<slice_kind>(slice_type % 5); }
    bool idr() const { return nal_unit_type == idr_slice_unit; }
    std::uint8_t nal_header() const { return static_cast<std::uint8_t>(nal_ref_idc << 5 | nal_unit_type); }
};

// The header of a slice NAL unit (its RBSP after the unit's header byte,
// `nal_header`), leaving `bits` just after it: where the slice data begins
// (with CABAC, after its alignment bits).
slice_header read_slice_header(std::uint8_t nal_header, bit_reader& bits, const stream_parameters& stream);

// Writes the header; with CABAC, then the alignment bits before the slice data.
void write_slice_header(const slice_header& header, bit_writer& bits, const stream_parameters& stream);

}  // namespace tarnquill::h264
