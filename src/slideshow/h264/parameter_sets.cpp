// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/parameter_sets.hpp"

#include <stdexcept>

#include "slideshow/h264/bits.hpp"
#include "slideshow/h264/syntax.hpp"

namespace tarnquill::h264 {
namespace {

// Turns an H.264 stream's SPS and PPS into structs and back into framed NAL units. One template
// per structure lists its fields in bitstream order, and the Io argument decides whether each call
// fills the field or writes it, so moving or dropping a call changes the format in both
// directions. Reading splits the extradata into units, parses the first SPS, then the first PPS
// with that SPS at hand. Writing goes the same way through the same templates, on const structs.
// Each field that decides whether others follow comes before them, and fields not coded keep the
// values they had.
constexpr std::uint8_t sps_unit = 7, pps_unit = 8;
// Bounds the signed offsets symmetrically, from -INT32_MAX to INT32_MAX, so INT32_MIN lies outside
// the range.
constexpr std::int32_t se_max = INT32_MAX;

// scaling_list(): deltas until one makes the next scale 0, or the list ends.
template <typename Io, typename List>
void describe(Io& io, List& list, int size) {
    // Both start at 8, the scale the first delta is added to. A first delta of 8 makes the first
    // scale 16; a first delta of -8 makes it 0 and ends the list after one entry.
    int last = 8, next = 8;
    std::size_t i = 0;
    for (int j = 0; j < size; ++j) {
        // Once a scale comes out as 0, no more deltas are coded, and the remaining turns of the
        // loop touch neither the stream nor the list.
        if (next != 0) {
            // Reading makes room for the delta that the next call fills. It appends while i counts
            // from 0, so the list must be empty beforehand, as it is in a new stream_parameters.
            // The constexpr test also keeps push_back out of the writer, whose list is const.
            if constexpr (Io::reading) list.deltas.push_back(0);
            // Can only happen when writing: the stored deltas ran out before the list was full or
            // a scale became 0, so there is no value to code.
            if (i >= list.deltas.size()) throw std::logic_error("H.264 scaling list written short");
            io.se("delta_scale", list.deltas[i], -128, 127);
            // Adding 256 before the remainder keeps the scale from going negative: last 8 with
            // delta -128 gives 136, where a plain sum would be -120.
            next = (last + list.deltas[i++] + 256) % 256;
        }
        last = next == 0 ? last : next;
    }
}

// Codes the first `count` lists, a presence flag before each. The first six hold 16 scales and the
// rest 64; `count` may not exceed the 12 entries of the array.
template <typename Io, typename Lists>
void describe_scaling_lists(Io& io, Lists& lists, int count) {
    for (int i = 0; i < count; ++i) {
        auto& list = lists[static_cast<std::size_t>(i)];
        io.flag("scaling_list_present_flag", list.present);
        if (list.present) describe(io, list, i < 6 ? 16 : 64);
    }
}

template <typename Io, typename Hrd>
void describe_hrd(Io& io, Hrd& hrd) {
    // The count is not stored but taken from the vector, so one schedule is coded as 0. When
    // reading, this local is overwritten by the coded value, and the vector is then resized to
    // match before the loop fills its entries.
    std::uint32_t count_minus1 = static_cast<std::uint32_t>(hrd.schedules.size()) - 1;
    io.ue("cpb_cnt_minus1", count_minus1, 0, 31);
    if constexpr (Io::reading) hrd.schedules.resize(count_minus1 + 1);
    io.u("bit_rate_scale", 4, hrd.bit_rate_scale);
    io.u("cpb_size_scale", 4, hrd.cpb_size_scale);
    for (auto& s : hrd.schedules) {
        io.ue("bit_rate_value_minus1", s.bit_rate_value_minus1, 0, UINT32_MAX - 1);
        io.ue("cpb_size_value_minus1", s.cpb_size_value_minus1, 0, UINT32_MAX - 1);
        io.flag("cbr_flag", s.cbr_flag);
    }
    io.u("initial_cpb_removal_delay_length_minus1", 5, hrd.initial_cpb_removal_delay_length_minus1);
    io.u("cpb_removal_delay_length_minus1", 5, hrd.cpb_removal_delay_length_minus1);
    io.u("dpb_output_delay_length_minus1", 5, hrd.dpb_output_delay_length_minus1);
    io.u("time_offset_length", 5, hrd.time_offset_length);
}

template <typename Io, typename Vui>
void describe_vui(Io& io, Vui& v) {
    io.flag("aspect_ratio_info_present_flag", v.aspect_ratio_info_present_flag);
    if (v.aspect_ratio_info_present_flag) {
        io.u("aspect_ratio_idc", 8, v.aspect_ratio_idc);
        if (v.aspect_ratio_idc == 255) {  // Extended_SAR
            io.u("sar_width", 16, v.sar_width);
            io.u("sar_height", 16, v.sar_height);
        }
    }
    io.flag("overscan_info_present_flag", v.overscan_info_present_flag);
    if (v.overscan_info_present_flag) io.flag("overscan_appropriate_flag", v.overscan_appropriate_flag);
    io.flag("video_signal_type_present_flag", v.video_signal_type_present_flag);
    if (v.video_signal_type_present_flag) {
        io.u("video_format", 3, v.video_format);
        io.flag("video_full_range_flag", v.video_full_range_flag);
        io.flag("colour_description_present_flag", v.colour_description_present_flag);
        if (v.colour_description_present_flag) {
            io.u("colour_primaries", 8, v.colour_primaries);
            io.u("transfer_characteristics", 8, v.transfer_characteristics);
            io.u("matrix_coefficients", 8, v.matrix_coefficients);
        }
    }
    io.flag("chroma_loc_info_present_flag", v.chroma_loc_info_present_flag);
    if (v.chroma_loc_info_present_flag) {
        io.ue("chroma_sample_loc_type_top_field", v.chroma_sample_loc_type_top_field, 0, 5);
        io.ue("chroma_sample_loc_type_bottom_field", v.chroma_sample_loc_type_bottom_field, 0, 5);
    }
    io.flag("timing_info_present_flag", v.timing_info_present_flag);
    if (v.timing_info_present_flag) {
        io.u("num_units_in_tick", 32, v.num_units_in_tick);
        io.u("time_scale", 32, v.time_scale);
        io.flag("fixed_frame_rate_flag", v.fixed_frame_rate_flag);
    }
    io.flag("nal_hrd_parameters_present_flag", v.nal_hrd_parameters_present_flag);
    if (v.nal_hrd_parameters_present_flag) describe_hrd(io, v.nal_hrd);
    io.flag("vcl_hrd_parameters_present_flag", v.vcl_hrd_parameters_present_flag);
    if (v.vcl_hrd_parameters_present_flag) describe_hrd(io, v.vcl_hrd);
    // One flag serves both HRDs, so it is coded once, after them, if at least one is present.
    if (v.nal_hrd_parameters_present_flag || v.vcl_hrd_parameters_present_flag)
        io.flag("low_delay_hrd_flag", v.low_delay_hrd_flag);
    io.flag("pic_struct_present_flag", v.pic_struct_present_flag);
    io.flag("bitstream_restriction_flag", v.bitstream_restriction_flag);
    if (v.bitstream_restriction_flag) {
        io.flag("motion_vectors_over_pic_boundaries_flag", v.motion_vectors_over_pic_boundaries_flag);
        io.ue("max_bytes_per_pic_denom", v.max_bytes_per_pic_denom, 0, 16);
        io.ue("max_bits_per_mb_denom", v.max_bits_per_mb_denom, 0, 16);
        io.ue("log2_max_mv_length_horizontal", v.log2_max_mv_length_horizontal, 0, 15);
        io.ue("log2_max_mv_length_vertical", v.log2_max_mv_length_vertical, 0, 15);
        io.ue("max_num_reorder_frames", v.max_num_reorder_frames, 0, 16);
        // The lower bound is the field read or written just before, so the two calls must stay in
        // this order. With 1 picture reordered, the buffering may be 1 to 16, and 0 is out of
        // range.
        io.ue("max_dec_frame_buffering", v.max_dec_frame_buffering, v.max_num_reorder_frames, 16);
    }
}

template <typename Io, typename Sps>
void describe_sps(Io& io, Sps& s) {
    io.u("profile_idc", 8, s.profile_idc);
    io.u("constraint_set_flags", 8, s.constraint_flags);
    io.u("level_idc", 8, s.level_idc);
    io.ue("seq_parameter_set_id", s.seq_parameter_set_id, 0, 31);
    // For the other profiles nothing is coded here and the struct's defaults stand:
    // chroma_format_idc 1 and 8-bit samples. Later code, such as the PPS's QP range and list
    // count, relies on those values.
    if (has_chroma_format(s.profile_idc)) {
        io.ue("chroma_format_idc", s.chroma_format_idc, 0, 3);
        if (s.chroma_format_idc == 3) io.flag("separate_colour_plane_flag", s.separate_colour_plane_flag);
        io.ue("bit_depth_luma_minus8", s.bit_depth_luma_minus8, 0, 6);
        io.ue("bit_depth_chroma_minus8", s.bit_depth_chroma_minus8, 0, 6);
        io.flag("qpprime_y_zero_transform_bypass_flag", s.qpprime_y_zero_transform_bypass_flag);
        io.flag("seq_scaling_matrix_present_flag", s.seq_scaling_matrix_present_flag);
        if (s.seq_scaling_matrix_present_flag)
            describe_scaling_lists(io, s.scaling_lists, s.chroma_format_idc != 3 ? 8 : 12);
    }
    io.ue("log2_max_frame_num_minus4", s.log2_max_frame_num_minus4, 0, 12);
    io.ue("pic_order_cnt_type", s.pic_order_cnt_type, 0, 2);
    // Type 2 has no fields of its own. Fields of a type not chosen may hold old values without
    // harm, since they are not written; this lets mixing_stream switch the type to 0 without
    // clearing those of type 1.
    if (s.pic_order_cnt_type == 0) {
        io.ue("log2_max_pic_order_cnt_lsb_minus4", s.log2_max_pic_order_cnt_lsb_minus4, 0, 12);
    } else if (s.pic_order_cnt_type == 1) {
        io.flag("delta_pic_order_always_zero_flag", s.delta_pic_order_always_zero_flag);
        io.se("offset_for_non_ref_pic", s.offset_for_non_ref_pic, -se_max, se_max);
        io.se("offset_for_top_to_bottom_field", s.offset_for_top_to_bottom_field, -se_max, se_max);
        // As with the HRD schedules, the vector's size is the coded count, and reading resizes the
        // vector before the loop fills it.
        std::uint32_t cycle = static_cast<std::uint32_t>(s.offset_for_ref_frame.size());
        io.ue("num_ref_frames_in_pic_order_cnt_cycle", cycle, 0, 255);
        if constexpr (Io::reading) s.offset_for_ref_frame.resize(cycle);
        for (auto& offset : s.offset_for_ref_frame) io.se("offset_for_ref_frame", offset, -se_max, se_max);
    }
    io.ue("max_num_ref_frames", s.max_num_ref_frames, 0, 16);
    io.flag("gaps_in_frame_num_value_allowed_flag", s.gaps_in_frame_num_value_allowed_flag);
    io.ue("pic_width_in_mbs_minus1", s.pic_width_in_mbs_minus1, 0, 2047);
    io.ue("pic_height_in_map_units_minus1", s.pic_height_in_map_units_minus1, 0, 2047);
    io.flag("frame_mbs_only_flag", s.frame_mbs_only_flag);
    if (!s.frame_mbs_only_flag) io.flag("mb_adaptive_frame_field_flag", s.mb_adaptive_frame_field_flag);
    io.flag("direct_8x8_inference_flag", s.direct_8x8_inference_flag);
    io.flag("frame_cropping_flag", s.frame_cropping_flag);
    // The offsets are kept as coded, not in samples; width() and height() turn them into samples.
    if (s.frame_cropping_flag) {
        io.ue("frame_crop_left_offset", s.frame_crop_left_offset, 0, 65535);
        io.ue("frame_crop_right_offset", s.frame_crop_right_offset, 0, 65535);
        io.ue("frame_crop_top_offset", s.frame_crop_top_offset, 0, 65535);
        io.ue("frame_crop_bottom_offset", s.frame_crop_bottom_offset, 0, 65535);
    }
    io.flag("vui_parameters_present_flag", s.vui_parameters_present_flag);
    if (s.vui_parameters_present_flag) describe_vui(io, s.vui);
    io.trailing_bits();
}

// The SPS must be the one this PPS goes with, already filled in: its luma bit depth sets the
// lowest initial QP, and its chroma format sets how many scaling lists there are.
template <typename Io, typename Pps>
void describe_pps(Io& io, Pps& p, const sequence_parameter_set& sps) {
    io.ue("pic_parameter_set_id", p.pic_parameter_set_id, 0, 255);
    io.ue("seq_parameter_set_id", p.seq_parameter_set_id, 0, 31);
    io.flag("entropy_coding_mode_flag", p.entropy_coding_mode_flag);
    io.flag("bottom_field_pic_order_in_frame_present_flag", p.bottom_field_pic_order_in_frame_present_flag);
    unsigned slice_groups_minus1 = 0;  // slice groups are not followed
    // The range 0 to 0 allows just one slice group. The value goes to a local, so nothing of it is
    // kept in the struct.
    io.ue("num_slice_groups_minus1", slice_groups_minus1, 0, 0);
    io.ue("num_ref_idx_l0_default_active_minus1", p.num_ref_idx_l0_default_active_minus1, 0, 31);
    io.ue("num_ref_idx_l1_default_active_minus1", p.num_ref_idx_l1_default_active_minus1, 0, 31);
    io.flag("weighted_pred_flag", p.weighted_pred_flag);
    io.u("weighted_bipred_idc", 2, p.weighted_bipred_idc, 2);
    // Each extra bit of luma depth lowers the smallest QP by 6. With 10-bit luma the offset is 12,
    // so pic_init_qp_minus26 may go down to -38, an initial QP of -12.
    const auto bit_depth_offset = static_cast<std::int32_t>(6 * sps.bit_depth_luma_minus8);
    io.se("pic_init_qp_minus26", p.pic_init_qp_minus26, -26 - bit_depth_offset, 25);
    io.se("pic_init_qs_minus26", p.pic_init_qs_minus26, -26, 25);
    io.se("chroma_qp_index_offset", p.chroma_qp_index_offset, -12, 12);
    io.flag("deblocking_filter_control_present_flag", p.deblocking_filter_control_present_flag);
    io.flag("constrained_intra_pred_flag", p.constrained_intra_pred_flag);
    io.flag("redundant_pic_cnt_present_flag", p.redundant_pic_cnt_present_flag);
    // No earlier flag in the PPS announces this part, so its presence is kept in
    // high_profile_part; a PPS read with it is thus written with it again.
    if (io.more_data(p.high_profile_part)) {
        io.flag("transform_8x8_mode_flag", p.transform_8x8_mode_flag);
        io.flag("pic_scaling_matrix_present_flag", p.pic_scaling_matrix_present_flag);
        // Six lists without the 8x8 transform; with it, 8 in all, or 12 when chroma_format_idc is
        // 3. The transform flag must therefore be coded first.
        if (p.pic_scaling_matrix_present_flag)
            describe_scaling_lists(io, p.scaling_lists,
                                   6 + (sps.chroma_format_idc != 3 ? 2 : 6) * (p.transform_8x8_mode_flag ? 1 : 0));
        io.se("second_chroma_qp_index_offset", p.second_chroma_qp_index_offset, -12, 12);
    }
    io.trailing_bits();
}

// A unit's RBSP, read by `describe` into `into`.
template <typename Value, typename Describe>
void read_unit(const std::vector<std::uint8_t>& unit, Value& into, Describe describe) {
    // Skips the NAL header byte and removes the emulation prevention bytes, so the fields are read
    // from the bare RBSP. The unit must not be empty, or the size would wrap around.
    bit_reader bits{unescape(unit.data() + 1, unit.size() - 1)};
    syntax_reader io(bits);
    describe(io, into);
}

}  // namespace

// Decides whether a whole group of SPS fields is in the bitstream, so a wrong answer for a profile
// would misplace every field after it.
bool has_chroma_format(unsigned profile_idc) {
    switch (profile_idc) {
    case 100:
    case 110:
    case 122:
    case 244:
    case 44:
    case 83:
    case 86:
    case 118:
    case 128:
    case 138:
    case 139:
    case 134:
    case 135: return true;
    default: return false;
    }
}

// Macroblocks cover 16 samples and a crop offset 2: 86 macroblocks across with offsets adding up
// to 5 give 1376 - 10 = 1366.
int stream_parameters::width() const {
    const int crop = sps.frame_cropping_flag ? static_cast<int>(sps.frame_crop_left_offset + sps.frame_crop_right_offset) : 0;
    return 16 * sps.width_mbs() - 2 * crop;
}

// Counts as width() does: 1080 rows are coded as 68 macroblocks, 1088 rows, with a bottom offset
// of 4.
int stream_parameters::height() const {
    const int crop = sps.frame_cropping_flag ? static_cast<int>(sps.frame_crop_top_offset + sps.frame_crop_bottom_offset) : 0;
    return 16 * sps.height_mbs() - 2 * crop;
}

stream_parameters read_stream_parameters(const std::uint8_t* data, std::size_t size) {
    stream_parameters stream;
    // An avcC record starts with its version, 1, while an Annex B start code starts with 0. The
    // low two bits of byte 4 hold the length size less one, so 3 there means 4-byte lengths.
    // Otherwise the size stays 0, for start codes.
    if (size > 6 && data[0] == 1) stream.nal_length_size = (data[4] & 3) + 1;
    bool have_sps = false, have_pps = false;
    // The PPS is kept as bytes until the loop is over, because it may come before the SPS it needs
    // for reading.
    std::vector<std::uint8_t> pps_unit_bytes;
    for (const auto& unit : split_nal_units(data, size)) {
        if (unit.empty()) continue;
        // The low five bits of the header are the unit's type: 0x67 gives 7, an SPS, and 0x68
        // gives 8, a PPS.
        const int type = unit[0] & 0x1f;
        if (type == sps_unit && !have_sps) {
            read_unit(unit, stream.sps, [](syntax_reader& io, sequence_parameter_set& s) { describe_sps(io, s); });
            stream.sps_nal_header = unit[0];
            have_sps = true;
        } else if (type == pps_unit && !have_pps) {
            pps_unit_bytes = unit;
            have_pps = true;
        }
    }
    if (!have_sps || !have_pps) throw std::runtime_error("the encoder gave no H.264 SPS and PPS");
    // The PPS is read in the light of its SPS (its scaling lists, its QP range).
    read_unit(pps_unit_bytes, stream.pps,
              [&](syntax_reader& io, picture_parameter_set& p) { describe_pps(io, p, stream.sps); });
    stream.pps_nal_header = pps_unit_bytes[0];
    const sequence_parameter_set& sps = stream.sps;
    // height_mbs() takes map units for macroblock rows, which holds only for streams of frames.
    if (!sps.frame_mbs_only_flag) throw std::runtime_error("interlaced H.264 is not supported");
    if (sps.separate_colour_plane_flag) throw std::runtime_error("separate colour planes are not supported");
    if (sps.max_num_ref_frames < 1) throw std::runtime_error("the H.264 stream allows no reference frames");
    return stream;
}

// Writes the SPS first, as the PPS refers to it. The header bytes are passed apart from the RBSPs,
// and both units get the framing found when the stream was read, start codes or lengths.
std::vector<std::uint8_t> parameter_set_units(const stream_parameters& stream) {
    bit_writer sps_bits, pps_bits;
    syntax_writer sps_io(sps_bits), pps_io(pps_bits);
    describe_sps(sps_io, stream.sps);
    // Uses the same SPS as was just written, so a change to its bit depth or chroma format also
    // changes how the PPS is coded.
    describe_pps(pps_io, stream.pps, stream.sps);
    std::vector<std::uint8_t> out = framed_unit(stream.sps_nal_header, sps_bits.bytes, stream.nal_length_size);
    const std::vector<std::uint8_t> pps = framed_unit(stream.pps_nal_header, pps_bits.bytes, stream.nal_length_size);
    out.insert(out.end(), pps.begin(), pps.end());
    return out;
}

}  // namespace tarnquill::h264
