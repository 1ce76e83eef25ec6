// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/macroblocks.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace tarnquill::h264 {
namespace {

// The CABAC contexts the macroblocks use, with their (m, n) for
// cabac_init_idc 0 (Tables 9-13, 9-14, 9-15, 9-16 and 9-18).
constexpr int skip_flag = 24, mb_type = 27, mvd_x = 40, mvd_y = 47, ref_index = 54, cbp_luma = 73, cbp_chroma = 77;
constexpr int first_context = 24, context_count = 85 - 24;
constexpr signed char context_init[context_count][2] = {
    {18, 64},  {9, 43},   {29, 0},    {26, 67},  {16, 90},   {9, 104},  {-46, 127}, {-20, 104}, {1, 67},
    {-13, 78}, {-11, 65}, {1, 62},    {-6, 86},  {-17, 95},  {-6, 61},  {9, 45},    {-3, 69},   {-6, 81},
    {-11, 96}, {6, 55},   {7, 67},    {-5, 86},  {2, 88},    {0, 58},   {-3, 76},   {-10, 94},  {5, 54},
    {4, 69},   {-3, 81},  {0, 88},    {-7, 67},  {-5, 74},   {-4, 74},  {-5, 80},   {-7, 72},   {1, 58},
    {0, 41},   {0, 63},   {0, 63},    {0, 63},   {-9, 83},   {4, 86},   {0, 97},    {-7, 72},   {13, 41},
    {3, 62},   {0, 45},   {-4, 78},   {-3, 96},  {-27, 126}, {-28, 98}, {-25, 101}, {-23, 67},  {-28, 82},
    {-20, 94}, {-16, 83}, {-22, 110}, {-21, 91}, {-18, 102}, {-13, 93}, {-29, 127},
};

// The CABAC engine with the macroblocks' contexts.
class coder {
public:
    coder(bit_writer& out, int slice_qp) : cabac_{out} {
        for (int i = 0; i < context_count; ++i)
            cabac_context(context_init[i][0], context_init[i][1], slice_qp, state_[i], mps_[i]);
    }
    void decision(int context, int bin) {
        cabac_.decision(state_[context - first_context], mps_[context - first_context], bin);
    }
    void bypass(int bin) { cabac_.bypass(bin); }
    void terminate(int bin) { cabac_.terminate(bin); }

private:
    cabac_writer cabac_;
    int state_[context_count] = {}, mps_[context_count] = {};
};

int median(int a, int b, int c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

// The vector predicted for macroblock i in `list` (clause 8.4.1.3) from its
// left (A), upper (B) and upper right (C, or upper left where there is none)
// neighbours: the one with its reference where only one has it, else their
// median; along the first row, its left neighbour's.
motion_vector prediction(const motion_field& field, int i, int list) {
    const int width = field.width, x = i % width;
    const bool left = x > 0, above = i >= width;
    const macroblock_motion* mb = field.macroblocks.data();
    const macroblock_motion* a = left ? &mb[i - 1] : nullptr;
    const macroblock_motion* b = above ? &mb[i - width] : nullptr;
    const macroblock_motion* c = above ? (x + 1 < width ? &mb[i - width + 1] : (left ? &mb[i - width - 1] : nullptr))
                                       : nullptr;
    if (!b && !c && a) b = c = a;
    // A neighbour outside the picture, or without this list: reference -1, vector 0.
    const auto reference = [&](const macroblock_motion* n) { return n ? n->reference[list] : -1; };
    const auto vector = [&](const macroblock_motion* n) {
        return n && n->reference[list] >= 0 ? n->vector[list] : motion_vector{};
    };
    const int wanted = mb[i].reference[list];
    const bool in_a = reference(a) == wanted, in_b = reference(b) == wanted, in_c = reference(c) == wanted;
    if (in_a + in_b + in_c == 1) return vector(in_a ? a : in_b ? b : c);
    const motion_vector va = vector(a), vb = vector(b), vc = vector(c);
    return {median(va.x, vb.x, vc.x), median(va.y, vb.y, vc.y)};
}

class macroblock_writer {
public:
    // Every macroblock's vector difference, worked out first: a prediction
    // takes only the vectors and references of the field.
    explicit macroblock_writer(const motion_field& field) : field_(field), differences_(field.macroblocks.size()) {
        const int count = static_cast<int>(field.macroblocks.size());
        for (int i = 0; i < count; ++i)
            for (int list = 0; list < 2; ++list) {
                const macroblock_motion& m = field.macroblocks[static_cast<std::size_t>(i)];
                if (m.reference[list] < 0) continue;
                const motion_vector p = prediction(field, i, list);
                differences_[static_cast<std::size_t>(i)][list] = {m.vector[list].x - p.x, m.vector[list].y - p.y};
            }
    }

    void write_cabac(bit_writer& out, int slice_qp) {
        coder c(out, slice_qp);
        const int count = static_cast<int>(field_.macroblocks.size());
        const int width = field_.width;
        for (int i = 0; i < count; ++i) {
            const bool left = i % width > 0, above = i >= width;
            const int neighbours = (left ? 1 : 0) + (above ? 1 : 0);  // none skipped, none direct
            c.decision(skip_flag + neighbours, 0);
            const macroblock_motion& m = field_.macroblocks[static_cast<std::size_t>(i)];
            const bool l0 = m.reference[0] >= 0, l1 = m.reference[1] >= 0;
            c.decision(mb_type + neighbours, 1);
            if (l0 && l1) {  // B_Bi_16x16: 1 1 0 0 0 0
                c.decision(mb_type + 3, 1);
                c.decision(mb_type + 4, 0);
                for (int b = 0; b < 3; ++b) c.decision(mb_type + 5, 0);
            } else {  // B_L0_16x16: 1 0 0, B_L1_16x16: 1 0 1
                c.decision(mb_type + 3, 0);
                c.decision(mb_type + 5, l1 ? 1 : 0);
            }
            const macroblock_motion* a = left ? &field_.macroblocks[static_cast<std::size_t>(i - 1)] : nullptr;
            const macroblock_motion* b = above ? &field_.macroblocks[static_cast<std::size_t>(i - width)] : nullptr;
            for (int list = 0; list < 2; ++list) {
                if (m.reference[list] < 0 || field_.references[list] < 2) continue;
                int context = ref_index + (a && a->reference[list] > 0 ? 1 : 0) + (b && b->reference[list] > 0 ? 2 : 0);
                for (int r = m.reference[list]; r > 0; --r) {
                    c.decision(context, 1);
                    context = ref_index + (context - ref_index) / 4 + 4;
                }
                c.decision(context, 0);
            }
            for (int list = 0; list < 2; ++list) {
                if (m.reference[list] < 0) continue;
                const motion_vector& d = differences_[static_cast<std::size_t>(i)][list];
                // A neighbour without this list has a difference of 0.
                const motion_vector none;
                const motion_vector& da = a ? differences_[static_cast<std::size_t>(i - 1)][list] : none;
                const motion_vector& db = b ? differences_[static_cast<std::size_t>(i - width)][list] : none;
                write_mvd(c, mvd_x, std::abs(da.x) + std::abs(db.x), d.x);
                write_mvd(c, mvd_y, std::abs(da.y) + std::abs(db.y), d.y);
            }
            // coded_block_pattern 0: each 8x8 luma block's context counts
            // the neighbouring blocks with no coefficients (all of ours; none
            // outside the picture), then chroma's (neighbours with none).
            c.decision(cbp_luma + (left ? 1 : 0) + (above ? 2 : 0), 0);
            c.decision(cbp_luma + 1 + (above ? 2 : 0), 0);
            c.decision(cbp_luma + (left ? 1 : 0) + 2, 0);
            c.decision(cbp_luma + 3, 0);
            c.decision(cbp_chroma, 0);
            c.terminate(i + 1 == count ? 1 : 0);  // end_of_slice_flag
        }
        // The flush after the last terminate bin wrote rbsp_stop_one_bit.
        while (!out.aligned()) out.u(1, 0);
    }

    void write_cavlc(bit_writer& out) {
        const int count = static_cast<int>(field_.macroblocks.size());
        for (int i = 0; i < count; ++i) {
            const macroblock_motion& m = field_.macroblocks[static_cast<std::size_t>(i)];
            const bool l0 = m.reference[0] >= 0, l1 = m.reference[1] >= 0;
            out.ue(0);                            // mb_skip_run
            out.ue(l0 && l1 ? 3 : (l1 ? 2 : 1));  // mb_type
            for (int list = 0; list < 2; ++list)
                if (m.reference[list] >= 0 && field_.references[list] == 2)
                    out.u(1, m.reference[list] == 0 ? 1 : 0);  // te(v) of range 1
            for (int list = 0; list < 2; ++list) {
                if (m.reference[list] < 0) continue;
                const motion_vector& d = differences_[static_cast<std::size_t>(i)][list];
                out.se(d.x);
                out.se(d.y);
            }
            out.ue(0);  // coded_block_pattern 0 (inter)
        }
        out.trailing_bits();
    }

private:
    // mvd_lX[][][comp] (UEG3, signed, uCoff 9): a truncated unary prefix in
    // contexts chosen by the neighbours' differences, then Exp-Golomb of
    // order 3 and the sign, bypassed.
    static inline void write_mvd(coder& c, int base, int neighbours, int value) {
        const int size = std::abs(value);
        c.decision(base + (neighbours < 3 ? 0 : neighbours <= 32 ? 1 : 2), size > 0 ? 1 : 0);
        if (size == 0) return;
        static constexpr int later[8] = {3, 4, 5, 6, 6, 6, 6, 6};
        const int prefix = std::min(size, 9);
        for (int b = 1; b < prefix; ++b) c.decision(base + later[b - 1], 1);
        if (size < 9) {
            c.decision(base + later[size - 1], 0);
        } else {
            int rest = size - 9, k = 3;
            while (rest >= (1 << k)) {
                c.bypass(1);
                rest -= 1 << k;
                ++k;
            }
            c.bypass(0);
            while (k--) c.bypass((rest >> k) & 1);
        }
        c.bypass(value < 0 ? 1 : 0);
    }

    const motion_field& field_;
    // Each macroblock's vector differences (0 in a list it does not use).
    std::vector<std::array<motion_vector, 2>> differences_;
};

void check(const motion_field& field) {
    if (field.width < 1 || field.height < 1 ||
        field.macroblocks.size() != static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height))
        throw std::logic_error("a motion field has not one entry for each macroblock");
    for (const macroblock_motion& m : field.macroblocks) {
        if (m.reference[0] < 0 && m.reference[1] < 0) throw std::logic_error("a macroblock predicted from nothing");
        for (int list = 0; list < 2; ++list)
            if (m.reference[list] >= field.references[list])
                throw std::logic_error("a macroblock refers beyond its list");
    }
}

}  // namespace

coded_macroblocks code_moved_macroblocks(const motion_field& field, bool cabac, int slice_qp) {
    check(field);
    coded_macroblocks coded;
    coded.references[0] = field.references[0];
    coded.references[1] = field.references[1];
    macroblock_writer writer(field);
    if (cabac)
        writer.write_cabac(coded.data, slice_qp);
    else
        writer.write_cavlc(coded.data);
    return coded;
}

motion_vector predicted_vector(const motion_field& field, int index, int list) {
    return prediction(field, index, list);
}

}  // namespace tarnquill::h264
