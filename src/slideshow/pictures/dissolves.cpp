// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/dissolves.hpp"

#include <algorithm>
#include <stdexcept>

#include "slideshow/pictures/h264_bits.hpp"

namespace tarnquill {
namespace {

// Rewrites H.264 parameter sets and slice headers field by field: a unit is unescaped into a
// bit_reader, its fields are copied or replaced into a bit_writer, and the result is escaped and
// framed again. Fields have no markers between them, so even a value that is dropped must be read,
// in syntax order, or all later ones are misread. The parameter sets say how wide some slice
// fields are, which is why renumbered_key_picture reads with the widths of `coded` but writes with
// those of `stream`.
constexpr std::uint8_t sps_unit = 7, pps_unit = 8, idr_slice_unit = 5, slice_unit = 1;

void copy_ue(bit_reader& r, bit_writer& w) { w.ue(r.ue()); }
void copy_se(bit_reader& r, bit_writer& w) { w.se(r.se()); }
void copy_u(bit_reader& r, bit_writer& w, int bits) { w.u(bits, r.u(bits)); }

// The list has no length of its own: codes stop once `next` becomes 0, so the values are worked
// out just to know how many to copy. A first delta of -8 gives (8 - 8 + 256) % 256 = 0, and that
// one code is the whole list.
void copy_scaling_list(bit_reader& r, bit_writer& w, int size) {
    int last = 8, next = 8;
    for (int j = 0; j < size; ++j) {
        if (next != 0) {
            const int delta = r.se();
            w.se(delta);
            next = (last + delta + 256) % 256;
        }
        last = next == 0 ? last : next;
    }
}

void copy_hrd(bit_reader& r, bit_writer& w) {
    const unsigned count = r.ue() + 1;
    w.ue(count - 1);
    copy_u(r, w, 8);  // bit_rate_scale, cpb_size_scale
    for (unsigned i = 0; i < count; ++i) {
        copy_ue(r, w);
        copy_ue(r, w);
        copy_u(r, w, 1);
    }
    copy_u(r, w, 20);  // the four delay and offset lengths
}

// The VUI as it was, with room for one reordered picture and the two
// reference frames; added when the stream had none.
void copy_vui(bit_reader* r, bit_writer& w, unsigned reference_frames) {
    // Copies a flag, or writes 0 when there is no VUI to read, so an added VUI declares its
    // optional parts absent. A true result therefore implies that r is not null.
    const auto flag = [&] {
        const unsigned f = r ? r->u(1) : 0;
        w.u(1, f);
        return f != 0;
    };
    if (flag() && r) {  // aspect_ratio_info
        const unsigned idc = r->u(8);
        w.u(8, idc);
        // 255 means the ratio is spelled out, as 16 bits of width and 16 of height.
        if (idc == 255) copy_u(*r, w, 32);
    }
    if (flag() && r) copy_u(*r, w, 1);  // overscan
    if (flag() && r) {                  // video_signal_type
        copy_u(*r, w, 4);
        if (flag()) copy_u(*r, w, 24);  // colour_description
    }
    if (flag() && r) {  // chroma_loc_info
        copy_ue(*r, w);
        copy_ue(*r, w);
    }
    if (flag() && r) {  // timing: num_units_in_tick, time_scale, fixed_frame_rate_flag
        copy_u(*r, w, 32);
        copy_u(*r, w, 32);
        copy_u(*r, w, 1);
    }
    const bool nal_hrd = flag();
    if (nal_hrd && r) copy_hrd(*r, w);
    const bool vcl_hrd = flag();
    if (vcl_hrd && r) copy_hrd(*r, w);
    if ((nal_hrd || vcl_hrd) && r) copy_u(*r, w, 1);  // low_delay_hrd
    flag();                                           // pic_struct_present
    const bool restricted = r ? r->u(1) != 0 : false;
    // Set whatever the old flag was, because the reordering and buffering limits can be stated
    // only in this part of the VUI.
    w.u(1, 1);
    unsigned buffering = reference_frames;
    if (restricted) {
        copy_u(*r, w, 1);  // motion_vectors_over_pic_boundaries
        for (int i = 0; i < 4; ++i) copy_ue(*r, w);
        r->ue();  // max_num_reorder_frames
        // The buffer must hold at least the reference frames, and a larger old value is kept: 1
        // becomes 2 when reference_frames is 2, while 4 stays 4.
        buffering = std::max(buffering, r->ue());
    } else {
        // What a decoder assumes when they are absent (E.2.1).
        w.u(1, 1);
        w.ue(2);
        w.ue(1);
        w.ue(16);
        w.ue(16);
    }
    w.ue(1);  // max_num_reorder_frames
    w.ue(buffering);
}

std::vector<std::uint8_t> rewrite_sps(bit_reader r) {
    bit_writer w;
    const unsigned profile = r.u(8);
    w.u(8, profile);
    copy_u(r, w, 16);  // constraint flags, level_idc
    copy_ue(r, w);     // seq_parameter_set_id
    if (has_chroma_format(profile)) {
        const unsigned chroma_format = r.ue();
        w.ue(chroma_format);
        // separate_colour_plane_flag is present only for 4:4:4 (chroma format 3), which also has
        // twelve scaling lists below instead of eight.
        if (chroma_format == 3) copy_u(r, w, 1);
        copy_ue(r, w);
        copy_ue(r, w);
        copy_u(r, w, 1);
        const unsigned matrices = r.u(1);
        w.u(1, matrices);
        if (matrices) {
            for (int i = 0; i < (chroma_format == 3 ? 12 : 8); ++i) {
                const unsigned present = r.u(1);
                w.u(1, present);
                if (present) copy_scaling_list(r, w, i < 6 ? 16 : 64);
            }
        }
    }
    copy_ue(r, w);  // log2_max_frame_num_minus4
    const unsigned poc_type = r.ue();
    // The old order count fields are read past, not copied: type 0 has one, type 1 a flag, two
    // offsets and a counted list, type 2 none.
    if (poc_type == 0) {
        r.ue();
    } else if (poc_type == 1) {
        r.u(1);
        r.se();
        r.se();
        const unsigned cycle = r.ue();
        for (unsigned i = 0; i < cycle; ++i) r.se();
    }
    w.ue(0);
    // The field holds the width less 4, so 8 bits are written as 4.
    w.ue(dissolve_poc_lsb_bits - 4);
    const unsigned reference_frames = std::max(2u, r.ue());
    w.ue(reference_frames);
    copy_u(r, w, 1);  // gaps_in_frame_num_value_allowed_flag
    copy_ue(r, w);    // width
    copy_ue(r, w);    // height
    const unsigned frames_only = r.u(1);
    w.u(1, frames_only);
    if (!frames_only) copy_u(r, w, 1);
    copy_u(r, w, 1);  // direct_8x8_inference_flag
    const unsigned cropped = r.u(1);
    w.u(1, cropped);
    if (cropped)
        for (int i = 0; i < 4; ++i) copy_ue(r, w);
    const bool vui = r.u(1) != 0;
    w.u(1, 1);
    copy_vui(vui ? &r : nullptr, w, reference_frames);
    w.trailing_bits();
    return w.bytes;
}

std::vector<std::uint8_t> rewrite_pps(bit_reader r) {
    bit_writer w;
    copy_ue(r, w);    // pic_parameter_set_id
    copy_ue(r, w);    // seq_parameter_set_id
    copy_u(r, w, 2);  // entropy_coding_mode_flag, bottom_field_pic_order_in_frame_present_flag
    copy_ue(r, w);    // num_slice_groups_minus1 (0: parse_h264_headers refuses others)
    copy_ue(r, w);    // num_ref_idx_l0_default_active_minus1
    copy_ue(r, w);    // num_ref_idx_l1_default_active_minus1
    copy_u(r, w, 1);  // weighted_pred_flag
    // The new value is as wide as the old one, so the bits after it keep their places. copy_rest
    // brings the old trailing bits along, so trailing_bits() must not be called as well.
    r.u(2);
    w.u(2, 1);       // weighted_bipred_idc: explicit
    w.copy_rest(r);  // the rest, its trailing bits included
    return w.bytes;
}

}  // namespace

// Parses the headers first, for the framing to write back and to refuse streams the rewriting
// can't follow. Units other than SPS and PPS are left out, and each kept unit retains its header
// byte.
std::vector<std::uint8_t> dissolve_headers(const std::vector<std::uint8_t>& headers) {
    const h264_parameters coded = parse_h264_headers(headers.data(), headers.size());
    std::vector<std::uint8_t> out;
    for (const auto& unit : split_nal_units(headers.data(), headers.size())) {
        if (unit.empty()) continue;
        const int type = unit[0] & 0x1f;
        if (type != sps_unit && type != pps_unit) continue;
        bit_reader r{unescape(unit.data() + 1, unit.size() - 1)};
        const std::vector<std::uint8_t> rbsp = type == sps_unit ? rewrite_sps(std::move(r)) : rewrite_pps(std::move(r));
        const std::vector<std::uint8_t> framed = framed_unit(unit[0], rbsp, coded.nal_length_size);
        out.insert(out.end(), framed.begin(), framed.end());
    }
    return out;
}

// Each slice of the picture gets the same numbers, so a picture of two slices stays one picture.
// Throws on slices whose headers hold more than this code can carry over.
std::vector<std::uint8_t> renumbered_key_picture(const std::vector<std::uint8_t>& picture, const h264_parameters& coded,
                                                 const h264_parameters& stream, const picture_numbers& numbers,
                                                 bool idr) {
    std::vector<std::uint8_t> out;
    for (const auto& unit : split_nal_units(picture.data(), picture.size())) {
        if (unit.empty()) continue;
        const int type = unit[0] & 0x1f;
        if (type != idr_slice_unit && type != slice_unit) {
            const std::vector<std::uint8_t> as_is =
                framed_unit(unit[0], unescape(unit.data() + 1, unit.size() - 1), stream.nal_length_size);
            out.insert(out.end(), as_is.begin(), as_is.end());
            continue;
        }
        bit_reader r{unescape(unit.data() + 1, unit.size() - 1)};
        bit_writer w;
        copy_ue(r, w);  // first_mb_in_slice
        const unsigned slice_type = r.ue();
        if (slice_type % 5 != 2) throw std::runtime_error("a key picture has a slice that is not an I slice");
        w.ue(slice_type);
        copy_ue(r, w);  // pic_parameter_set_id
        r.u(coded.log2_max_frame_num);
        // Keeps the low bits, as the field wraps around: with 4 bits, frame_num 18 is written as
        // 2.
        w.u(stream.log2_max_frame_num,
            static_cast<std::uint64_t>(numbers.frame_num) & ((1u << stream.log2_max_frame_num) - 1));
        const bool was_idr = type == idr_slice_unit;
        // idr_pic_id exists only in IDR slices, so reading it depends on what the unit was and
        // writing it on what the unit becomes.
        if (was_idr) r.ue();  // idr_pic_id
        if (idr) w.ue(0);
        // What is read depends on the old order count type, and type 2 has nothing here. What is
        // written below is always the type 0 form that dissolve_headers sets.
        if (coded.poc_type == 0) {
            r.u(coded.log2_max_poc_lsb);
            if (coded.bottom_field_pic_order_present) r.se();
        } else if (coded.poc_type == 1 && !coded.delta_pic_order_always_zero) {
            r.se();
            if (coded.bottom_field_pic_order_present) r.se();
        }
        w.u(stream.log2_max_poc_lsb, static_cast<std::uint64_t>(numbers.order) & ((1u << stream.log2_max_poc_lsb) - 1));
        if (stream.bottom_field_pic_order_present) w.se(0);
        if (coded.redundant_pic_cnt_present) copy_ue(r, w);
        // dec_ref_pic_marking: nothing marked but by the sliding window.
        if (was_idr) {
            r.u(2);
        } else if (r.u(1)) {
            // Such marking commands name pictures by their old numbers, which no longer hold after
            // renumbering.
            throw std::runtime_error("a key picture marks reference pictures itself");
        }
        if (idr)
            w.u(2, 0);  // no_output_of_prior_pics_flag, long_term_reference_flag
        else
            w.u(1, 0);  // adaptive_ref_pic_marking_mode_flag
        copy_se(r, w);  // slice_qp_delta
        if (coded.deblocking_filter_control_present) {
            const unsigned off = r.ue();
            w.ue(off);
            // The two filter offsets are absent when the filter is switched off (1).
            if (off != 1) {
                copy_se(r, w);
                copy_se(r, w);
            }
        }
        if (coded.cabac) {
            // The slice data starts at a byte of its own, after
            // cabac_alignment_one_bit; so it does again.
            while (r.bit % 8 != 0) r.u(1);
            while (!w.aligned()) w.u(1, 1);
        }
        // After CABAC alignment both sides stand at a byte boundary; CAVLC data has no alignment
        // and may land at another bit offset than before.
        w.copy_rest(r);
        // nal_ref_idc 3 makes the picture a reference, which is also what requires the marking
        // fields written above. The byte is 0x65 for an IDR slice and 0x61 otherwise.
        const auto header = static_cast<std::uint8_t>((3 << 5) | (idr ? idr_slice_unit : slice_unit));
        const std::vector<std::uint8_t> framed = framed_unit(header, w.bytes, stream.nal_length_size);
        out.insert(out.end(), framed.begin(), framed.end());
    }
    return out;
}

}  // namespace tarnquill
