// SPDX-License-Identifier: GPL-3.0-or-later
// The bits of H.264: reading and writing fields (fixed-width, Exp-Golomb),
// NAL units in and out of their framing and emulation prevention, and the
// arithmetic coder (CABAC) as far as the pictures written here need it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnquill::h264 {

// Reads an RBSP (emulation prevention removed). Throws std::runtime_error
// past its end.
struct bit_reader {
    std::vector<std::uint8_t> rbsp;
    std::size_t bit = 0;

    unsigned u(int n);
    unsigned ue();
    int se();
    std::size_t bits_left() const { return rbsp.size() * 8 - bit; }
    // Whether syntax is left before the RBSP's trailing bits (its last 1
    // bit, the stop bit, and the zeros after it).
    bool more_rbsp_data() const;
};

struct bit_writer {
    std::vector<std::uint8_t> bytes;
    int used = 8;  // bits used in the last byte

    void u(int n, std::uint64_t v);
    void ue(std::uint64_t v);
    void se(std::int64_t v);
    void trailing_bits();
    bool aligned() const { return used == 8; }
    // The rest of `from`, from its current bit, as it is (its trailing bits
    // included).
    void copy_rest(bit_reader& from);
    // Every bit `bits` wrote.
    void append(const bit_writer& bits);
};

// The RBSP of a NAL unit's payload (after its header byte), and back.
std::vector<std::uint8_t> unescape(const std::uint8_t* p, std::size_t n);
void append_escaped(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& rbsp);

// NAL units (header byte included) of Annex B data or of an avcC record.
std::vector<std::vector<std::uint8_t>> split_nal_units(const std::uint8_t* data, std::size_t size);

// A NAL unit of `header` and `rbsp`, framed as the stream's packets are:
// behind a start code (`length_size` 0, Annex B) or behind its length.
std::vector<std::uint8_t> framed_unit(std::uint8_t header, const std::vector<std::uint8_t>& rbsp, int length_size);

// The arithmetic coder's tables (Tables 9-44 and 9-45): the range of the
// least probable symbol by state and range, and each state's next.
inline constexpr std::uint8_t cabac_lps_range[64][4] = {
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
inline constexpr std::uint8_t cabac_next_state_mps[64] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                         17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                         33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                         49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 62, 63};
inline constexpr std::uint8_t cabac_next_state_lps[64] = {0,  0,  1,  2,  2,  4,  4,  5,  6,  7,  8,  9,  9,  11, 11, 12,
                                         13, 13, 15, 15, 16, 16, 18, 18, 19, 19, 21, 21, 22, 22, 23, 24,
                                         24, 25, 26, 26, 27, 27, 28, 29, 29, 30, 30, 30, 31, 32, 32, 33,
                                         33, 33, 34, 34, 35, 35, 35, 36, 36, 36, 37, 37, 37, 38, 38, 63};


// CABAC arithmetic encoder (clause 9.3.4.2): regular decisions, bypass
// bins and the terminating bin. Inline: a picture codes millions of bins.
struct cabac_writer {
    bit_writer& out;
    std::uint32_t low = 0, range = 510;
    int outstanding = 0;
    bool first = true;

    void decision(int& state, int& mps, int bin) {
        const std::uint32_t lps = cabac_lps_range[state][(range >> 6) & 3];
        range -= lps;
        if (bin != mps) {
            low += range;
            range = lps;
            if (state == 0) mps = 1 - mps;
            state = cabac_next_state_lps[state];
        } else {
            state = cabac_next_state_mps[state];
        }
        renormalise();
    }
    void bypass(int bin) {
        low <<= 1;
        if (bin) low += range;
        if (low >= 1024) {
            put(1);
            low -= 1024;
        } else if (low < 512) {
            put(0);
        } else {
            low -= 512;
            ++outstanding;
        }
    }
    void terminate(int bin);

private:
    void put(int b) {
        if (first)
            first = false;
        else
            out.u(1, static_cast<unsigned>(b));
        for (; outstanding > 0; outstanding -= outstanding < 32 ? outstanding : 32)
            out.u(outstanding < 32 ? outstanding : 32, b ? 0 : 0xffffffffu);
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
};

// A context's starting state and most probable symbol from its (m, n) at
// the slice's quantiser (clause 9.3.1.1).
void cabac_context(int m, int n, int slice_qp, int& state, int& mps);

}  // namespace tarnquill::h264
