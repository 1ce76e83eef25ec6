// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <memory>

#include "slideshow/base/sentence.hpp"
#include "slideshow/pictures/skip_pictures.hpp"
#include "slideshow/video/writers.hpp"

namespace tarnquill {
namespace {

// A packet of `bytes` at frame `index`, one frame long.
void write_picture(video_file& file, const std::vector<std::uint8_t>& bytes, std::int64_t index, bool key,
                   AVPacket* packet) {
    check_av(av_new_packet(packet, static_cast<int>(bytes.size())), cannot_write_video, file.name());
    std::memcpy(packet->data, bytes.data(), bytes.size());
    packet->pts = packet->dts = index;
    packet->duration = 1;
    if (key) packet->flags |= AV_PKT_FLAG_KEY;
    file.write_video(packet);
}

}  // namespace

void write_key_pictures_and_skips(video_file& file, key_picture_jobs& jobs, std::size_t photo_count) {
    const timeline& time = file.time();
    std::int64_t done = 0;
    // The stream's headers come with the first key picture.
    file.report(0);
    auto take = [&](std::size_t k) {
        return measured(file.timing(), &video_timing::key_pictures, [&] { return jobs.take(k); });
    };
    const std::shared_ptr<const key_picture> first = take(0);
    const auto first_skip = static_cast<std::int64_t>(first->pictures.size());
    std::vector<std::vector<std::uint8_t>> skips;
    try {
        const h264_parameters h264 = parse_h264_headers(first->headers.data(), first->headers.size());
        for (std::int64_t i = first_skip; i < time.frames_per_photo; ++i) skips.push_back(make_skip_picture(h264, i));
    } catch (const std::runtime_error& unusable) {
        // Headers the skipped pictures can't follow: the encoder's doing.
        throw failure(sentence(encoding_failed, {named(file.name()), unusable.what()}));
    }
    file.begin([&](AVCodecParameters* parameters) { set_video_parameters(parameters, file.frame(), first->headers); });

    packet_ptr packet = make_packet();
    for (std::size_t k = 0; k < photo_count; ++k) {
        file.report(done);
        const std::shared_ptr<const key_picture> key = k == 0 ? first : take(k);
        if (key->headers != first->headers || static_cast<std::int64_t>(key->pictures.size()) != first_skip)
            throw std::logic_error("key pictures of one video were coded with different settings");
        for (std::size_t i = 0; i < key->pictures.size(); ++i)
            write_picture(file, key->pictures[i], done + static_cast<std::int64_t>(i), i == 0, packet.get());
        for (std::size_t i = 0; i < skips.size(); ++i)
            write_picture(file, skips[i], done + first_skip + static_cast<std::int64_t>(i), false, packet.get());
        done += time.frames_per_photo;
        file.write_sound_to_end_of_photo(k);
        file.report(done);
    }
    file.finish();
}

}  // namespace tarnquill
