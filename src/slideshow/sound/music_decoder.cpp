// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/sound/music_decoder.hpp"

#include "slideshow/base/sentence.hpp"

namespace tarnquill {
namespace {

// Opens a music file through its own I/O context and decodes it a frame at a time.
// open_music_file() sets up the I/O, the demuxer and the decoder in turn, then has
// next_music_frame() decode one frame as proof of sound. That frame stays in the source with
// have_frame set, so the next call hands it over without decoding. The stop flag is looked at
// between the steps of both, and FFmpeg polls it through this callback.
int interrupted(void* stop) { return stop_requested(static_cast<const stop_flag*>(stop)) ? 1 : 0; }

// Containers that refer to other files (playlists, concatenations) get
// nothing opened: only the file we checked is read.
int refuse_to_open(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

// A file whose first 64 MB give no sound (a huge cover picture in its tag)
// is read no further: said so, in our words rather than those of the
// demuxer that found its reading ended.
void refuse_beyond_limit(const music_source& source) {
    // Returns quietly when the limit was not the cause, so the caller goes on to its other
    // explanations.
    if (!reading_limit_reached(source.io.get())) return;
    take_ffmpeg_message();
    throw failure(sentence(TQ_WORDS("library",
                                    "cannot use audio %1: its first %2 MB hold no sound (a cover picture or tag that "
                                    "large is not read)"),
                           {named(source.path), max_music_bytes_without_sound >> 20}));
}

// A file FFmpeg finds nothing to play in (a byte or two, a tag without
// sound, text named .mp3): said so, with FFmpeg's own reason after it.
void refuse_soundless(int code, const std::string& path) {
    // Other codes, success included, pass through to the caller's check_av.
    if (code != AVERROR_INVALIDDATA && code != AVERROR(EINVAL)) return;
    const std::string detail = take_ffmpeg_message();
    throw failure(sentence(TQ_WORDS("library", "cannot use audio %1: it holds no sound that can be played (%2)"),
                           {named(path), av_error_text(code) + (detail.empty() ? "" : ": " + printable(detail))}));
}

}  // namespace

bool next_music_frame(music_source& source) {
    if (source.have_frame) {
        source.have_frame = false;
        return true;
    }
    // Set anew for each frame decoded, so it bounds the stretch between two frames and not the
    // whole file: a 200 MB track plays on as long as sound keeps coming.
    limit_reading(source.io.get(), max_music_bytes_without_sound);
    while (!source.drained) {
        throw_if_stopped(source.stop.get());
        // The decoder is emptied before it is fed, as one packet can give several frames. Only
        // AVERROR(EAGAIN), its request for more input, leads on to the reading below.
        const int received = avcodec_receive_frame(source.decoder.get(), source.frame.get());
        if (received >= 0) return true;
        if (received == AVERROR_EOF) {
            source.drained = true;
            break;
        }
        if (received != AVERROR(EAGAIN))
            check_av(received, TQ_WORDS("library", "cannot decode audio %1: %2"), source.path);
        if (source.input_done) {
            avcodec_send_packet(source.decoder.get(), nullptr);
            continue;
        }
        const int read = av_read_frame(source.format.get(), source.packet.get());
        if (read == AVERROR_EOF) {
            source.input_done = true;
            // A null packet starts the draining: the decoder gives out the frames it still holds,
            // then AVERROR_EOF, which sets drained.
            avcodec_send_packet(source.decoder.get(), nullptr);
            continue;
        }
        // Asked before the read result is checked, because an interrupted read also returns an
        // error and a cancelled video would be reported as an unreadable file.
        throw_if_stopped(source.stop.get());
        check_av(read, TQ_WORDS("library", "cannot read audio %1: %2"), source.path);
        if (source.packet->stream_index == source.stream_index) {
            const int sent = avcodec_send_packet(source.decoder.get(), source.packet.get());
            // A packet the decoder rejects as invalid data is dropped and reading goes on; other
            // errors end the decoding.
            if (sent < 0 && sent != AVERROR_INVALIDDATA)
                check_av(sent, TQ_WORDS("library", "cannot decode audio %1: %2"), source.path);
        }
        // Done for packets of other streams too, such as a cover picture, as the same packet is
        // filled again by the next read.
        av_packet_unref(source.packet.get());
    }
    return false;
}

music_source open_music_file(std::unique_ptr<source_file> file, const stop_flag* stop) {
    if (file->identity().size == 0)
        throw failure(sentence(TQ_WORDS("library", "cannot use audio %1: the file is empty"), {named(file->path())}));
    music_source source;
    source.path = file->path();
    source.stop = std::make_unique<stop_flag>(stop);
    source.io = open_descriptor_io(file->fd(), false, source.stop.get());
    // Moved only after the path and descriptor were taken from it. The object itself stays where
    // it is, so the descriptor stays open for the I/O context.
    source.file = std::move(file);
    const std::string& path = source.path;

    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) throw std::bad_alloc();
    raw->pb = source.io.get();
    // Tells FFmpeg that the I/O context belongs to the caller, so closing the demuxer leaves it to
    // source.io.
    raw->flags |= AVFMT_FLAG_CUSTOM_IO;
    raw->io_open = refuse_to_open;
    raw->interrupt_callback = {interrupted, source.stop.get()};
    limit_reading(source.io.get(), max_music_bytes_without_sound);
    dictionary options;
    options.set("protocol_whitelist", "file");
    // On failure avformat_open_input frees the context.
    const int opened = avformat_open_input(&raw, file_url(path).c_str(), nullptr, &options.entries);
    throw_if_stopped(source.stop.get());
    // From the narrowest reason to the widest: the limit, then nothing playable, then any other
    // error. A file cut off at the limit can also look like invalid data, so the limit is asked
    // about first.
    if (opened < 0) refuse_beyond_limit(source);
    refuse_soundless(opened, path);
    check_av(opened, TQ_WORDS("library", "cannot open audio %1: %2"), path);
    // The source owns the context only from here on, since a failed opening has already freed it.
    source.format.reset(raw);
    const int probed = avformat_find_stream_info(raw, nullptr);
    throw_if_stopped(source.stop.get());
    if (probed < 0) refuse_beyond_limit(source);
    refuse_soundless(probed, path);
    check_av(probed, TQ_WORDS("library", "cannot read audio %1: %2"), path);
    const AVCodec* codec = nullptr;
    source.stream_index = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (source.stream_index == AVERROR_STREAM_NOT_FOUND)
        throw failure(sentence(TQ_WORDS("library", "cannot use audio %1: it has no audio stream"), {named(path)}));
    // Still negative when there is an audio stream but FFmpeg has no decoder for it.
    check_av(source.stream_index, TQ_WORDS("library", "cannot decode audio %1: %2"), path);
    source.decoder.reset(avcodec_alloc_context3(codec));
    if (!source.decoder) throw std::bad_alloc();
    check_av(avcodec_parameters_to_context(source.decoder.get(), raw->streams[source.stream_index]->codecpar),
             TQ_WORDS("library", "cannot decode audio %1: %2"), path);
    check_av(avcodec_open2(source.decoder.get(), codec, nullptr),
             TQ_WORDS("library", "cannot open the audio decoder for %1: %2"), path);
    // A file is only accepted once it has given sound, and soon.
    if (!next_music_frame(source)) {
        refuse_beyond_limit(source);
        throw failure(
            sentence(TQ_WORDS("library", "cannot decode audio %1: it holds no decodable sound"), {named(path)}));
    }
    // Set only after the trial call, which would otherwise return true at once without having
    // decoded anything.
    source.have_frame = true;
    return source;
}

}  // namespace tarnquill
