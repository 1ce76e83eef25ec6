// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/bits.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

namespace tarnquill::h264 {
namespace {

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

}  // namespace

unsigned bit_reader::u(int n) {
    unsigned v = 0;
    for (int i = 0; i < n; ++i) {
        if (bit >= rbsp.size() * 8) throw std::runtime_error("H.264 header ends too early");
        v = (v << 1) | ((rbsp[bit / 8] >> (7 - bit % 8)) & 1u);
        ++bit;
    }
    return v;
}

unsigned bit_reader::ue() {
    int zeros = 0;
    while (u(1) == 0)
        if (++zeros > 31) throw std::runtime_error("H.264 header has a bad Exp-Golomb code");
    return zeros == 0 ? 0 : ((1u << zeros) - 1) + u(zeros);
}

bool bit_reader::more_rbsp_data() const {
    std::size_t last = rbsp.size();
    while (last > 0 && rbsp[last - 1] == 0) --last;  // cabac_zero_words and the like
    if (last == 0) return false;
    int stop = 0;  // the stop bit's place from the right of its byte
    while (((rbsp[last - 1] >> stop) & 1) == 0) ++stop;
    return bit < (last - 1) * 8 + static_cast<std::size_t>(7 - stop);
}

int bit_reader::se() {
    const unsigned k = ue();
    return k & 1 ? static_cast<int>((k + 1) / 2) : -static_cast<int>(k / 2);
}

void bit_writer::u(int n, std::uint64_t v) {
    for (int i = n - 1; i >= 0; --i) {
        if (used == 8) {
            bytes.push_back(0);
            used = 0;
        }
        bytes.back() |= static_cast<std::uint8_t>(((v >> i) & 1u) << (7 - used));
        ++used;
    }
}

void bit_writer::ue(std::uint64_t v) {
    const std::uint64_t code = v + 1;
    int bits = 0;
    while ((code >> bits) > 1) ++bits;
    u(bits, 0);
    u(bits + 1, code);
}

void bit_writer::se(std::int64_t v) {
    ue(v > 0 ? static_cast<std::uint64_t>(2 * v - 1) : static_cast<std::uint64_t>(-2 * v));
}

void bit_writer::trailing_bits() {
    u(1, 1);
    while (used != 8) u(1, 0);
}

void bit_writer::copy_rest(bit_reader& from) {
    while (from.bit % 8 != 0 && from.bits_left() > 0) u(1, from.u(1));
    if (aligned()) {
        bytes.insert(bytes.end(), from.rbsp.begin() + static_cast<std::ptrdiff_t>(from.bit / 8), from.rbsp.end());
    } else {
        for (std::size_t at = from.bit / 8; at < from.rbsp.size(); ++at) u(8, from.rbsp[at]);
    }
    from.bit = from.rbsp.size() * 8;
}

void bit_writer::append(const bit_writer& bits) {
    if (bits.bytes.empty()) return;
    const std::size_t whole = bits.bytes.size() - 1;
    if (aligned()) {
        bytes.insert(bytes.end(), bits.bytes.begin(), bits.bytes.begin() + static_cast<std::ptrdiff_t>(whole));
    } else {
        for (std::size_t i = 0; i < whole; ++i) u(8, bits.bytes[i]);
    }
    u(bits.used, static_cast<std::uint64_t>(bits.bytes.back() >> (8 - bits.used)));
}

// The byte sequences an emulation prevention byte breaks up: two zero
// bytes and a third of at most 3 (clause 7.4.1). Key pictures are large and
// have few zero bytes, so each direction jumps from one candidate to the next.
namespace {

// The first 0 0 `last` in [p, end), or end.
const std::uint8_t* find_after_two_zeros(const std::uint8_t* p, const std::uint8_t* end, std::uint8_t last) {
    for (const std::uint8_t* q = p + 2; q < end;) {
        const auto* hit = static_cast<const std::uint8_t*>(std::memchr(q, last, static_cast<std::size_t>(end - q)));
        if (!hit) return end;
        if (hit[-1] == 0 && hit[-2] == 0) return hit - 2;
        q = hit + 1;
    }
    return end;
}

}  // namespace

std::vector<std::uint8_t> unescape(const std::uint8_t* p, std::size_t n) {
    std::vector<std::uint8_t> out;
    out.reserve(n);
    const std::uint8_t* const end = p + n;
    while (p < end) {
        const std::uint8_t* const found = find_after_two_zeros(p, end, 3);
        const std::uint8_t* const kept_until = found == end ? end : found + 2;
        out.insert(out.end(), p, kept_until);
        p = found == end ? end : found + 3;  // the 3 dropped
    }
    return out;
}

void append_escaped(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& rbsp) {
    out.reserve(out.size() + rbsp.size() + rbsp.size() / 256 + 4);
    const std::uint8_t* p = rbsp.data();
    const std::uint8_t* const end = p + rbsp.size();
    const std::uint8_t* copied = p;
    while (p < end) {
        const auto* zero = static_cast<const std::uint8_t*>(std::memchr(p, 0, static_cast<std::size_t>(end - p)));
        if (!zero || end - zero < 3) break;
        if (zero[1] != 0) {
            p = zero + 1;
        } else if (zero[2] > 3) {
            p = zero + 3;
        } else {
            // 0 0 then at most 3: a 3 between; the zeros counted afresh from
            // the byte after it.
            out.insert(out.end(), copied, zero + 2);
            out.push_back(3);
            copied = p = zero + 2;
        }
    }
    out.insert(out.end(), copied, end);
}

// NAL units (header byte included) of Annex B data or of an avcC record.
std::vector<std::vector<std::uint8_t>> split_nal_units(const std::uint8_t* d, std::size_t n) {
    std::vector<std::vector<std::uint8_t>> units;
    if (n > 6 && d[0] == 1) {  // avcC
        std::size_t at = 5;
        for (int kind = 0; kind < 2 && at < n; ++kind) {
            const int count = kind == 0 ? (d[at++] & 0x1f) : d[at++];
            for (int i = 0; i < count && at + 2 <= n; ++i) {
                const std::size_t len = (std::size_t{d[at]} << 8) | d[at + 1];
                at += 2;
                if (at + len > n) throw std::runtime_error("H.264 avcC record is truncated");
                units.emplace_back(d + at, d + at + len);
                at += len;
            }
        }
        return units;
    }
    const std::uint8_t* const end = d + n;
    const std::uint8_t* start = nullptr;  // of the unit being read
    for (const std::uint8_t* p = d; p < end;) {
        const std::uint8_t* const code = find_after_two_zeros(p, end, 1);
        if (code == end) break;
        if (start) {
            const std::uint8_t* unit_end = code;
            while (unit_end > start && unit_end[-1] == 0) --unit_end;  // trailing zero bytes, and a 4-byte code's first
            units.emplace_back(start, unit_end);
        }
        p = start = code + 3;
    }
    if (start && start < end) units.emplace_back(start, end);
    return units;
}

std::vector<std::uint8_t> framed_unit(std::uint8_t header, const std::vector<std::uint8_t>& rbsp, int length_size) {
    // Annex B: a 4-byte start code; else the length, filled in once known.
    const std::size_t prefix = length_size == 0 ? 4 : static_cast<std::size_t>(length_size);
    std::vector<std::uint8_t> framed(prefix, 0);
    if (length_size == 0) framed[3] = 1;
    framed.push_back(header);
    append_escaped(framed, rbsp);
    if (length_size == 0) return framed;
    const std::uint64_t size = framed.size() - prefix;
    if (length_size < 4 && (size >> (8 * length_size)) != 0)
        throw std::runtime_error("a picture is too large for the stream's NAL length field");
    for (int i = 0; i < length_size; ++i)
        framed[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * (length_size - 1 - i)));
    return framed;
}

void cabac_writer::put(int b) {
    if (first)
        first = false;
    else
        out.u(1, static_cast<unsigned>(b));
    for (; outstanding > 0; --outstanding) out.u(1, static_cast<unsigned>(1 - b));
}

void cabac_writer::renormalise() {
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

void cabac_writer::terminate(int bin) {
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

void cabac_writer::bypass(int bin) {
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

void cabac_context(int m, int n, int slice_qp, int& state, int& mps) {
    const int qp = slice_qp < 0 ? 0 : (slice_qp > 51 ? 51 : slice_qp);
    int pre = ((m * qp) >> 4) + n;
    pre = pre < 1 ? 1 : (pre > 126 ? 126 : pre);
    state = pre <= 63 ? 63 - pre : pre - 64;
    mps = pre <= 63 ? 0 : 1;
}

}  // namespace tarnquill::h264
