// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <memory>

#include "slideshow/base/sentence.hpp"
#include "slideshow/pictures/dissolves.hpp"
#include "slideshow/pictures/skip_pictures.hpp"
#include "slideshow/video/writers.hpp"

namespace tarnquill {
namespace {

// A dissolve, and each fade: half a second.
constexpr std::int64_t dissolve_frames = frames_per_second / 2;

// The video stream's pictures in coding order, each with its frame_num and
// the frame it is shown at; a key picture may be coded ahead of the
// pictures shown before it, one picture at most, so a picture's decoding
// time is one frame before its coding place.
class picture_sequence {
public:
    picture_sequence(video_file& file, const h264_parameters& stream) : file_(file), stream_(stream) {}

    // A key picture shown at `shown`: the IDR picture that begins the
    // stream, or a reference I picture that is not one.
    void key(const key_picture& key, const h264_parameters& coded, std::int64_t shown, bool idr) {
        if (idr) next_frame_num_ = 0;
        write(renumbered_key_picture(key.pictures.front(), coded, stream_, numbers(shown), idr), shown, true, idr);
    }
    // Frames first..last repeating the reference picture before them.
    void repeats(std::int64_t first, std::int64_t last) {
        for (std::int64_t shown = first; shown <= last; ++shown)
            write(make_skip_picture(stream_, numbers(shown)), shown, true, false);
    }
    // The frames strictly between `from` and `to`, both references already
    // coded (the one shown before and the one shown after), each the mean
    // of the two weighted by where it lies between them.
    void dissolve(std::int64_t from, std::int64_t to) {
        for (std::int64_t shown = from + 1; shown < to; ++shown) {
            const double share = static_cast<double>(shown - from) / static_cast<double>(to - from);
            const int weight = std::clamp(static_cast<int>(std::lround(128 * share)), 1, 127);
            write(make_dissolve_picture(stream_, numbers(shown), weight), shown, false, false);
        }
    }

private:
    picture_numbers numbers(std::int64_t shown) const { return {next_frame_num_, 2 * shown}; }

    void write(const std::vector<std::uint8_t>& bytes, std::int64_t shown, bool reference, bool key) {
        file_.write_picture(bytes, shown, coded_++ - 1, key);
        if (reference) ++next_frame_num_;
    }

    video_file& file_;
    const h264_parameters& stream_;
    std::int64_t coded_ = 0;
    std::int64_t next_frame_num_ = 0;
};

}  // namespace

void write_key_pictures_and_dissolves(video_file& file, key_picture_jobs& jobs, std::size_t photo_count) {
    const timeline& time = file.time();
    const std::int64_t per_photo = time.frames_per_photo, last_frame = time.total_frames - 1;
    file.report(0);
    auto take = [&](std::size_t k) {
        return measured(file.timing(), &video_timing::key_pictures, [&] { return jobs.take(k); });
    };
    const std::shared_ptr<const key_picture> black = jobs.black();
    std::shared_ptr<const key_picture> key = take(0);
    h264_parameters coded, stream;
    std::vector<std::uint8_t> headers;
    try {
        coded = parse_h264_headers(black->headers.data(), black->headers.size());
        headers = dissolve_headers(black->headers);
        stream = parse_h264_headers(headers.data(), headers.size());
    } catch (const std::runtime_error& unusable) {
        // Headers the pictures written here can't follow: the encoder's doing.
        throw failure(sentence(encoding_failed, {named(file.name()), unusable.what()}));
    }
    file.begin([&](AVCodecParameters* parameters) { set_video_parameters(parameters, file.frame(), headers, 1); });
    const auto check = [&](const key_picture& k) {
        if (k.headers != black->headers || k.pictures.size() != 1)
            throw std::logic_error("key pictures of one video were coded with different settings");
    };

    picture_sequence pictures(file, stream);
    // Photo k owns frames k * per_photo on; its key picture is shown in the
    // middle of the dissolve that leads to it, half a dissolve after its
    // first frame (a whole fade after the black one that begins the video).
    pictures.key(*black, coded, 0, true);
    std::int64_t before = 0;  // the reference picture shown last
    for (std::size_t k = 0; k < photo_count; ++k) {
        const std::int64_t first = static_cast<std::int64_t>(k) * per_photo;
        file.report(std::max<std::int64_t>(0, first - dissolve_frames / 2));
        if (k > 0) key = take(k);
        check(*key);
        const std::int64_t shown = k == 0 ? dissolve_frames : first + dissolve_frames / 2;
        pictures.key(*key, coded, shown, false);
        pictures.dissolve(before, shown);
        const bool last = k + 1 == photo_count;
        before = last ? last_frame - dissolve_frames : first + per_photo - dissolve_frames / 2 - 1;
        pictures.repeats(shown + 1, before);
        file.write_sound_to_end_of_photo(k);
    }
    pictures.key(*black, coded, last_frame, false);
    pictures.dissolve(before, last_frame);
    file.report(time.total_frames);
    file.finish();
}

}  // namespace tarnquill
