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

// CABAC arithmetic encoder (clause 9.3.4.2): regular decisions, bypass
// bins and the terminating bin.
struct cabac_writer {
    bit_writer& out;
    std::uint32_t low = 0, range = 510;
    int outstanding = 0;
    bool first = true;

    void decision(int& state, int& mps, int bin);
    void bypass(int bin);
    void terminate(int bin);

private:
    void put(int b);
    void renormalise();
};

// A context's starting state and most probable symbol from its (m, n) at
// the slice's quantiser (clause 9.3.1.1).
void cabac_context(int m, int n, int slice_qp, int& state, int& mps);

}  // namespace tarnquill::h264
