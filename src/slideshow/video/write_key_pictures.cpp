// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "slideshow/base/sentence.hpp"
#include "slideshow/pictures/skip_pictures.hpp"
#include "slideshow/video/writers.hpp"

namespace tarnquill {

// Writes each photo as its encoded key pictures followed by ready-made skip pictures that fill its
// remaining frames. The first photo is taken before the file begins, since its headers describe
// the stream and shape the skips. The skips are built once and reused for every photo, so all the
// photos must share the first one's headers and picture count.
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
        // Numbering continues after the key pictures within the photo: one key picture and 72
        // frames a photo give 71 skips, numbered 1 to 71.
        for (std::int64_t i = first_skip; i < time.frames_per_photo; ++i) skips.push_back(make_skip_picture(h264, i));
    } catch (const std::runtime_error& unusable) {
        // Headers the skipped pictures can't follow: the encoder's doing.
        throw failure(sentence(encoding_failed, {named(file.name()), unusable.what()}));
    }
    file.begin([&](AVCodecParameters* parameters) { set_video_parameters(parameters, file.frame(), first->headers); });

    for (std::size_t k = 0; k < photo_count; ++k) {
        // Reporting before the take lets a stopped video end here instead of waiting for another
        // picture.
        file.report(done);
        const std::shared_ptr<const key_picture> key = k == 0 ? first : take(k);
        // Different headers or another picture count would make the shared skips follow the wrong
        // picture or leave the photo with the wrong number of frames.
        if (key->headers != first->headers || static_cast<std::int64_t>(key->pictures.size()) != first_skip)
            throw std::logic_error("key pictures of one video were coded with different settings");
        for (std::size_t i = 0; i < key->pictures.size(); ++i) {
            // Shown and decoded times are equal because nothing is reordered. With 72 frames a
            // photo and one key picture, photo 1 has its key at 72 and skips from 73 to 143.
            const std::int64_t at = done + static_cast<std::int64_t>(i);
            file.write_picture(key->pictures[i], at, at, i == 0);
        }
        for (std::size_t i = 0; i < skips.size(); ++i) {
            const std::int64_t at = done + first_skip + static_cast<std::int64_t>(i);
            file.write_picture(skips[i], at, at, false);
        }
        done += time.frames_per_photo;
        file.write_sound_to_end_of_photo(k);
        file.report(done);
    }
    file.finish();
}

}  // namespace tarnquill
