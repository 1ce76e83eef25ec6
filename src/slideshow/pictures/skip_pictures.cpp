// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/skip_pictures.hpp"

#include <stdexcept>

namespace tarnquill {
namespace {

struct bit_writer {
    std::vector<std::uint8_t> bytes;
    int used = 8;  // bits used in the last byte

    void u(int n, std::uint64_t v) {
        for (int i = n - 1; i >= 0; --i) {
            if (used == 8) {
                bytes.push_back(0);
                used = 0;
            }
            bytes.back() |= static_cast<std::uint8_t>(((v >> i) & 1u) << (7 - used));
            ++used;
        }
    }
    void ue(std::uint64_t v) {
        const std::uint64_t code = v + 1;
        int bits = 0;
        while ((code >> bits) > 1) ++bits;
        u(bits, 0);
        u(bits + 1, code);
    }
    void se(std::int64_t v) { ue(v > 0 ? static_cast<std::uint64_t>(2 * v - 1) : static_cast<std::uint64_t>(-2 * v)); }
    void trailing_bits() {
        u(1, 1);
        while (used != 8) u(1, 0);
    }
};

void append_escaped(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& rbsp) {
    int zeros = 0;
    for (std::uint8_t b : rbsp) {
        if (zeros >= 2 && b <= 3) {
            out.push_back(3);
            zeros = 0;
        }
        out.push_back(b);
        zeros = b == 0 ? zeros + 1 : 0;
    }
}

// CABAC arithmetic encoder (clause 9.3.4.2), just what an all-skip slice needs.
struct cabac_writer {
    bit_writer& out;
    std::uint32_t low = 0, range = 510;
    int outstanding = 0;
    bool first = true;

    void put(int b) {
        if (first)
            first = false;
        else
            out.u(1, static_cast<unsigned>(b));
        for (; outstanding > 0; --outstanding) out.u(1, static_cast<unsigned>(1 - b));
    }
    void renormalise() {
        while (range < 256) {
            if (low < 256) {
                put(0);
            } else if (low >= 512) {
                low -= 512;
                put(1);
            } else {
                low -= 256;
                ++outstanding;
            }
            range <<= 1;
            low <<= 1;
        }
    }
    void decision(int& state, int& mps, int bin);
    void terminate(int bin) {
        range -= 2;
        if (bin) {
            low += range;
            range = 2;
            renormalise();
            put((low >> 9) & 1);
            out.u(2, ((low >> 7) & 3) | 1);
        } else {
            renormalise();
        }
    }
};

const std::uint8_t lps_range[64][4] = {
    {128, 176, 208, 240}, {128, 167, 197, 227}, {128, 158, 187, 216}, {123, 150, 178, 205}, {116, 142, 169, 195},
    {111, 135, 160, 185}, {105, 128, 152, 175}, {100, 122, 144, 166}, {95, 116, 137, 158},  {90, 110, 130, 150},
    {85, 104, 123, 142},  {81, 99, 117, 135},   {77, 94, 111, 128},   {73, 89, 105, 122},   {69, 85, 100, 116},
    {66, 80, 95, 110},    {62, 76, 90, 104},    {59, 72, 86, 99},     {56, 69, 81, 94},     {53, 65, 77, 89},
    {51, 62, 73, 85},     {48, 59, 69, 80},     {46, 56, 66, 76},     {43, 53, 63, 72},     {41, 50, 59, 69},
    {39, 48, 56, 65},     {37, 45, 54, 62},     {35, 43, 51, 59},     {33, 41, 48, 56},     {32, 39, 46, 53},
    {30, 37, 43, 50},     {29, 35, 41, 48},     {27, 33, 39, 45},     {26, 31, 37, 43},     {24, 30, 35, 41},
    {23, 28, 33, 39},     {22, 27, 32, 37},     {21, 26, 30, 35},     {20, 24, 29, 33},     {19, 23, 27, 31},
    {18, 22, 26, 30},     {17, 21, 25, 28},     {16, 20, 23, 27},     {15, 19, 22, 25},     {14, 18, 21, 24},
    {14, 17, 20, 23},     {13, 16, 19, 22},     {12, 15, 18, 21},     {12, 14, 17, 20},     {11, 14, 16, 19},
    {11, 13, 15, 18},     {10, 12, 15, 17},     {10, 12, 14, 16},     {9, 11, 13, 15},      {9, 11, 12, 14},
    {8, 10, 12, 14},      {8, 9, 11, 13},       {7, 9, 11, 12},       {7, 9, 10, 12},       {7, 8, 10, 11},
    {6, 8, 9, 11},        {6, 7, 9, 10},        {6, 7, 8, 9},         {2, 2, 2, 2}};
const std::uint8_t next_state_mps[64] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                         17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                         33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                         49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 62, 63};
const std::uint8_t next_state_lps[64] = {0,  0,  1,  2,  2,  4,  4,  5,  6,  7,  8,  9,  9,  11, 11, 12,
                                         13, 13, 15, 15, 16, 16, 18, 18, 19, 19, 21, 21, 22, 22, 23, 24,
                                         24, 25, 26, 26, 27, 27, 28, 29, 29, 30, 30, 30, 31, 32, 32, 33,
                                         33, 33, 34, 34, 35, 35, 35, 36, 36, 36, 37, 37, 37, 38, 38, 63};

void cabac_writer::decision(int& state, int& mps, int bin) {
    const std::uint32_t lps = lps_range[state][(range >> 6) & 3];
    range -= lps;
    if (bin != mps) {
        low += range;
        range = lps;
        if (state == 0) mps = 1 - mps;
        state = next_state_lps[state];
    } else {
        state = next_state_mps[state];
    }
    renormalise();
}

// The slice header of picture `index` after the IDR picture: a P slice
// with one reference, no changes to the reference list or marking.
void write_slice_header(bit_writer& w, const h264_parameters& p, std::int64_t index) {
    const bool chroma = p.chroma_format_idc != 0;
    w.ue(0);  // first_mb_in_slice
    w.ue(5);  // slice_type: P, and so are all slices of the picture
    w.ue(static_cast<unsigned>(p.pps_id));
    w.u(p.log2_max_frame_num, static_cast<std::uint64_t>(index) & ((1u << p.log2_max_frame_num) - 1));
    if (p.poc_type == 0) {
        w.u(p.log2_max_poc_lsb, static_cast<std::uint64_t>(2 * index) & ((1u << p.log2_max_poc_lsb) - 1));
        if (p.bottom_field_pic_order_present) w.se(0);
    } else if (p.poc_type == 1 && !p.delta_pic_order_always_zero) {
        w.se(0);
        if (p.bottom_field_pic_order_present) w.se(0);
    }
    if (p.redundant_pic_cnt_present) w.ue(0);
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
    w.u(1, 0);                                         // adaptive_ref_pic_marking_mode_flag: sliding window
    if (p.cabac) w.ue(0);                              // cabac_init_idc
    w.se(0);                                           // slice_qp_delta
    if (p.deblocking_filter_control_present) w.ue(1);  // no deblocking: nothing to filter
}

// The slice data: every macroblock of the picture skipped, and the end of
// the slice.
void write_skipped_macroblocks(bit_writer& w, const h264_parameters& p) {
    const std::int64_t macroblocks = std::int64_t{p.width_mbs} * p.height_mbs;
    if (!p.cabac) {
        w.ue(static_cast<std::uint64_t>(macroblocks));  // mb_skip_run
        w.trailing_bits();
        return;
    }
    while (w.used != 8) w.u(1, 1);  // cabac_alignment_one_bit
    // mb_skip_flag context 11 (neighbours are skipped or absent), init
    // for cabac_init_idc 0: m = 23, n = 33.
    const int qp = p.pic_init_qp;
    int pre = ((23 * qp) >> 4) + 33;
    pre = pre < 1 ? 1 : (pre > 126 ? 126 : pre);
    int state = pre <= 63 ? 63 - pre : pre - 64;
    int mps = pre <= 63 ? 0 : 1;
    cabac_writer c{w};
    for (std::int64_t mb = 0; mb < macroblocks; ++mb) {
        c.decision(state, mps, 1);
        c.terminate(mb + 1 == macroblocks ? 1 : 0);  // end_of_slice_flag
    }
    // The flush after the last terminate bin wrote rbsp_stop_one_bit.
    while (w.used != 8) w.u(1, 0);
}

// The slice as a NAL unit framed as the stream's packets are: behind a start
// code (Annex B) or behind its length.
std::vector<std::uint8_t> framed_unit(const std::vector<std::uint8_t>& slice, const h264_parameters& p) {
    std::vector<std::uint8_t> nal = {static_cast<std::uint8_t>((2 << 5) | 1)};
    append_escaped(nal, slice);
    if (p.nal_length_size == 0) {
        nal.insert(nal.begin(), {0, 0, 0, 1});
        return nal;
    }
    if (p.nal_length_size < 4 && (std::uint64_t{nal.size()} >> (8 * p.nal_length_size)) != 0)
        throw std::runtime_error("a skipped picture is too large for the stream's NAL length field");
    std::vector<std::uint8_t> framed;
    for (int i = p.nal_length_size - 1; i >= 0; --i)
        framed.push_back(static_cast<std::uint8_t>(std::uint64_t{nal.size()} >> (8 * i)));
    framed.insert(framed.end(), nal.begin(), nal.end());
    return framed;
}

}  // namespace

std::vector<std::uint8_t> make_skip_picture(const h264_parameters& p, std::int64_t index) {
    bit_writer w;
    write_slice_header(w, p, index);
    write_skipped_macroblocks(w, p);
    return framed_unit(w.bytes, p);
}

}  // namespace tarnquill
