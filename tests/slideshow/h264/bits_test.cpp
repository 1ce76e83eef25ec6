// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/bits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using namespace tarnquill::h264;
// Emulation prevention both ways, and NAL units found behind start codes,
// on bytes made mostly of zeros and small values (where the rule acts),
// against the rule applied a byte at a time.
TEST(H264Bits, EscapingFollowsTheRuleAndUnitsSplitBack) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 9);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::uint8_t> rbsp(static_cast<std::size_t>(1 + round % 37));
        for (auto& b : rbsp) {
            const int r = pick(random);
            b = static_cast<std::uint8_t>(r < 5 ? 0 : r < 9 ? r - 5 : 0x80);
        }
        rbsp.back() = 0x80;  // as every RBSP ends: its stop bit
        std::vector<std::uint8_t> expected;
        int zeros = 0;
        for (const std::uint8_t b : rbsp) {
            if (zeros >= 2 && b <= 3) {
                expected.push_back(3);
                zeros = 0;
            }
            expected.push_back(b);
            zeros = b == 0 ? zeros + 1 : 0;
        }
        std::vector<std::uint8_t> escaped;
        append_escaped(escaped, rbsp);
        ASSERT_EQ(escaped, expected) << "round " << round;
        ASSERT_EQ(unescape(escaped.data(), escaped.size()), rbsp) << "round " << round;

        // Three units behind a 4-byte start code, a 3-byte one and a length.
        std::vector<std::uint8_t> stream;
        for (const std::uint8_t header : {0x67, 0x68, 0x65}) {
            const std::vector<std::uint8_t> framed = framed_unit(header, rbsp, 0);
            stream.insert(stream.end(), framed.begin() + (header == 0x68 ? 1 : 0), framed.end());
        }
        const auto units = split_nal_units(stream.data(), stream.size());
        ASSERT_EQ(units.size(), 3u);
        for (const auto& unit : units) EXPECT_EQ(std::vector<std::uint8_t>(unit.begin() + 1, unit.end()), expected);
        const std::vector<std::uint8_t> sized = framed_unit(0x65, rbsp, 4);
        EXPECT_EQ(sized[3], static_cast<std::uint8_t>(expected.size() + 1));
    }
}
