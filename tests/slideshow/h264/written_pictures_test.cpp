// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/h264/written_pictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "media_check.hpp"
#include "samples/sample_media.hpp"
#include "slideshow/h264/parameter_sets.hpp"
#include "slideshow/slideshow.hpp"

using namespace tarnquill;
using namespace tarnquill::check;
namespace samples = tarnquill::samples;
// In an MP4 the packets carry their NAL units behind a length, as the avcC
// record says; a skipped picture framed the same way decodes after the
// file's own key picture and repeats it.
TEST(WrittenPictures, SkippedOnesFollowTheStreamsFraming) {
    scratch_folder root;
    samples::write_jpeg(root / "image.jpg", samples::flat_picture(48, 32, 220, 30, 30));
    samples::write_music(root / "music.mp3", {2});
    const slideshow_plan plan = plan_of({root / "image.jpg"}, 2, root / "music.mp3");
    render_slideshow(plan, root / "out.mp4");
    AVFormatContext* raw = nullptr;
    ASSERT_EQ(avformat_open_input(&raw, file_url(root / "out.mp4").c_str(), nullptr, nullptr), 0);
    // The wrapper takes over the opened context, so a failed assertion further down still closes
    // it; raw stays in use as a plain alias.
    input_format_ptr format(raw);
    ASSERT_GE(avformat_find_stream_info(raw, nullptr), 0);
    const int video = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // Packets of other streams are released as they are read, so the loop ends with the first
    // video packet still held in key.
    packet_ptr key = make_packet();
    while (av_read_frame(raw, key.get()) >= 0 && key->stream_index != video) av_packet_unref(key.get());
    ASSERT_TRUE(key->flags & AV_PKT_FLAG_KEY);

    const AVCodecParameters* parameters = raw->streams[video]->codecpar;
    h264::stream_parameters stream =
        h264::read_stream_parameters(parameters->extradata, static_cast<std::size_t>(parameters->extradata_size));
    // The check of the prefix below reads exactly four length bytes, so any other size has to stop
    // the test here.
    ASSERT_EQ(stream.nal_length_size, 4);
    const std::vector<std::uint8_t> framed = h264::written_pictures(stream).skipped({1, 2});
    ASSERT_GT(framed.size(), 5u);
    // The big-endian length leaves out its own four bytes: a 10-byte unit would be framed as 0, 0,
    // 0, 10 and fill 14 bytes.
    EXPECT_EQ((std::size_t{framed[0]} << 24 | framed[1] << 16 | framed[2] << 8 | framed[3]), framed.size() - 4);
    // This changes only the parsed copy; the decoder below is set up from the file's own
    // parameters and still expects lengths.
    stream.nal_length_size = 0;
    const std::vector<std::uint8_t> annex_b = h264::written_pictures(stream).skipped({1, 2});
    EXPECT_EQ(std::vector<std::uint8_t>(annex_b.begin(), annex_b.begin() + 4), (std::vector<std::uint8_t>{0, 0, 0, 1}));
    // With both ends given, std::equal also fails if the two units differ in length.
    EXPECT_TRUE(std::equal(annex_b.begin() + 4, annex_b.end(), framed.begin() + 4, framed.end()));

    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    codec_context_ptr decoder(avcodec_alloc_context3(codec));
    ASSERT_GE(avcodec_parameters_to_context(decoder.get(), parameters), 0);
    // Errors must surface instead of being concealed, since a concealed picture could also look
    // like a repeat of the key picture.
    decoder->err_recognition = AV_EF_EXPLODE | AV_EF_CRCCHECK | AV_EF_BITSTREAM | AV_EF_BUFFER | AV_EF_CAREFUL;
    ASSERT_GE(avcodec_open2(decoder.get(), codec, nullptr), 0);
    packet_ptr skip = make_packet();
    // av_new_packet adds the zeroed padding that decoders may read past the data, which the vector
    // lacks.
    ASSERT_GE(av_new_packet(skip.get(), static_cast<int>(framed.size())), 0);
    std::copy(framed.begin(), framed.end(), skip->data);
    skip->pts = skip->dts = key->pts + 1;
    install_log_collector();
    take_log_lines();
    std::vector<std::uint64_t> hashes;
    frame_ptr frame = make_frame();
    // The closing null packet drains the decoder, which may hold pictures back until then.
    for (AVPacket* p : {key.get(), skip.get(), static_cast<AVPacket*>(nullptr)}) {
        EXPECT_GE(avcodec_send_packet(decoder.get(), p), 0);
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) hashes.push_back(hash_of(frame.get()));
    }
    EXPECT_EQ(take_log_lines(), std::vector<std::string>{});
    ASSERT_EQ(hashes.size(), 2u);
    EXPECT_EQ(hashes[0], hashes[1]);
}
