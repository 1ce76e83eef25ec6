// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/key_picture.hpp"

#include <numeric>

#include "slideshow/base/sentence.hpp"

namespace tarnquill {

// Runs a newly opened libx264 over a photo's pictures and collects the outcome in memory:
// parameter sets from the encoder's extradata, then one packet for each picture. A still photo is
// the case where code_pictures gets the same frame every time. The caller receives a complete set
// that starts with a keyframe, or an exception.
std::size_t key_picture::bytes() const {
    return std::accumulate(pictures.begin(), pictures.end(), headers.size(),
                           [](std::size_t sum, const std::vector<std::uint8_t>& p) { return sum + p.size(); });
}

key_picture encode_key_picture(const AVFrame* frame, const key_picture_settings& settings,
                               const std::string& output_name) {
    return code_pictures(
        frame->width, frame->height, settings, static_cast<std::size_t>(settings.refinement_pictures) + 1,
        [&](std::size_t) {
            // A new reference each time, because code_pictures writes pts and pict_type on what it
            // gets; the pixels are shared and the caller's frame keeps its own fields.
            frame_ptr picture = make_frame();
            check_av(av_frame_ref(picture.get(), frame), encoding_failed, output_name);
            return picture;
        },
        output_name);
}

key_picture code_pictures(int width, int height, const key_picture_settings& settings, std::size_t count,
                          const std::function<frame_ptr(std::size_t)>& picture, const std::string& output_name,
                          const stop_flag* stop) {
    codec_context_ptr encoder = open_key_picture_encoder(width, height, settings, output_name);
    key_picture result;
    result.headers.assign(encoder->extradata, encoder->extradata + encoder->extradata_size);
    packet_ptr packet = make_packet();
    auto keep = [&](const AVPacket* p) {
        const bool key = (p->flags & AV_PKT_FLAG_KEY) != 0;
        // The list is empty only for the first packet, so this rejects both a first picture that
        // isn't a keyframe and a later one that is.
        if (key != result.pictures.empty())
            throw failure(sentence(encoding_failed,
                                   {named(output_name), "libx264 did not give a keyframe where one was forced"}));
        result.pictures.emplace_back(p->data, p->data + p->size);
    };
    for (std::size_t i = 0; i < count; ++i) {
        throw_if_stopped(stop);
        frame_ptr next = picture(i);
        next->pts = static_cast<std::int64_t>(i);
        next->pict_type = i == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_P;
        encode_and_drain(encoder.get(), next.get(), packet.get(), output_name, keep);
    }
    // A null frame flushes the encoder; pictures it still holds back arrive only now, so the count
    // is checked afterwards.
    encode_and_drain(encoder.get(), nullptr, packet.get(), output_name, keep);
    if (result.pictures.size() != count)
        throw failure(sentence(encoding_failed, {named(output_name), "libx264 gave too few pictures"}));
    return result;
}

}  // namespace tarnquill
