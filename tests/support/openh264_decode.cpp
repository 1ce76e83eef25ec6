// SPDX-License-Identifier: GPL-3.0-or-later
#include "openh264_decode.hpp"

#include <wels/codec_api.h>

extern "C" {
#include <libavcodec/bsf.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "slideshow/base/ffmpeg.hpp"

namespace tarnquill::check {
namespace {

// Reads an MP4's H.264 stream with OpenH264 and returns its pictures as tightly packed planes in
// order of time. FFmpeg splits the file into packets, a bitstream filter rewrites each video
// packet, and the decode lambda hands the result to the decoder. Whatever picture comes back goes
// through keep_frame, which copies it out with its time. After the last packet the decoder is
// drained, and only then are the frames sorted. The deleters release decoder and filter on a throw
// as well as on return.
struct decoder_deleter {
    void operator()(ISVCDecoder* d) const {
        d->Uninitialize();
        WelsDestroyDecoder(d);
    }
};
struct filter_deleter {
    void operator()(AVBSFContext* f) const { av_bsf_free(&f); }
};

// Frames with the time of the packet they came from.
using timed_frames = std::vector<std::pair<std::int64_t, std::vector<std::uint8_t>>>;

// A status other than 1 means that the call produced no picture, which is normal while the decoder
// holds pictures back. The planes are the decoder's own memory, so they are copied before the next
// call can reuse them.
void keep_frame(openh264_video& out, timed_frames& frames, unsigned char* const planes[3], const SBufferInfo& info) {
    if (info.iBufferStatus != 1) return;
    const SSysMEMBuffer& b = info.UsrData.sSystemBuffer;
    out.width = b.iWidth;
    out.height = b.iHeight;
    std::vector<std::uint8_t> frame;
    for (int plane = 0; plane < 3; ++plane) {
        // Chroma sides round up: a picture 5 wide has chroma rows of 3.
        const int w = plane ? (b.iWidth + 1) / 2 : b.iWidth, h = plane ? (b.iHeight + 1) / 2 : b.iHeight;
        const int stride = b.iStride[plane ? 1 : 0];
        for (int y = 0; y < h; ++y) {
            // Rows lie a stride apart, which can exceed the width; copying w bytes per row leaves
            // the padding out.
            const unsigned char* row = planes[plane] + static_cast<std::ptrdiff_t>(y) * stride;
            frame.insert(frame.end(), row, row + w);
        }
    }
    frames.emplace_back(static_cast<std::int64_t>(info.uiOutYuvTimeStamp), std::move(frame));
}

}  // namespace

openh264_video decode_with_openh264(const std::string& path) {
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, file_url(path).c_str(), nullptr, nullptr) < 0)
        throw std::runtime_error("cannot open " + path);
    // Owned only from here, since a failed avformat_open_input frees the context itself.
    input_format_ptr format(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0) throw std::runtime_error("cannot read " + path);
    const int video = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0) throw std::runtime_error("no video in " + path);

    // MP4 packets carry lengths; OpenH264 reads start codes, with the
    // parameter sets in the stream.
    AVBSFContext* raw_filter = nullptr;
    if (av_bsf_alloc(av_bsf_get_by_name("h264_mp4toannexb"), &raw_filter) < 0) throw std::bad_alloc();
    std::unique_ptr<AVBSFContext, filter_deleter> filter(raw_filter);
    // The filter takes the parameter sets and the length-field size from these parameters, so they
    // must be in place before av_bsf_init.
    avcodec_parameters_copy(filter->par_in, raw->streams[video]->codecpar);
    if (av_bsf_init(filter.get()) < 0) throw std::runtime_error("cannot convert the packets of " + path);

    ISVCDecoder* raw_decoder = nullptr;
    if (WelsCreateDecoder(&raw_decoder) != 0) throw std::runtime_error("no OpenH264 decoder");
    std::unique_ptr<ISVCDecoder, decoder_deleter> decoder(raw_decoder);
    SDecodingParam parameters{};
    parameters.sVideoProperty.eVideoBsType = VIDEO_BITSTREAM_AVC;
    // With concealment off, damage is not painted over with guessed picture content.
    parameters.eEcActiveIdc = ERROR_CON_DISABLE;
    if (decoder->Initialize(&parameters) != 0) throw std::runtime_error("cannot start OpenH264");

    openh264_video out;
    timed_frames frames;
    packet_ptr packet = make_packet();
    auto decode = [&](AVPacket* p) {
        unsigned char* planes[3] = {};
        SBufferInfo info{};
        const std::int64_t start = raw->streams[video]->start_time == AV_NOPTS_VALUE ? 0 : raw->streams[video]->start_time;
        // Counted from the stream's start: with a start of 1024, a pts of 1536 becomes 512.
        // keep_frame reads the time back from the output as the sort key.
        info.uiInBsTimeStamp = p ? static_cast<unsigned long long>(p->pts - start) : 0;
        const DECODING_STATE state = decoder->DecodeFrame2(p ? p->data : nullptr, p ? p->size : 0, planes, &info);
        // An error is noted and decoding goes on, so one run gathers the reports of all packets.
        if (state != dsErrorFree) out.errors.push_back("decoding state " + std::to_string(state));
        keep_frame(out, frames, planes, info);
    };
    while (av_read_frame(raw, packet.get()) >= 0) {
        if (packet->stream_index == video) {
            av_bsf_send_packet(filter.get(), packet.get());
            // A successful send moves the data into the filter and leaves the packet blank, so the
            // same packet can receive the output.
            while (av_bsf_receive_packet(filter.get(), packet.get()) == 0) {
                decode(packet.get());
                av_packet_unref(packet.get());
            }
        }
        av_packet_unref(packet.get());
    }
    // The pictures still held for reordering: the end of the stream, then
    // what it leaves.
    decode(nullptr);
    bool end = true;
    decoder->SetOption(DECODER_OPTION_END_OF_STREAM, &end);
    for (int remaining = 1; remaining > 0;) {
        decoder->GetOption(DECODER_OPTION_NUM_OF_FRAMES_REMAINING_IN_BUFFER, &remaining);
        if (remaining <= 0) break;
        unsigned char* planes[3] = {};
        SBufferInfo info{};
        decoder->FlushFrame(planes, &info);
        // Also ends the loop when a flush yields nothing, even if the count stays above zero.
        if (info.iBufferStatus != 1) break;
        keep_frame(out, frames, planes, info);
    }
    // Output times 0, 1024, 512 become 0, 512, 1024; frames with equal times keep the decoder's
    // order.
    std::stable_sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [time, frame] : frames) out.frames.push_back(std::move(frame));
    return out;
}

}  // namespace tarnquill::check
