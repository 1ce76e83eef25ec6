// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/parameter_sets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "media_check.hpp"
#include "slideshow/h264/bits.hpp"
#include "slideshow/h264/mixing_stream.hpp"
#include "slideshow/h264/written_pictures.hpp"
#include "slideshow/pictures/encoder_settings.hpp"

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
TEST(ParameterSets, BeyondTheStandardAreRefused) {
    struct header_case {
        unsigned frame_num_bits, poc_bits;
        const char* refused;  // nullptr: accepted
    };
    const header_case cases[] = {
        {4, 4, nullptr},
        {16, 16, nullptr},
        {17, 4, "log2_max_frame_num_minus4 is 13, not from 0 to 12"},
        {40, 4, "log2_max_frame_num_minus4 is 36, not from 0 to 12"},
        {4, 17, "log2_max_pic_order_cnt_lsb_minus4 is 13, not from 0 to 12"},
        {4, 36, "log2_max_pic_order_cnt_lsb_minus4 is 32, not from 0 to 12"},
    };
    for (const header_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame_num_bits << " and " << c.poc_bits << " bits");
        const std::vector<std::uint8_t> headers = crafted_headers(c.frame_num_bits, c.poc_bits);
        if (!c.refused) {
            const h264::stream_parameters p = h264::read_stream_parameters(headers.data(), headers.size());
            EXPECT_EQ(p.sps.log2_max_frame_num(), static_cast<int>(c.frame_num_bits));
            EXPECT_EQ(p.sps.log2_max_pic_order_cnt_lsb(), static_cast<int>(c.poc_bits));
            EXPECT_EQ(p.sps.level_idc, 30u);
            // Far past the field widths, the numbers wrap: a skipped picture
            // repeats itself every 2^bits pictures, and differs from the next.
            const std::int64_t far = std::int64_t{1} << 20,
                               period = std::int64_t{1}
                                        << std::max(c.frame_num_bits, c.poc_bits);  // both numbers wrap within it
            h264::written_pictures pictures(p);
            const auto skipped = [&](std::int64_t index) { return pictures.skipped({index, 2 * index}); };
            EXPECT_EQ(skipped(far + period), skipped(far));
            EXPECT_NE(skipped(far + 1), skipped(far));
            continue;
        }
        const std::string failure = failure_of([&] { h264::read_stream_parameters(headers.data(), headers.size()); });
        EXPECT_NE(failure.find(c.refused), std::string::npos) << failure;
    }
}

// One description reads and writes each: the encoder's parameter sets,
// read and written again, are its bytes, whatever its settings put in them
// (CAVLC or CABAC, cropping of an odd size, a level of its own).
TEST(ParameterSets, ReadAndWrittenAreTheEncodersBytes) {
    struct encoder_case {
        int width, height, cabac;
    };
    for (const encoder_case& c : {encoder_case{64, 48, 1}, {97, 33, 0}, {1920, 1080, 1}, {4032, 3024, 1}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " cabac " << c.cabac);
        encoder_tuning tuning;
        tuning.cabac = c.cabac;
        const codec_context_ptr encoder = open_key_picture_encoder(c.width + c.width % 2, c.height + c.height % 2,
                                                                   key_picture_settings_for(tuning), "out.mp4");
        const std::vector<std::uint8_t> headers(encoder->extradata, encoder->extradata + encoder->extradata_size);
        const h264::stream_parameters stream = h264::read_stream_parameters(headers.data(), headers.size());
        EXPECT_EQ(stream.pps.entropy_coding_mode_flag, c.cabac == 1);
        EXPECT_EQ(h264::parameter_set_units(stream), headers);
    }
}

// A stream whose VUI lacks bitstream_restriction, or that has no VUI, gets
// one for its mixed pictures: what a decoder would infer without it (vectors
// up to 2^15 quarter samples, the most the field allows), with one picture
// reordered and a buffer for two reference frames; it reads back.
TEST(ParameterSets, MixingStreamAddsTheRestrictionsADecoderInfers) {
    const codec_context_ptr encoder = open_key_picture_encoder(64, 48, key_picture_settings_for({}), "out.mp4");
    const h264::stream_parameters coded =
        h264::read_stream_parameters(encoder->extradata, static_cast<std::size_t>(encoder->extradata_size));
    ASSERT_TRUE(coded.sps.vui.bitstream_restriction_flag);
    for (const bool any_vui : {true, false}) {
        SCOPED_TRACE(any_vui ? "a VUI without restrictions" : "no VUI");
        h264::stream_parameters unrestricted = coded;
        unrestricted.sps.vui.bitstream_restriction_flag = false;
        unrestricted.sps.vui_parameters_present_flag = any_vui;
        const std::vector<std::uint8_t> written = h264::parameter_set_units(unrestricted);
        const h264::stream_parameters read = h264::read_stream_parameters(written.data(), written.size());
        const std::vector<std::uint8_t> mixing = h264::parameter_set_units(h264::mixing_stream(read, 1));
        const h264::stream_parameters stream = h264::read_stream_parameters(mixing.data(), mixing.size());
        const h264::vui_parameters& vui = stream.sps.vui;
        ASSERT_TRUE(stream.sps.vui_parameters_present_flag && vui.bitstream_restriction_flag);
        EXPECT_TRUE(vui.motion_vectors_over_pic_boundaries_flag);
        EXPECT_EQ(vui.max_bytes_per_pic_denom, 2u);
        EXPECT_EQ(vui.max_bits_per_mb_denom, 1u);
        EXPECT_EQ(vui.log2_max_mv_length_horizontal, 15u);
        EXPECT_EQ(vui.log2_max_mv_length_vertical, 15u);
        EXPECT_EQ(vui.max_num_reorder_frames, 1u);
        EXPECT_EQ(vui.max_dec_frame_buffering, 2u);
        EXPECT_EQ(stream.sps.max_num_ref_frames, 2u);
        EXPECT_EQ(stream.sps.pic_order_cnt_type, 0u);
        EXPECT_EQ(stream.pps.weighted_bipred_idc, 1u);
        EXPECT_EQ(stream.sps.vui.timing_info_present_flag, any_vui && coded.sps.vui.timing_info_present_flag);
    }
}
