// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/bits.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tarnquill::h264 {
namespace {

}  // namespace

// Turns H.264 bytes into syntax values and back. On the way in, split_nal_units cuts stream
// headers into units, unescape gives their RBSP, and bit_reader takes fields from it, most
// significant bit first, advancing `bit`. On the way out, bit_writer packs fields into `bytes`,
// trailing_bits or the CABAC terminating bin ends the RBSP, and framed_unit escapes it and puts
// the start code or length in front. Escaping has to come after the last bit is written, since it
// depends on the finished byte values.
unsigned bit_reader::u(int n) {
    unsigned v = 0;
    for (int i = 0; i < n; ++i) {
        // Checked for each bit, so a field that runs past the end throws partway, with the bits
        // before it already consumed.
        if (bit >= rbsp.size() * 8) throw std::runtime_error("H.264 header ends too early");
        v = (v << 1) | ((rbsp[bit / 8] >> (7 - bit % 8)) & 1u);
        ++bit;
    }
    return v;
}

// Counts zeros up to the first 1, then reads as many bits more: 00101 has two zeros, so 3 + 1 = 4.
// At most 31 zeros keep the shift and the result within 32 bits.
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
    // `bit` must lie before the stop bit. With a last byte of 0x80, `stop` is 7 and the limit is
    // that byte's first bit, so the byte holds no syntax.
    return bit < (last - 1) * 8 + static_cast<std::size_t>(7 - stop);
}

// Odd codes are positive and even ones zero or negative: 3 gives 2, 4 gives -2.
int bit_reader::se() {
    const unsigned k = ue();
    return k & 1 ? static_cast<int>((k + 1) / 2) : -static_cast<int>(k / 2);
}

void bit_writer::u(int n, std::uint64_t v) {
    // As many bits at a time as the last byte has room for.
    while (n > 0) {
        // `used` starts at 8 with no bytes, so the first write adds the byte that back() needs.
        if (used == 8) {
            bytes.push_back(0);
            used = 0;
        }
        const int take = std::min(n, 8 - used);
        // The highest bits not yet written go first; bits of `v` above the n-th are masked off.
        // With 6 bits used, the five bits 10110 put 10 in this byte and 110 at the top of the
        // next.
        const auto part = static_cast<std::uint8_t>((v >> (n - take)) & ((1u << take) - 1));
        bytes.back() |= static_cast<std::uint8_t>(part << (8 - used - take));
        used += take;
        n -= take;
    }
}

// Writes v + 1 in binary behind one zero fewer than it has digits: 4 becomes 101, written 00101.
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

// Even when already aligned this adds a byte, 0x80, because the stop bit has to be there.
void bit_writer::trailing_bits() {
    u(1, 1);
    while (used != 8) u(1, 0);
}

void bit_writer::copy_rest(bit_reader& from) {
    while (from.bit % 8 != 0 && from.bits_left() > 0) u(1, from.u(1));
    // The reader is now at a byte boundary or its end. If the writer is aligned too, whole bytes
    // can be copied; otherwise each is split across two.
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
    // The last byte may be partly filled; its written bits sit at the top, so they are shifted
    // down before u() takes them.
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
        // The search began at p + 2, so looking two bytes back stays inside the range.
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
        // Continuing after the dropped 3 means the zeros before it don't count towards the next
        // match: 0 0 3 0 0 3 1 becomes 0 0 0 0 1.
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
            // A third byte above 3 is not zero, so no sequence can start in these three bytes.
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
    // Annex B data starts with a zero byte, an avcC record with version 1.
    if (n > 6 && d[0] == 1) {  // avcC
        std::size_t at = 5;
        for (int kind = 0; kind < 2 && at < n; ++kind) {
            // The SPS count is the low five bits of its byte; the PPS count takes the whole byte.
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
    // The length covers the header and the inserted 3s, so it is known only after escaping.
    const std::uint64_t size = framed.size() - prefix;
    if (length_size < 4 && (size >> (8 * length_size)) != 0)
        throw std::runtime_error("a picture is too large for the stream's NAL length field");
    for (int i = 0; i < length_size; ++i)
        framed[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * (length_size - 1 - i)));
    return framed;
}



void cabac_writer::terminate(int bin) {
    range -= 2;
    if (bin) {
        // Ending the slice takes the top 2 of the range; renormalising shifts seven times, then
        // the remaining bits of `low` are flushed. The final bit, forced to 1, doubles as the RBSP
        // stop bit.
        low += range;
        range = 2;
        renormalise();
        put((low >> 9) & 1);
        out.u(2, ((low >> 7) & 3) | 1);
    } else {
        renormalise();
    }
}



void cabac_context(int m, int n, int slice_qp, int& state, int& mps) {
    const int qp = slice_qp < 0 ? 0 : (slice_qp > 51 ? 51 : slice_qp);
    int pre = ((m * qp) >> 4) + n;
    // Clamped to 1..126, so `state` stays within 0..62. For (18, 64) at quantiser 26, 29 + 64 = 93
    // gives state 29 with 1 as the probable symbol.
    pre = pre < 1 ? 1 : (pre > 126 ? 126 : pre);
    state = pre <= 63 ? 63 - pre : pre - 64;
    mps = pre <= 63 ? 0 : 1;
}

}  // namespace tarnquill::h264
