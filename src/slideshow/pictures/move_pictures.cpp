// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/pictures/move_pictures.hpp"

#include <algorithm>
#include <cmath>

#include "slideshow/base/sentence.hpp"
#include "slideshow/h264/parameter_sets.hpp"
#include "slideshow/h264/written_pictures.hpp"
#include "slideshow/pictures/move_vectors.hpp"

namespace tarnquill {
namespace {

// Our pictures as kept: the lists' lengths, the bits of the last byte used,
// then the slice data.
std::vector<std::uint8_t> kept_form(const h264::coded_macroblocks& m) {
    // The two lengths share one byte, list 0's in the low four bits and list 1's in the high four,
    // so each must stay below 16: lengths 2 and 2 are kept as 34. macroblocks_of() reads the same
    // layout back.
    std::vector<std::uint8_t> kept{static_cast<std::uint8_t>(m.references[0] | m.references[1] << 4),
                                   static_cast<std::uint8_t>(m.data.used)};
    kept.insert(kept.end(), m.data.bytes.begin(), m.data.bytes.end());
    return kept;
}

}  // namespace

key_picture encode_move(const move_canvas& canvas, const moving_photo& photo, const std::vector<std::int64_t>& times,
                        std::int64_t until, const key_picture_settings& settings, const std::string& output_name,
                        const stop_flag* stop) {
    const video_frame& frame = canvas.frame();
    // One picture for each of the times, so that ours, added next, begin at index times.size(),
    // where picture_between() expects them.
    key_picture result = code_pictures(
        frame.even_width, frame.even_height, settings, times.size(),
        [&](std::size_t i) { return canvas.render(window_at(photo.move, static_cast<double>(times[i]), photo.place)); },
        output_name, stop);
    return extend_move(std::move(result), photo, times, until, output_name, stop);
}

bool moves_until(const key_picture& pictures, const std::vector<std::int64_t>& times, std::int64_t until) {
    // Ours are kept in order of time, so holding the last one needed means holding them all. Going
    // back from `until` passes over times that are the encoder's or beyond its last; with none of
    // ours left, nothing is missing. `times` must not be empty.
    for (std::int64_t t = until; t > times.front(); --t)
        if (const auto at = picture_between(times, t)) return *at < pictures.pictures.size();
    return true;
}

key_picture extend_move(key_picture pictures, const moving_photo& photo, const std::vector<std::int64_t>& times,
                        std::int64_t until, const std::string& output_name, const stop_flag* stop) {
    // Ours: each frame between two of the encoder's, from both.
    h264::stream_parameters stream;
    try {
        stream = h264::read_stream_parameters(pictures.headers.data(), pictures.headers.size());
    } catch (const std::runtime_error& unusable) {
        throw failure(sentence(encoding_failed, {named(output_name), unusable.what()}));
    }
    const h264::written_pictures written(stream);
    const int width = stream.width(), height = stream.height();
    for (std::size_t i = 1; i < times.size(); ++i) {
        for (std::int64_t t = times[i - 1] + 1; t < times[i] && t <= until; ++t) {
            // t is strictly between two neighbouring times here, so there is an index. Going
            // through the times in order makes each push_back land on just that index.
            if (*picture_between(times, t) < pictures.pictures.size()) continue;  // made for a shorter showing
            throw_if_stopped(stop);
            // Where only one anchor can give a block, move_vectors() makes both lists two long, so
            // the lengths can differ from picture to picture and are kept with each.
            const h264::motion_field field =
                move_vectors({&photo, t, times[i - 1]}, {&photo, t, times[i]}, false, true, width, height);
            pictures.pictures.push_back(kept_form(written.code(field)));
        }
    }
    return pictures;
}

std::optional<std::size_t> picture_between(const std::vector<std::int64_t>& times, std::int64_t t) {
    if (times.empty() || t <= times.front() || t >= times.back()) return std::nullopt;
    // The check above leaves t inside the range, so `after` is neither begin() nor end() and the
    // time before it can be read.
    const auto after = std::upper_bound(times.begin(), times.end(), t);
    if (*(after - 1) == t) return std::nullopt;  // the encoder's
    // Ours come after the encoder's, one for each time but theirs.
    const auto encoders_before = static_cast<std::int64_t>(after - times.begin());
    // With times 0, 4 and 8, t = 5 has two of the encoder's before it: 3 + (5 - 0 - 2) = 6, after
    // 1, 2 and 3 at indexes 3 to 5.
    return times.size() + static_cast<std::size_t>(t - times.front() - encoders_before);
}

h264::coded_macroblocks macroblocks_of(const std::vector<std::uint8_t>& kept) {
    if (kept.size() < 2) throw std::logic_error("a moving photo's picture kept without its macroblocks");
    h264::coded_macroblocks m;
    m.references[0] = kept[0] & 15;
    m.references[1] = kept[0] >> 4;
    m.data.used = kept[1];
    m.data.bytes.assign(kept.begin() + 2, kept.end());
    return m;
}

}  // namespace tarnquill
