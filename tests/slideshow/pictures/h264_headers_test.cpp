// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/h264_headers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "media_check.hpp"
#include "slideshow/pictures/h264_bits.hpp"
#include "slideshow/pictures/skip_pictures.hpp"

using namespace tarnquill;
using tarnquill::check::failure_of;
namespace {

// An SPS and a PPS in Annex B, baseline profile, written field by field:
// log2_max_frame_num and log2_max_poc_lsb as given (4 to 16 are valid).
std::vector<std::uint8_t> crafted_headers(unsigned frame_num_bits, unsigned poc_bits) {
    std::vector<std::uint8_t> bits;
    auto u = [&](int n, unsigned v) {
        for (int i = n - 1; i >= 0; --i) bits.push_back(static_cast<std::uint8_t>((v >> i) & 1));
    };
    auto ue = [&](unsigned v) {
        const unsigned code = v + 1;
        int length = 0;
        while ((code >> length) > 1) ++length;
        u(length, 0);
        u(length + 1, code);
    };
    auto unit = [&](std::uint8_t header) {
        u(1, 1);  // rbsp_stop_one_bit
        while (bits.size() % 8) bits.push_back(0);
        std::vector<std::uint8_t> out{0, 0, 0, 1, header};
        for (std::size_t i = 0; i < bits.size(); i += 8) {
            std::uint8_t byte = 0;
            for (int b = 0; b < 8; ++b) byte = static_cast<std::uint8_t>(byte << 1 | bits[i + b]);
            if (out.size() >= 2 && out[out.size() - 1] == 0 && out[out.size() - 2] == 0 && byte <= 3) out.push_back(3);
            out.push_back(byte);
        }
        bits.clear();
        return out;
    };
    u(8, 66), u(8, 0), u(8, 30);  // profile, constraints, level
    ue(0);                        // sps id
    ue(frame_num_bits - 4);
    ue(0);  // poc type 0
    ue(poc_bits - 4);
    ue(1), u(1, 0);             // one reference frame, no gaps
    ue(3), ue(2), u(1, 1);      // 4 x 3 macroblocks, frames only
    u(1, 0), u(1, 0), u(1, 0);  // direct 8x8, no cropping, no VUI
    std::vector<std::uint8_t> stream = unit(0x67);
    ue(0), ue(0), u(1, 0), u(1, 0), ue(0), ue(0), ue(0), u(1, 0), u(2, 0);  // PPS ids, CAVLC, one slice group
    ue(0), ue(0), ue(0), u(1, 0), u(1, 0), u(1, 0);                         // QP, deblocking, no redundancy
    const std::vector<std::uint8_t> pps = unit(0x68);
    stream.insert(stream.end(), pps.begin(), pps.end());
    return stream;
}

}  // namespace
// Parameter sets whose number fields are longer than the standard allows
// are refused with a reason, not used to size a shift.
TEST(H264Headers, BeyondTheStandardAreRefused) {
    struct header_case {
        unsigned frame_num_bits, poc_bits;
        const char* refused;  // nullptr: accepted
    };
    const header_case cases[] = {
        {4, 4, nullptr},
        {16, 16, nullptr},
        {17, 4, "frame number of more than 16 bits"},
        {40, 4, "frame number of more than 16 bits"},
        {4, 17, "picture order count of more than 16 bits"},
        {4, 36, "picture order count of more than 16 bits"},
    };
    for (const header_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame_num_bits << " and " << c.poc_bits << " bits");
        const std::vector<std::uint8_t> headers = crafted_headers(c.frame_num_bits, c.poc_bits);
        if (!c.refused) {
            const h264_parameters p = parse_h264_headers(headers.data(), headers.size());
            EXPECT_EQ(p.log2_max_frame_num, static_cast<int>(c.frame_num_bits));
            EXPECT_EQ(p.log2_max_poc_lsb, static_cast<int>(c.poc_bits));
            EXPECT_EQ(p.level_idc, 30);
            // Far past the field widths, the numbers wrap: a skipped picture
            // repeats itself every 2^bits pictures, and differs from the next.
            const std::int64_t far = std::int64_t{1} << 20,
                               period = std::int64_t{1}
                                        << std::max(c.frame_num_bits, c.poc_bits);  // both numbers wrap within it
            EXPECT_EQ(make_skip_picture(p, far + period), make_skip_picture(p, far));
            EXPECT_NE(make_skip_picture(p, far + 1), make_skip_picture(p, far));
            continue;
        }
        const std::string failure = failure_of([&] { parse_h264_headers(headers.data(), headers.size()); });
        EXPECT_NE(failure.find(c.refused), std::string::npos) << failure;
    }
}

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
