// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/h264_headers.hpp"

#include <stdexcept>
#include <string>

#include "slideshow/pictures/h264_bits.hpp"

namespace tarnquill {
namespace {

// Fills one h264_parameters from codec extradata. parse_h264_headers splits the data into NAL
// units and gives the first SPS and the first PPS, unescaped, to parse_sps and parse_pps, each
// with a bit_reader of its own. Fields have no fixed position: each starts where the one before it
// ended, so values nobody keeps are still read, in the order of the syntax. Limits a single field
// breaks are thrown on where it is read; whether both sets were there, and whether the stream can
// be followed at all, is checked once the units are through.
void skip_scaling_list(bit_reader& r, int size) {
    int last = 8, next = 8;
    for (int j = 0; j < size; ++j) {
        // A next of 0 means the list holds no more deltas and the rest repeats last; reading on
        // would eat the bits of the following field. A first delta of -8 gives (8 - 8 + 256) % 256
        // = 0, so that list is one code long.
        if (next != 0) next = (last + r.se() + 256) % 256;
        last = next == 0 ? last : next;
    }
}

void parse_sps(bit_reader r, h264_parameters& p) {
    const unsigned profile = r.u(8);
    r.u(8);  // constraint flags
    p.level_idc = static_cast<int>(r.u(8));
    p.sps_id = static_cast<int>(r.ue());
    if (has_chroma_format(profile)) {
        p.chroma_format_idc = static_cast<int>(r.ue());
        // The flag is in the stream only for 4:4:4 (3); the short circuit leaves the bit unread
        // for the other formats.
        if (p.chroma_format_idc == 3 && r.u(1)) throw std::runtime_error("separate colour planes are not supported");
        r.ue();
        r.ue();
        r.u(1);
        if (r.u(1)) {
            // 4:4:4 has six 8x8 lists instead of two, hence 12 and not 8. The first six lists are
            // 4x4 (16 entries), the rest 8x8 (64).
            for (int i = 0; i < (p.chroma_format_idc == 3 ? 12 : 8); ++i)
                if (r.u(1)) skip_scaling_list(r, i < 6 ? 16 : 64);
        }
    }
    // Both lie in [4, 16] (7.4.2.1.1); anything else is no stream to follow,
    // and would shift past the width of the numbers they size.
    const unsigned frame_num_bits = r.ue() + 4;
    if (frame_num_bits > 16) throw std::runtime_error("H.264 SPS has a frame number of more than 16 bits");
    p.log2_max_frame_num = static_cast<int>(frame_num_bits);
    p.poc_type = static_cast<int>(r.ue());
    if (p.poc_type > 2) throw std::runtime_error("H.264 SPS has an unknown picture order count type");
    if (p.poc_type == 0) {
        const unsigned poc_bits = r.ue() + 4;
        if (poc_bits > 16) throw std::runtime_error("H.264 SPS has a picture order count of more than 16 bits");
        p.log2_max_poc_lsb = static_cast<int>(poc_bits);
    } else if (p.poc_type == 1) {
        p.delta_pic_order_always_zero = r.u(1) != 0;
        r.se();
        r.se();
        const unsigned cycle = r.ue();
        // One offset for each frame of the cycle, read only to get past them.
        for (unsigned i = 0; i < cycle; ++i) r.se();
    }
    p.max_num_ref_frames = static_cast<int>(r.ue());
    r.u(1);  // gaps_in_frame_num_value_allowed_flag
    p.width_mbs = static_cast<int>(r.ue()) + 1;
    const int map_units = static_cast<int>(r.ue()) + 1;
    p.frame_mbs_only = r.u(1) != 0;
    // Map units are two macroblock rows high when fields are allowed. Cropping is not read, so
    // 1080 lines count as 68 rows, which is 1088 lines.
    p.height_mbs = p.frame_mbs_only ? map_units : 2 * map_units;
}

void parse_pps(bit_reader r, h264_parameters& p) {
    p.pps_id = static_cast<int>(r.ue());
    r.ue();  // sps id
    p.cabac = r.u(1) != 0;
    p.bottom_field_pic_order_present = r.u(1) != 0;
    // The stream holds the number of groups less one. More than one group brings a map whose
    // syntax isn't read here, and every field after it would be misplaced.
    if (r.ue() != 0) throw std::runtime_error("slice groups are not supported");
    p.num_ref_idx_l0_default = static_cast<int>(r.ue()) + 1;
    r.ue();
    p.weighted_pred = r.u(1) != 0;
    r.u(2);
    // Coded as the difference from 26: -3 means a quantiser of 23.
    p.pic_init_qp = 26 + r.se();
    r.se();
    r.se();
    p.deblocking_filter_control_present = r.u(1) != 0;
    r.u(1);
    p.redundant_pic_cnt_present = r.u(1) != 0;
}

}  // namespace

// The SPS of other profiles, such as Baseline (66) and Main (77), goes straight from its id to the
// frame number's length. A wrong answer here shifts every later field.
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

h264_parameters parse_h264_headers(const std::uint8_t* data, std::size_t size) {
    h264_parameters params;
    // An avcC record starts with its version, 1, and Annex B data with a zero of its start code.
    // The low two bits of the fifth byte are the length size less one: 0xff gives 4.
    if (size > 6 && data[0] == 1) params.nal_length_size = (data[4] & 3) + 1;
    bool have_sps = false, have_pps = false;
    for (const auto& unit : split_nal_units(data, size)) {
        if (unit.empty()) continue;
        // The low five bits are the unit's type: 0x67 is 7 (SPS), 0x68 is 8 (PPS).
        const int type = unit[0] & 0x1f;
        if (type == 7 && !have_sps) {
            parse_sps(bit_reader{unescape(unit.data() + 1, unit.size() - 1)}, params);
            have_sps = true;
        } else if (type == 8 && !have_pps) {
            parse_pps(bit_reader{unescape(unit.data() + 1, unit.size() - 1)}, params);
            have_pps = true;
        }
    }
    if (!have_sps || !have_pps) throw std::runtime_error("the encoder gave no H.264 SPS and PPS");
    if (!params.frame_mbs_only) throw std::runtime_error("interlaced H.264 is not supported");
    if (params.max_num_ref_frames < 1) throw std::runtime_error("the H.264 stream allows no reference frames");
    return params;
}

}  // namespace tarnquill
