// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/sentence.hpp"
#include "slideshow/video/writers.hpp"

namespace tarnquill {

// Encodes every frame of every photo, handing packets to the file as the encoder releases them.
// The encoder is opened first because the stream's parameters are copied from it before the header
// is written. The photo set is used up on the way: pictures and file bytes are released as their
// turn passes, which limits the memory held.
void write_every_frame(video_file& file, video_photos& set, const encoder_tuning& tuning) {
    const fit_box& box = file.video().settings.box;
    const video_frame& frame = set.frame;
    std::vector<shown_photo>& photos = set.photos;
    codec_context_ptr encoder =
        open_video_encoder(frame.even_width, frame.even_height, file.wants_global_headers(), tuning, file.name());
    file.begin([&](AVCodecParameters* parameters) {
        check_av(avcodec_parameters_from_context(parameters, encoder.get()), cannot_write_video, file.name());
    });
    const timeline& time = file.time();
    packet_ptr packet = make_packet();
    auto write = [&](AVPacket* p) { file.write_video(p); };
    for (std::size_t k = 0; k < photos.size(); ++k) {
        const std::int64_t first = static_cast<std::int64_t>(k) * time.frames_per_photo;
        file.report(first);
        shown_photo& photo = photos[k];
        frame_ptr picture;
        if (photo.picture) {
            picture = compose_frame(frame, *photo.picture);
            photo.picture.reset();
        } else {
            // Bytes still held from the check are moved out and freed after this photo; otherwise
            // the file is read again.
            const jpeg_photo bytes = photo.file.data.empty() ? reread_photo(photo, box, {}) : std::move(photo.file);
            picture = compose_frame(frame, decode_photo(bytes, box));
        }
        for (std::int64_t i = 0; i < time.frames_per_photo; ++i) {
            // The same composed picture is sent for the photo's whole time, and only its timestamp
            // moves: with 72 frames a photo, photo 2 covers 144 to 215.
            picture->pts = first + i;
            picture->pict_type = i == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
            encode_and_drain(encoder.get(), picture.get(), packet.get(), file.name(), write);
            file.report(first + i + 1);
        }
        file.write_sound_to_end_of_photo(k);
    }
    // A null frame tells the encoder that the input has ended, so the packets it still holds back
    // come out before the file is finished.
    encode_and_drain(encoder.get(), nullptr, packet.get(), file.name(), write);
    file.finish();
}

}  // namespace tarnquill
