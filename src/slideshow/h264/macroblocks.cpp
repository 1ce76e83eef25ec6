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

// What a macroblock's neighbours offer one of its lists.
struct neighbour {
    bool available = false;
    int reference = -1;
    motion_vector vector;
    motion_vector difference;  // its mvd in that list (0 when it has none)
};

class macroblock_writer {
public:
    explicit macroblock_writer(const motion_field& field) : field_(field), differences_(field.macroblocks.size()) {}

    void write_cabac(bit_writer& out, int slice_qp) {
        coder c(out, slice_qp);
        const int count = static_cast<int>(field_.macroblocks.size());
        for (int i = 0; i < count; ++i) {
            const bool left = i % field_.width > 0, above = i >= field_.width;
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
            for (int list = 0; list < 2; ++list) {
                if (m.reference[list] < 0 || field_.references[list] < 2) continue;
                const neighbour a = neighbour_at(i, -1, 0, list), b = neighbour_at(i, 0, -1, list);
                int context = ref_index + (a.reference > 0 ? 1 : 0) + (b.reference > 0 ? 2 : 0);
                for (int r = m.reference[list]; r > 0; --r) {
                    c.decision(context, 1);
                    context = ref_index + (context - ref_index) / 4 + 4;
                }
                c.decision(context, 0);
            }
            for (int list = 0; list < 2; ++list) {
                if (m.reference[list] < 0) continue;
                const motion_vector d = difference(i, list);
                const neighbour a = neighbour_at(i, -1, 0, list), b = neighbour_at(i, 0, -1, list);
                write_mvd(c, mvd_x, std::abs(a.difference.x) + std::abs(b.difference.x), d.x);
                write_mvd(c, mvd_y, std::abs(a.difference.y) + std::abs(b.difference.y), d.y);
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
                const motion_vector d = difference(i, list);
                out.se(d.x);
                out.se(d.y);
            }
            out.ue(0);  // coded_block_pattern 0 (inter)
        }
        out.trailing_bits();
    }

    motion_vector prediction(int i, int list) const {
        const macroblock_motion& m = field_.macroblocks[static_cast<std::size_t>(i)];
        neighbour a = neighbour_at(i, -1, 0, list), b = neighbour_at(i, 0, -1, list), c = neighbour_at(i, 1, -1, list);
        if (!c.available) c = neighbour_at(i, -1, -1, list);
        if (!b.available && !c.available && a.available) b = c = a;
        const int reference = m.reference[list];
        const int matches = (a.reference == reference) + (b.reference == reference) + (c.reference == reference);
        if (matches == 1) {
            if (a.reference == reference) return a.vector;
            return b.reference == reference ? b.vector : c.vector;
        }
        return {median(a.vector.x, b.vector.x, c.vector.x), median(a.vector.y, b.vector.y, c.vector.y)};
    }

private:
    // The macroblock at (dx, dy) from macroblock i, in list `list`.
    neighbour neighbour_at(int i, int dx, int dy, int list) const {
        const int x = i % field_.width + dx, y = i / field_.width + dy;
        neighbour n;
        if (x < 0 || x >= field_.width || y < 0) return n;
        const int at = y * field_.width + x;
        if (at >= i) return n;  // not yet decoded
        n.available = true;
        const macroblock_motion& m = field_.macroblocks[static_cast<std::size_t>(at)];
        if (m.reference[list] < 0) return n;
        n.reference = m.reference[list];
        n.vector = m.vector[list];
        n.difference = differences_[static_cast<std::size_t>(at)][list];
        return n;
    }

    // The difference to write for macroblock i's vector in `list`, kept for
    // the contexts of the macroblocks after it.
    motion_vector difference(int i, int list) {
        const motion_vector p = prediction(i, list), v = field_.macroblocks[static_cast<std::size_t>(i)].vector[list];
        const motion_vector d{v.x - p.x, v.y - p.y};
        differences_[static_cast<std::size_t>(i)][list] = d;
        return d;
    }

    // mvd_lX[][][comp] (UEG3, signed, uCoff 9): a truncated unary prefix in
    // contexts chosen by the neighbours' differences, then Exp-Golomb of
    // order 3 and the sign, bypassed.
    static void write_mvd(coder& c, int base, int neighbours, int value) {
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
    return macroblock_writer(field).prediction(index, list);
}

}  // namespace tarnquill::h264
