// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/sound/faded_tail.hpp"

#include <algorithm>
#include <cmath>

#include "slideshow/sound/aac.hpp"

namespace tarnquill {
namespace {

// The second encoder warms up this many frames before the junction.
constexpr int fade_warm_up_frames = 3;

// A second encoder, given the kept samples from the fade's start on, faded
// sample by sample: an S-shaped gain (a raised cosine) that leaves the music
// without a kink and reaches silence smoothly at the video's last sample;
// nothing after it. Its packets from the junction on.
std::vector<packet_ptr> encode_faded(const sound_fade& fade, const kept_samples& samples, const AVCodecContext& like,
                                     const std::string& path, const stop_flag* stop) {
    const codec_context_ptr encoder = open_aac_encoder(like.ch_layout.nb_channels, like.sample_rate, path);
    const int size = encoder->frame_size;
    const double length = static_cast<double>(std::max<std::int64_t>(1, fade.end - 1 - fade.fade));
    auto gain = [&](std::int64_t at) {
        if (at < fade.fade) return 1.0;
        if (at >= fade.end) return 0.0;
        const double rest = static_cast<double>(fade.end - 1 - at) / length;  // 1 at the fade's start, 0 at the end
        const double s = std::sin(rest * 1.5707963267948966);
        return s * s;
    };
    const frame_ptr frame = make_frame();
    const packet_ptr packet = make_packet();
    std::vector<packet_ptr> packets;
    std::vector<float> gains(static_cast<std::size_t>(size));
    std::int64_t covered = 0;
    for (std::int64_t at = fade.start; covered < fade.end; at += size) {
        throw_if_stopped(stop);
        prepare_frame(frame.get(), encoder.get(), size, path);
        frame->pts = at;
        for (int i = 0; i < size; ++i) gains[static_cast<std::size_t>(i)] = static_cast<float>(gain(at + i));
        for (std::size_t c = 0; c < samples.size(); ++c) {
            float* to = reinterpret_cast<float*>(frame->extended_data[c]);
            for (int i = 0; i < size; ++i) {
                const auto kept = static_cast<std::size_t>(at + i);
                to[i] = kept < samples[c].size() ? samples[c][kept] * gains[static_cast<std::size_t>(i)] : 0.0f;
            }
        }
        encode_and_drain(encoder.get(), frame.get(), packet.get(), path, [&](AVPacket* p) {
            covered = std::max(covered, p->pts + p->duration);
            if (p->pts < fade.junction) return;
            packets.push_back(make_packet());
            av_packet_move_ref(packets.back().get(), p);
        });
    }
    return packets;
}

}  // namespace

sound_fade fade_for(std::int64_t end, int sample_rate, int frame_size, double seconds) {
    sound_fade f;
    f.end = end;
    f.fade = std::max<std::int64_t>(0, end - std::llround(seconds * sample_rate));
    // The packet at the junction spans the frame before the fade and the
    // first faded one; its first half, where it meets the unfaded packet
    // before it, is unfaded in both.
    f.junction = std::max<std::int64_t>(0, (f.fade / frame_size - 1) * frame_size);
    f.start = std::max<std::int64_t>(0, f.junction - std::int64_t{fade_warm_up_frames} * frame_size);
    return f;
}

std::vector<packet_ptr> faded_tails::tail(const sound_fade& fade, const kept_samples& samples,
                                          const AVCodecContext& like, const std::string& path, const stop_flag* stop) {
    const std::lock_guard<std::mutex> lock(mutex_);
    auto kept = tails_.find(fade);
    if (kept == tails_.end()) {
        kept = tails_.emplace(fade, encode_faded(fade, samples, like, path, stop)).first;
        for (const packet_ptr& p : kept->second) bytes_ += static_cast<std::uint64_t>(p->size);
    }
    std::vector<packet_ptr> copies;
    for (const packet_ptr& p : kept->second) copies.push_back(new_reference(p.get(), path));
    return copies;
}

std::uint64_t faded_tails::bytes() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

}  // namespace tarnquill
