// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/macroblocks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/h264/mixing_stream.hpp"
#include "slideshow/h264/written_pictures.hpp"
#include "slideshow/photos/frame.hpp"
#include "slideshow/pictures/key_picture.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace samples = tarnquill::samples;
namespace {

// A decoded picture's three planes.
struct planes {
    int width = 0, height = 0;
    std::vector<std::uint8_t> p[3];
    int at(int plane, int x, int y) const {
        const int w = plane ? width / 2 : width, h = plane ? height / 2 : height;
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return p[plane][static_cast<std::size_t>(y * w + x)];
    }
};

planes planes_of(const AVFrame* f) {
    planes out;
    out.width = f->width;
    out.height = f->height;
    for (int plane = 0; plane < 3; ++plane) {
        const int w = plane ? f->width / 2 : f->width, h = plane ? f->height / 2 : f->height;
        for (int y = 0; y < h; ++y)
            out.p[plane].insert(out.p[plane].end(), f->data[plane] + y * f->linesize[plane],
                                f->data[plane] + y * f->linesize[plane] + w);
    }
    return out;
}

int clip(int v) { return std::clamp(v, 0, 255); }

// Luma at quarter-sample position (4x + fx, 4y + fy) of `r`, as clause
// 8.4.2.2.1 interpolates it: the 6-tap filter at half samples, the mean of
// the two nearest at quarter samples.
int luma(const planes& r, int x, int y, int fx, int fy) {
    const auto tap = [](int a, int b, int c, int d, int e, int f) { return a - 5 * b + 20 * c + 20 * d - 5 * e + f; };
    const auto G = [&](int dx, int dy) { return r.at(0, x + dx, y + dy); };
    // Unrounded half samples: across at row dy, down at column dx.
    const auto b1 = [&](int dy) { return tap(G(-2, dy), G(-1, dy), G(0, dy), G(1, dy), G(2, dy), G(3, dy)); };
    const auto h1 = [&](int dx) { return tap(G(dx, -2), G(dx, -1), G(dx, 0), G(dx, 1), G(dx, 2), G(dx, 3)); };
    const auto b = [&](int dy) { return clip((b1(dy) + 16) >> 5); };
    const auto h = [&](int dx) { return clip((h1(dx) + 16) >> 5); };
    const int j = clip((tap(b1(-2), b1(-1), b1(0), b1(1), b1(2), b1(3)) + 512) >> 10);
    const auto mean = [](int a, int c) { return (a + c + 1) >> 1; };
    switch (fy * 4 + fx) {
    case 0: return G(0, 0);
    case 1: return mean(G(0, 0), b(0));
    case 2: return b(0);
    case 3: return mean(G(1, 0), b(0));
    case 4: return mean(G(0, 0), h(0));
    case 5: return mean(b(0), h(0));
    case 6: return mean(b(0), j);
    case 7: return mean(b(0), h(1));
    case 8: return h(0);
    case 9: return mean(h(0), j);
    case 10: return j;
    case 11: return mean(j, h(1));
    case 12: return mean(G(0, 1), h(0));
    case 13: return mean(h(0), b(1));
    case 14: return mean(j, b(1));
    default: return mean(h(1), b(1));
    }
}

// The prediction of one sample from `r` shifted by `v` (clause 8.4.2.2).
int predicted(const planes& r, int plane, int x, int y, h264::motion_vector v) {
    if (plane == 0) return luma(r, x + (v.x >> 2), y + (v.y >> 2), v.x & 3, v.y & 3);
    const int cx = x + (v.x >> 3), cy = y + (v.y >> 3), fx = v.x & 7, fy = v.y & 7;
    return ((8 - fx) * (8 - fy) * r.at(plane, cx, cy) + fx * (8 - fy) * r.at(plane, cx + 1, cy) +
            (8 - fx) * fy * r.at(plane, cx, cy + 1) + fx * fy * r.at(plane, cx + 1, cy + 1) + 32) >>
           6;
}

// Packets in coding order through FFmpeg's decoder, at its strictest; the
// pictures in showing order, and what it said.
std::vector<planes> decode(const std::vector<std::uint8_t>& headers,
                           const std::vector<std::vector<std::uint8_t>>& units, std::vector<std::string>& said) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    codec_context_ptr decoder(avcodec_alloc_context3(codec));
    decoder->extradata = static_cast<std::uint8_t*>(av_mallocz(headers.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    std::copy(headers.begin(), headers.end(), decoder->extradata);
    decoder->extradata_size = static_cast<int>(headers.size());
    decoder->err_recognition = AV_EF_EXPLODE | AV_EF_CRCCHECK | AV_EF_BITSTREAM | AV_EF_BUFFER | AV_EF_CAREFUL;
    EXPECT_GE(avcodec_open2(decoder.get(), codec, nullptr), 0);
    install_log_collector();
    take_log_lines();
    std::vector<planes> shown;
    packet_ptr packet = make_packet();
    frame_ptr frame = make_frame();
    for (std::size_t i = 0; i <= units.size(); ++i) {
        if (i < units.size()) {
            av_packet_unref(packet.get());
            EXPECT_GE(av_new_packet(packet.get(), static_cast<int>(units[i].size())), 0);
            std::copy(units[i].begin(), units[i].end(), packet->data);
            EXPECT_GE(avcodec_send_packet(decoder.get(), packet.get()), 0);
        } else {
            avcodec_send_packet(decoder.get(), nullptr);
        }
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) shown.push_back(planes_of(frame.get()));
    }
    said = take_log_lines();
    return shown;
}

}  // namespace

// A predicted picture between two key pictures shows, sample for sample,
// the prediction its vectors and weights state (clause 8.4): quarter-sample
// vectors in every phase, reaching past the picture's edges, each list alone
// and both, either reference of each list; written with CABAC and with CAVLC.
TEST(MovedMacroblocks, PredictExactlyWhatTheStreamStates) {
    constexpr int width = 96, height = 64;
    const video_frame frame = frame_for({{width, height}});
    std::mt19937 random(11);
    for (const int cabac : {1, 0}) {
        SCOPED_TRACE(cabac ? "CABAC" : "CAVLC");
        encoder_tuning tuning;
        tuning.cabac = cabac;
        const key_picture_settings settings = key_picture_settings_for(tuning);
        std::vector<key_picture> keys;
        for (const std::uint32_t seed : {3u, 4u}) {
            const samples::picture photo = samples::photo_like_picture(width, height, seed);
            rgb_photo rgb{width, height, pixel_bytes(photo.rgb.begin(), photo.rgb.end()), "p.jpg"};
            keys.push_back(encode_key_picture(compose_frame(frame, rgb).get(), settings, "out.mp4"));
        }
        const h264::stream_parameters coded =
            h264::read_stream_parameters(keys[0].headers.data(), keys[0].headers.size());
        const h264::stream_parameters stream = h264::mixing_stream(coded, 1);
        h264::written_pictures pictures(stream);

        h264::motion_field field;
        field.width = width / 16;
        field.height = height / 16;
        field.references[0] = 2;
        field.references[1] = 2;
        for (int i = 0; i < field.width * field.height; ++i) {
            h264::macroblock_motion& m = field.macroblocks.emplace_back();
            const int lists = static_cast<int>(random() % 3);  // L0, L1, both
            for (int list = 0; list < 2; ++list) {
                const bool used = lists == 2 || lists == list;
                m.reference[list] = used ? static_cast<int>(random() % 2) : -1;
                m.vector[list] = {static_cast<int>(random() % 97) - 48, static_cast<int>(random() % 65) - 32};
            }
        }
        constexpr int weight = 40;  // of list 1
        const std::vector<std::vector<std::uint8_t>> units = {
            pictures.renumbered(keys[0].pictures[0], coded, {0, 0}, true),   // shown first
            pictures.renumbered(keys[1].pictures[0], coded, {1, 4}, false),  // shown third
            pictures.predicted({2, 2}, field, weight),                       // shown second
        };
        std::vector<std::string> said;
        const std::vector<planes> shown = decode(h264::parameter_set_units(stream), units, said);
        EXPECT_EQ(said, std::vector<std::string>{});
        ASSERT_EQ(shown.size(), 3u);
        const planes* lists[2][2] = {{&shown[0], &shown[2]}, {&shown[2], &shown[0]}};  // as POC orders them
        for (int plane = 0; plane < 3; ++plane) {
            const int w = plane ? width / 2 : width, h = plane ? height / 2 : height, mb = plane ? 8 : 16;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const h264::macroblock_motion& m =
                        field.macroblocks[static_cast<std::size_t>((y / mb) * field.width + x / mb)];
                    int p[2];
                    for (int list = 0; list < 2; ++list)
                        if (m.reference[list] >= 0)
                            p[list] = predicted(*lists[list][m.reference[list]], plane, x, y, m.vector[list]);
                    const int expected = m.reference[0] >= 0 && m.reference[1] >= 0
                                             ? clip((p[0] * (128 - weight) + p[1] * weight + 64) >> 7)
                                         : m.reference[0] >= 0 ? clip((p[0] * (128 - weight) + 32) >> 6)
                                                               : clip((p[1] * weight + 32) >> 6);
                    ASSERT_EQ(shown[1].at(plane, x, y), expected) << "plane " << plane << " at " << x << "," << y;
                }
            }
        }
    }
}

// The vector each macroblock is predicted from (clause 8.4.1.3): along the
// first row its left neighbour's; below, the one neighbour of left, upper
// and upper right (upper left past the right edge) with its reference where
// only one has it, else the median of the three.
TEST(MovedMacroblocks, VectorsArePredictedFromTheirNeighbours) {
    h264::motion_field field;
    field.width = 3;
    field.height = 2;
    field.references[0] = 2;
    const auto mb = [](int ref, int x, int y) {
        h264::macroblock_motion m;
        m.reference[0] = ref;
        m.reference[1] = -1;
        m.vector[0] = {x, y};
        return m;
    };
    field.macroblocks = {mb(0, 4, 8), mb(1, 12, -4), mb(1, 40, 40), mb(0, 0, 0), mb(1, 7, 7), mb(0, 1, 1)};
    const std::vector<h264::motion_vector> expected = {
        {0, 0},   // nothing before it
        {4, 8},   // the first row: its left neighbour's, whatever its reference
        {4, 12},  // unused
        {4, 8},   // only the upper neighbour has its reference
        {12, 0},  // the upper and upper right have it: the median of three
        {12, 7},  // none has it: the median, with the upper left for the upper right
    };
    for (const int i : {0, 1, 3, 4, 5})
        EXPECT_EQ(h264::predicted_vector(field, i, 0), expected[static_cast<std::size_t>(i)]) << "macroblock " << i;
}
