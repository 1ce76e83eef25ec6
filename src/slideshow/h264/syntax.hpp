// SPDX-License-Identifier: GPL-3.0-or-later
// One description of a syntax structure serves both ways. A structure is
// described once, as a function template over its stream `Io` that names
// each element in the standard's order with its coding and its range:
// given a syntax_reader it fills the fields from bits, refusing a value out
// of range; given a syntax_writer it writes them, and a value out of range
// is a fault of ours. So what is read and what is written can't disagree.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "slideshow/h264/bits.hpp"

namespace tarnquill::h264 {

class syntax_reader {
public:
    static constexpr bool reading = true;
    explicit syntax_reader(bit_reader& bits) : bits_(bits) {}

    // u(n): n bits, at most 32.
    template <typename T>
    void u(const char* name, int bits, T& field, std::uint32_t max = UINT32_MAX) {
        field = static_cast<T>(checked(name, bits_.u(bits), 0, max));
    }
    void flag(const char*, bool& field) { field = bits_.u(1) != 0; }
    template <typename T>
    void ue(const char* name, T& field, std::uint32_t min, std::uint32_t max) {
        field = static_cast<T>(checked(name, bits_.ue(), min, max));
    }
    template <typename T>
    void se(const char* name, T& field, std::int32_t min, std::int32_t max) {
        const std::int32_t v = bits_.se();
        if (v < min || v > max) out_of_range(name, v, min, max);
        field = static_cast<T>(v);
    }
    // Whether the syntax goes on before the trailing bits (more_rbsp_data()),
    // kept in `present` for the writer.
    bool more_data(bool& present) { return present = bits_.more_rbsp_data(); }
    void trailing_bits() {
        if (bits_.u(1) != 1) throw std::runtime_error("H.264 RBSP lacks its stop bit");
        while (bits_.bit % 8 != 0)
            if (bits_.u(1) != 0) throw std::runtime_error("H.264 RBSP has data after its stop bit");
    }

private:
    [[noreturn]] static void out_of_range(const char* name, std::int64_t v, std::int64_t min, std::int64_t max) {
        throw std::runtime_error("H.264 " + std::string(name) + " is " + std::to_string(v) + ", not from " +
                                 std::to_string(min) + " to " + std::to_string(max));
    }
    static std::uint32_t checked(const char* name, std::uint32_t v, std::uint32_t min, std::uint32_t max) {
        if (v < min || v > max) out_of_range(name, v, min, max);
        return v;
    }
    bit_reader& bits_;
};

class syntax_writer {
public:
    static constexpr bool reading = false;
    explicit syntax_writer(bit_writer& bits) : bits_(bits) {}

    template <typename T>
    void u(const char* name, int bits, const T& field, std::uint32_t max = UINT32_MAX) {
        const auto v = static_cast<std::int64_t>(field);
        checked(name, v, 0, bits < 32 ? std::min<std::int64_t>(max, (std::int64_t{1} << bits) - 1) : max);
        bits_.u(bits, static_cast<std::uint64_t>(v));
    }
    void flag(const char*, const bool& field) { bits_.u(1, field ? 1 : 0); }
    template <typename T>
    void ue(const char* name, const T& field, std::uint32_t min, std::uint32_t max) {
        const auto v = static_cast<std::int64_t>(field);
        checked(name, v, min, max);
        bits_.ue(static_cast<std::uint64_t>(v));
    }
    template <typename T>
    void se(const char* name, const T& field, std::int32_t min, std::int32_t max) {
        const auto v = static_cast<std::int64_t>(field);
        checked(name, v, min, max);
        bits_.se(v);
    }
    bool more_data(const bool& present) { return present; }
    void trailing_bits() { bits_.trailing_bits(); }

private:
    static void checked(const char* name, std::int64_t v, std::int64_t min, std::int64_t max) {
        if (v < min || v > max)
            throw std::logic_error("H.264 " + std::string(name) + " written as " + std::to_string(v) + ", not from " +
                                   std::to_string(min) + " to " + std::to_string(max));
    }
    bit_writer& bits_;
};

}  // namespace tarnquill::h264
