// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/written_pictures.hpp"

#include <stdexcept>
#include <tuple>

#include "slideshow/h264/bits.hpp"
#include "slideshow/h264/macroblocks.hpp"
#include "slideshow/h264/slice_header.hpp"

namespace tarnquill::h264 {
namespace {

// The denominator of a mixed picture's weights: 2^6, so that the two
// weights of bi-prediction sum to 128 (clause 8.4.2.3.2: the sum over 2^(denom + 1)).
constexpr unsigned weight_denominator_log2 = 6;
static_assert(mix_weight_scale == 1 << (weight_denominator_log2 + 1));

std::uint32_t modulo_bits(std::int64_t value, int bits) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) & ((std::uint64_t{1} << bits) - 1));
}

// The numbers of a picture at `numbers`, as the stream's fields hold them.
void number(slice_header& h, const stream_parameters& stream, const picture_numbers& numbers) {
    h.frame_num = modulo_bits(numbers.frame_num, stream.sps.log2_max_frame_num());
    if (stream.sps.pic_order_cnt_type == 0)
        h.pic_order_cnt_lsb = modulo_bits(numbers.order, stream.sps.log2_max_pic_order_cnt_lsb());
    h.delta_pic_order_cnt_bottom = 0;
    h.delta_pic_order_cnt = {0, 0};
}

// The fields every skipped slice ends its header with.
void header_end(slice_header& h, const stream_parameters& stream) {
    h.cabac_init_idc = 0;
    h.slice_qp_delta = 0;
    if (stream.pps.deblocking_filter_control_present_flag) h.disable_deblocking_filter_idc = 1;  // nothing to filter
}

// A non-reference B slice's header with explicit weights: each reference of
// list 0 `scale - weight`, of list 1 `weight`, in 128ths (luma and chroma,
// no offsets); `references` active in each list.
slice_header b_header(const stream_parameters& stream, const picture_numbers& numbers, int weight,
                      const int (&references)[2]) {
    slice_header h;
    h.pic_parameter_set_id = stream.pps.pic_parameter_set_id;
    number(h, stream, numbers);
    h.nal_ref_idc = 0;
    h.slice_type = 5 + b_slice;
    h.direct_spatial_mv_pred_flag = true;  // no block is predicted directly
    h.num_ref_idx_active_override_flag = true;
    h.num_ref_idx_l0_active_minus1 = static_cast<unsigned>(references[0] - 1);
    h.num_ref_idx_l1_active_minus1 = static_cast<unsigned>(references[1] - 1);
    h.luma_log2_weight_denom = h.chroma_log2_weight_denom = weight_denominator_log2;
    for (auto [list, list_weight, count] : {std::tuple{&h.weights_l0, mix_weight_scale - weight, references[0]},
                                            std::tuple{&h.weights_l1, weight, references[1]}}) {
        for (int i = 0; i < count; ++i) {
            prediction_weight& w = list->emplace_back();
            w.luma_weight_flag = w.chroma_weight_flag = true;
            w.luma_weight = list_weight;
            w.chroma_weight = {list_weight, list_weight};
        }
    }
    header_end(h, stream);
    return h;
}

void check_mixing_stream(const stream_parameters& stream) {
    if (stream.pps.weighted_bipred_idc != 1 || stream.sps.max_num_ref_frames < 2)
        throw std::logic_error("mixed pictures need a stream with explicit weights and two reference frames");
}

}  // namespace

coded_macroblocks written_pictures::code(const motion_field& field) const {
    if (field.width != stream_.sps.width_mbs() || field.height != stream_.sps.height_mbs())
        throw std::logic_error("a motion field of another size than its stream's pictures");
    return code_moved_macroblocks(field, stream_.pps.entropy_coding_mode_flag, stream_.pps.pic_init_qp());
}

std::vector<std::uint8_t> written_pictures::predicted(const picture_numbers& numbers, const motion_field& field,
                                                      int weight) {
    return predicted(numbers, code(field), weight);
}

std::vector<std::uint8_t> written_pictures::predicted(const picture_numbers& numbers,
                                                      const coded_macroblocks& macroblocks, int weight) {
    if (weight < 1 || weight >= mix_weight_scale) throw std::logic_error("a mixed picture's weight is from 1 to 127");
    check_mixing_stream(stream_);
    const slice_header h = b_header(stream_, numbers, weight, macroblocks.references);
    bit_writer w;
    write_slice_header(h, w, stream_);
    w.append(macroblocks.data);
    return framed_unit(h.nal_header(), w.bytes, stream_.nal_length_size);
}

std::vector<std::uint8_t> written_pictures::skipped(const picture_numbers& numbers) {
    return all_skipped(false, numbers, 0);
}

std::vector<std::uint8_t> written_pictures::mixed(const picture_numbers& numbers, int weight) {
    if (weight < 1 || weight >= mix_weight_scale) throw std::logic_error("a mixed picture's weight is from 1 to 127");
    check_mixing_stream(stream_);
    return all_skipped(true, numbers, weight);
}

std::vector<std::uint8_t> written_pictures::all_skipped(bool b_slice, const picture_numbers& numbers, int weight) {
    const stream_parameters& s = stream_;
    slice_header h;
    if (!b_slice) {
        // A reference P slice with one reference, no changes to the
        // reference list or marking (the sliding window).
        h.pic_parameter_set_id = s.pps.pic_parameter_set_id;
        number(h, s, numbers);
        h.nal_ref_idc = 2;
        h.slice_type = 5 + p_slice;
        h.num_ref_idx_active_override_flag = s.pps.num_ref_idx_l0_default_active_minus1 != 0;
        h.num_ref_idx_l0_active_minus1 = 0;
        h.weights_l0.resize(1);  // when the PPS asks for weights: none
        header_end(h, s);
    } else {
        // One reference each way; skipped blocks take no motion.
        h = b_header(s, numbers, weight, {1, 1});
    }
    bit_writer w;
    write_slice_header(h, w, s);

    // The slice data: every macroblock skipped, and the end of the slice.
    const std::int64_t macroblocks = s.macroblocks();
    if (!s.pps.entropy_coding_mode_flag) {
        w.ue(static_cast<std::uint64_t>(macroblocks));  // mb_skip_run
        w.trailing_bits();
    } else {
        // CABAC data starts on a byte of its own and depends only on the
        // slice's type, QP and size, never on the header before it. The
        // mb_skip_flag context when the neighbours are skipped or absent,
        // its (m, n) for cabac_init_idc 0 (Table 9-13): P slices' context
        // 11 (23, 33), B slices' context 24 (18, 64).
        std::vector<std::uint8_t>& data = skipped_data_[b_slice ? 1 : 0];
        if (data.empty()) {
            bit_writer slice;
            int state = 0, mps = 0;
            if (b_slice)
                cabac_context(18, 64, s.pps.pic_init_qp(), state, mps);
            else
                cabac_context(23, 33, s.pps.pic_init_qp(), state, mps);
            cabac_writer c{slice};
            for (std::int64_t mb = 0; mb < macroblocks; ++mb) {
                c.decision(state, mps, 1);
                c.terminate(mb + 1 == macroblocks ? 1 : 0);  // end_of_slice_flag
            }
            // The flush after the last terminate bin wrote rbsp_stop_one_bit.
            while (!slice.aligned()) slice.u(1, 0);
            data = std::move(slice.bytes);
        }
        w.bytes.insert(w.bytes.end(), data.begin(), data.end());
    }
    return framed_unit(h.nal_header(), w.bytes, s.nal_length_size);
}

std::vector<std::uint8_t> written_pictures::renumbered(const std::vector<std::uint8_t>& picture,
                                                       const stream_parameters& coded, const picture_numbers& numbers,
                                                       bool idr) {
    std::vector<std::uint8_t> out;
    for (const auto& unit : split_nal_units(picture.data(), picture.size())) {
        if (unit.empty()) continue;
        const int type = unit[0] & 0x1f;
        bit_reader r{unescape(unit.data() + 1, unit.size() - 1)};
        if (type != idr_slice_unit && type != non_idr_slice_unit) {
            const std::vector<std::uint8_t> as_is = framed_unit(unit[0], r.rbsp, stream_.nal_length_size);
            out.insert(out.end(), as_is.begin(), as_is.end());
            continue;
        }
        slice_header h = read_slice_header(unit[0], r, coded);
        if (h.kind() != i_slice && !(h.kind() == p_slice && !idr))
            throw std::runtime_error("an encoder's picture has a slice that is neither an I slice nor a P slice");
        if (h.nal_ref_idc == 0) throw std::runtime_error("an encoder's picture is no reference picture");
        if (!h.idr() && h.adaptive_ref_pic_marking_mode_flag)
            throw std::runtime_error("an encoder's picture marks reference pictures itself");
        h.nal_unit_type = idr ? idr_slice_unit : non_idr_slice_unit;
        h.idr_pic_id = 0;
        number(h, stream_, numbers);
        // Nothing marked but by the sliding window.
        h.no_output_of_prior_pics_flag = h.long_term_reference_flag = false;
        h.adaptive_ref_pic_marking_mode_flag = false;
        h.markings.clear();
        bit_writer w;
        write_slice_header(h, w, stream_);
        w.copy_rest(r);
        const std::vector<std::uint8_t> framed = framed_unit(h.nal_header(), w.bytes, stream_.nal_length_size);
        out.insert(out.end(), framed.begin(), framed.end());
    }
    return out;
}

}  // namespace tarnquill::h264
