// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/slice_header.hpp"

#include <stdexcept>

#include "slideshow/h264/syntax.hpp"

namespace tarnquill::h264 {
namespace {

// A slice header is read and written by one walk over its syntax: read_slice_header runs describe
// with a syntax_reader, write_slice_header with a syntax_writer. Elements decoded early decide
// which later ones exist and how long the lists are, so the order of the steps is the bitstream
// format itself. The NAL unit type and nal_ref_idc steer that walk too, and must be in the header
// before it starts. A bad value throws std::runtime_error when reading and std::logic_error when
// writing.
constexpr std::int32_t se_max = INT32_MAX;

// Reading grows the list by one entry per round until operation 3 arrives, which stays in the list
// as its last entry. Writing needs that entry: a list of {0, value 4} and {3} goes out as the
// codes 0, 4, 3, and without the {3} the walk would run off the end, hence the throw.
template <typename Io, typename Operations>
void describe_modifications(Io& io, Operations& operations) {
    for (std::size_t i = 0;; ++i) {
        if constexpr (Io::reading) operations.emplace_back();
        if (i >= operations.size()) throw std::logic_error("H.264 list modifications written without their end");
        auto& op = operations[i];
        io.ue("modification_of_pic_nums_idc", op.operation, 0, 5);
        if (op.operation == 0 || op.operation == 1) io.ue("abs_diff_pic_num_minus1", op.value, 0, 131071);
        if (op.operation == 2) io.ue("long_term_pic_num", op.value, 0, 31);
        if (op.operation == 4 || op.operation == 5) io.ue("abs_diff_view_idx_minus1", op.value, 0, 1023);
        if (op.operation == 3) return;
    }
}

template <typename Io, typename Weights>
void describe_weights(Io& io, Weights& weights, std::size_t count, bool chroma) {
    // Reading sizes the list from the active reference count, as the bitstream carries no length
    // of its own here; a writer's caller must have filled exactly that many.
    if constexpr (Io::reading) weights.resize(count);
    if (weights.size() != count) throw std::logic_error("H.264 pred_weight_table written for other references");
    for (auto& w : weights) {
        io.flag("luma_weight_flag", w.luma_weight_flag);
        // With the flag off, a read entry keeps weight 0 and offset 0, not the default weight the
        // standard infers, so users of the entry must look at the flag first.
        if (w.luma_weight_flag) {
            io.se("luma_weight", w.luma_weight, -128, 127);
            io.se("luma_offset", w.luma_offset, -128, 127);
        }
        if (!chroma) continue;
        io.flag("chroma_weight_flag", w.chroma_weight_flag);
        if (w.chroma_weight_flag) {
            for (int j = 0; j < 2; ++j) {
                io.se("chroma_weight", w.chroma_weight[static_cast<std::size_t>(j)], -128, 127);
                io.se("chroma_offset", w.chroma_offset[static_cast<std::size_t>(j)], -128, 127);
            }
        }
    }
}

// Works like describe_modifications, but ends with operation 0. Operation 3 carries two numbers,
// so the frame index goes to second_value; operation 6 uses second_value alone, and 5 carries
// nothing.
template <typename Io, typename Markings>
void describe_markings(Io& io, Markings& markings) {
    for (std::size_t i = 0;; ++i) {
        if constexpr (Io::reading) markings.emplace_back();
        if (i >= markings.size()) throw std::logic_error("H.264 marking operations written without their end");
        auto& op = markings[i];
        io.ue("memory_management_control_operation", op.operation, 0, 6);
        if (op.operation == 0) return;
        if (op.operation == 1 || op.operation == 3) io.ue("difference_of_pic_nums_minus1", op.value, 0, 131071);
        if (op.operation == 2) io.ue("long_term_pic_num", op.value, 0, 31);
        if (op.operation == 3 || op.operation == 6) io.ue("long_term_frame_idx", op.second_value, 0, 15);
        if (op.operation == 4) io.ue("max_long_term_frame_idx_plus1", op.value, 0, 16);
    }
}

// Header is a const slice_header when writing, so an assignment to a field has to sit under `if
// constexpr (Io::reading)`.
template <typename Io, typename Header>
void describe(Io& io, Header& h, const stream_parameters& stream) {
    const sequence_parameter_set& sps = stream.sps;
    const picture_parameter_set& pps = stream.pps;
    io.ue("first_mb_in_slice", h.first_mb_in_slice, 0, static_cast<std::uint32_t>(stream.macroblocks() - 1));
    io.ue("slice_type", h.slice_type, 0, 9);
    // Minimum and maximum are the same: a slice that names another parameter set is refused, since
    // the flags of this one decide how the rest is parsed.
    io.ue("pic_parameter_set_id", h.pic_parameter_set_id, pps.pic_parameter_set_id, pps.pic_parameter_set_id);
    io.u("frame_num", sps.log2_max_frame_num(), h.frame_num);
    if (h.idr()) io.ue("idr_pic_id", h.idr_pic_id, 0, 65535);
    if (sps.pic_order_cnt_type == 0) {
        io.u("pic_order_cnt_lsb", sps.log2_max_pic_order_cnt_lsb(), h.pic_order_cnt_lsb);
        if (pps.bottom_field_pic_order_in_frame_present_flag)
            io.se("delta_pic_order_cnt_bottom", h.delta_pic_order_cnt_bottom, -se_max, se_max);
    }
    if (sps.pic_order_cnt_type == 1 && !sps.delta_pic_order_always_zero_flag) {
        io.se("delta_pic_order_cnt", h.delta_pic_order_cnt[0], -se_max, se_max);
        if (pps.bottom_field_pic_order_in_frame_present_flag)
            io.se("delta_pic_order_cnt", h.delta_pic_order_cnt[1], -se_max, se_max);
    }
    if (pps.redundant_pic_cnt_present_flag) io.ue("redundant_pic_cnt", h.redundant_pic_cnt, 0, 127);
    // Can only be worked out once slice_type is known; types 2 and 7 both give i_slice.
    const slice_kind kind = h.kind();
    const bool predicted = kind == p_slice || kind == sp_slice || kind == b_slice;
    if (kind == b_slice) io.flag("direct_spatial_mv_pred_flag", h.direct_spatial_mv_pred_flag);
    if (predicted) {
        io.flag("num_ref_idx_active_override_flag", h.num_ref_idx_active_override_flag);
        if (h.num_ref_idx_active_override_flag) {
            io.ue("num_ref_idx_l0_active_minus1", h.num_ref_idx_l0_active_minus1, 0, 31);
            if (kind == b_slice) io.ue("num_ref_idx_l1_active_minus1", h.num_ref_idx_l1_active_minus1, 0, 31);
        } else if constexpr (Io::reading) {
            // Without an override the counts come from the PPS, and the weight tables below rely
            // on them: a default of 2 here makes weights_l0 three entries long. A writer's header
            // must already hold the right counts.
            h.num_ref_idx_l0_active_minus1 = pps.num_ref_idx_l0_default_active_minus1;
            h.num_ref_idx_l1_active_minus1 = pps.num_ref_idx_l1_default_active_minus1;
        }
    }
    if (kind != i_slice && kind != si_slice) {
        io.flag("ref_pic_list_modification_flag_l0", h.ref_pic_list_modification_flag_l0);
        if (h.ref_pic_list_modification_flag_l0) describe_modifications(io, h.modifications_l0);
    }
    if (kind == b_slice) {
        io.flag("ref_pic_list_modification_flag_l1", h.ref_pic_list_modification_flag_l1);
        if (h.ref_pic_list_modification_flag_l1) describe_modifications(io, h.modifications_l1);
    }
    // For B slices only weighted_bipred_idc 1 puts a table in the header; with 2 the decoder
    // derives the weights itself.
    if ((pps.weighted_pred_flag && (kind == p_slice || kind == sp_slice)) ||
        (pps.weighted_bipred_idc == 1 && kind == b_slice)) {
        io.ue("luma_log2_weight_denom", h.luma_log2_weight_denom, 0, 7);
        if (sps.has_chroma()) io.ue("chroma_log2_weight_denom", h.chroma_log2_weight_denom, 0, 7);
        describe_weights(io, h.weights_l0, h.num_ref_idx_l0_active_minus1 + 1, sps.has_chroma());
        if (kind == b_slice) describe_weights(io, h.weights_l1, h.num_ref_idx_l1_active_minus1 + 1, sps.has_chroma());
    }
    if (h.nal_ref_idc != 0) {
        if (h.idr()) {
            io.flag("no_output_of_prior_pics_flag", h.no_output_of_prior_pics_flag);
            io.flag("long_term_reference_flag", h.long_term_reference_flag);
        } else {
            io.flag("adaptive_ref_pic_marking_mode_flag", h.adaptive_ref_pic_marking_mode_flag);
            if (h.adaptive_ref_pic_marking_mode_flag) describe_markings(io, h.markings);
        }
    }
    if (pps.entropy_coding_mode_flag && kind != i_slice && kind != si_slice)
        io.ue("cabac_init_idc", h.cabac_init_idc, 0, 2);
    io.se("slice_qp_delta", h.slice_qp_delta, -87, 77);
    if (kind == sp_slice || kind == si_slice) {
        if (kind == sp_slice) io.flag("sp_for_switch_flag", h.sp_for_switch_flag);
        io.se("slice_qs_delta", h.slice_qs_delta, -51, 51);
    }
    if (pps.deblocking_filter_control_present_flag) {
        io.ue("disable_deblocking_filter_idc", h.disable_deblocking_filter_idc, 0, 2);
        // Value 2 still filters inside the slice, so the offsets are left out only for 1.
        if (h.disable_deblocking_filter_idc != 1) {
            io.se("slice_alpha_c0_offset_div2", h.slice_alpha_c0_offset_div2, -6, 6);
            io.se("slice_beta_offset_div2", h.slice_beta_offset_div2, -6, 6);
        }
    }
}

}  // namespace

slice_header read_slice_header(std::uint8_t nal_header, bit_reader& bits, const stream_parameters& stream) {
    slice_header h;
    // For a header byte of 0x65 this gives nal_ref_idc 3 and, below, type 5, an IDR slice.
    h.nal_ref_idc = (nal_header >> 5) & 3;
    h.nal_unit_type = nal_header & 0x1f;
    syntax_reader io(bits);
    describe(io, h, stream);
    // If the header ends at bit 45, three one bits follow, up to 48. With CAVLC the slice data
    // starts at the very next bit, so nothing is skipped.
    if (stream.pps.entropy_coding_mode_flag)
        while (bits.bit % 8 != 0)
            if (bits.u(1) != 1) throw std::runtime_error("H.264 cabac_alignment_one_bit is 0");
    return h;
}

// The NAL header byte is not written here; the caller adds it from nal_header(). Elements go out
// one by one, so after a throw `bits` holds a partial header.
void write_slice_header(const slice_header& header, bit_writer& bits, const stream_parameters& stream) {
    syntax_writer io(bits);
    describe(io, header, stream);
    if (stream.pps.entropy_coding_mode_flag)
        while (!bits.aligned()) bits.u(1, 1);  // cabac_alignment_one_bit
}

}  // namespace tarnquill::h264
