// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/skip_pictures.hpp"

#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

#include "slideshow/pictures/h264_bits.hpp"

namespace tarnquill {
namespace {

// The denominator of a dissolve's weights: 2^6, so that the two weights of
// bi-prediction sum to 128 (clause 8.4.2.3.2: the sum over 2^(denom + 1)).
constexpr int weight_denominator_log2 = 6;

// The header fields every skipped slice begins with.
void write_numbers(bit_writer& w, const h264_parameters& p, int slice_type, const picture_numbers& n) {
    w.ue(0);  // first_mb_in_slice
    w.ue(static_cast<unsigned>(slice_type));
    w.ue(static_cast<unsigned>(p.pps_id));
    w.u(p.log2_max_frame_num, static_cast<std::uint64_t>(n.frame_num) & ((1u << p.log2_max_frame_num) - 1));
    if (p.poc_type == 0) {
        w.u(p.log2_max_poc_lsb, static_cast<std::uint64_t>(n.order) & ((1u << p.log2_max_poc_lsb) - 1));
        if (p.bottom_field_pic_order_present) w.se(0);
    } else if (p.poc_type == 1 && !p.delta_pic_order_always_zero) {
        w.se(0);
        if (p.bottom_field_pic_order_present) w.se(0);
    }
    if (p.redundant_pic_cnt_present) w.ue(0);
}

// The fields every skipped slice ends its header with.
void write_header_end(bit_writer& w, const h264_parameters& p) {
    if (p.cabac) w.ue(0);                              // cabac_init_idc
    w.se(0);                                           // slice_qp_delta
    if (p.deblocking_filter_control_present) w.ue(1);  // no deblocking: nothing to filter
}

// A P slice with one reference, no changes to the reference list or marking.
void write_p_header(bit_writer& w, const h264_parameters& p, const picture_numbers& n) {
    const bool chroma = p.chroma_format_idc != 0;
    write_numbers(w, p, 5, n);  // P, and so are all slices of the picture
    // One reference index.
    if (p.num_ref_idx_l0_default != 1) {
        w.u(1, 1);
        w.ue(0);
    } else {
        w.u(1, 0);
    }
    w.u(1, 0);  // ref_pic_list_modification_flag_l0
    if (p.weighted_pred) {
        w.ue(0);              // luma_log2_weight_denom
        if (chroma) w.ue(0);  // chroma_log2_weight_denom
        w.u(1, 0);            // luma_weight_l0_flag
        if (chroma) w.u(1, 0);
    }
    w.u(1, 0);  // adaptive_ref_pic_marking_mode_flag: sliding window
    write_header_end(w, p);
}

// A B slice of one reference each way, weighted explicitly, not a
// reference picture itself.
void write_b_header(bit_writer& w, const h264_parameters& p, const picture_numbers& n, int weight) {
    const bool chroma = p.chroma_format_idc != 0;
    write_numbers(w, p, 6, n);  // B, and so are all slices of the picture
    w.u(1, 1);                  // direct_spatial_mv_pred_flag: skipped blocks take no motion
    w.u(1, 1);                  // num_ref_idx_active_override_flag
    w.ue(0);                    // one reference in list 0: the picture shown before
    w.ue(0);                    // and one in list 1: the picture shown after
    w.u(1, 0);                  // ref_pic_list_modification_flag_l0
    w.u(1, 0);                  // ref_pic_list_modification_flag_l1
    // pred_weight_table: the same weights for luma and chroma, no offsets.
    w.ue(weight_denominator_log2);
    if (chroma) w.ue(weight_denominator_log2);
    for (const int list_weight : {128 - weight, weight}) {
        w.u(1, 1);  // luma_weight_lX_flag
        w.se(list_weight);
        w.se(0);
        if (chroma) {
            w.u(1, 1);  // chroma_weight_lX_flag
            for (int c = 0; c < 2; ++c) {
                w.se(list_weight);
                w.se(0);
            }
        }
    }
    write_header_end(w, p);
}

// The slice data: every macroblock of the picture skipped, and the end of
// the slice. With CABAC, the mb_skip_flag context when the neighbours are
// skipped or absent, its (m, n) for cabac_init_idc 0 (Table 9-13): P
// slices' context 11 (23, 33), B slices' context 24 (18, 64).
//
// CABAC data starts on a byte boundary and depends only on the slice's
// type, QP and size, never on the header before it: it is coded once for
// each and kept (a video of dissolves writes hundreds of such pictures).
void write_skipped_macroblocks(bit_writer& w, const h264_parameters& p, bool b_slice) {
    const std::int64_t macroblocks = std::int64_t{p.width_mbs} * p.height_mbs;
    if (!p.cabac) {
        w.ue(static_cast<std::uint64_t>(macroblocks));  // mb_skip_run
        w.trailing_bits();
        return;
    }
    while (!w.aligned()) w.u(1, 1);  // cabac_alignment_one_bit
    using key = std::tuple<std::int64_t, int, bool>;
    static std::mutex mutex;
    static std::map<key, std::vector<std::uint8_t>> coded;
    const std::lock_guard<std::mutex> lock(mutex);
    auto [data, fresh] = coded.try_emplace(key{macroblocks, p.pic_init_qp, b_slice});
    if (fresh) {
        bit_writer slice;
        int state = 0, mps = 0;
        if (b_slice)
            cabac_context(18, 64, p.pic_init_qp, state, mps);
        else
            cabac_context(23, 33, p.pic_init_qp, state, mps);
        cabac_writer c{slice};
        for (std::int64_t mb = 0; mb < macroblocks; ++mb) {
            c.decision(state, mps, 1);
            c.terminate(mb + 1 == macroblocks ? 1 : 0);  // end_of_slice_flag
        }
        // The flush after the last terminate bin wrote rbsp_stop_one_bit.
        while (!slice.aligned()) slice.u(1, 0);
        data->second = std::move(slice.bytes);
    }
    w.bytes.insert(w.bytes.end(), data->second.begin(), data->second.end());
}

}  // namespace

std::vector<std::uint8_t> make_skip_picture(const h264_parameters& p, std::int64_t index) {
    return make_skip_picture(p, picture_numbers{index, 2 * index});
}

std::vector<std::uint8_t> make_skip_picture(const h264_parameters& p, const picture_numbers& numbers) {
    bit_writer w;
    write_p_header(w, p, numbers);
    write_skipped_macroblocks(w, p, false);
    return framed_unit((2 << 5) | 1, w.bytes, p.nal_length_size);
}

std::vector<std::uint8_t> make_dissolve_picture(const h264_parameters& p, const picture_numbers& numbers, int weight) {
    if (weight < 1 || weight > 127) throw std::logic_error("a dissolve's weight is from 1 to 127");
    bit_writer w;
    write_b_header(w, p, numbers, weight);
    write_skipped_macroblocks(w, p, true);
    return framed_unit(1, w.bytes, p.nal_length_size);  // nal_ref_idc 0: no picture refers to it
}

}  // namespace tarnquill
