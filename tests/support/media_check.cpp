// SPDX-License-Identifier: GPL-3.0-or-later
#include "media_check.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>

namespace tarnquill::check {
namespace {

// Decodes finished videos strictly and hands tests what came out: hashes of the frames, runs of
// equal frames, packet times, sound samples and the messages FFmpeg logged meanwhile. Beside that
// it makes scratch folders and plans, and runs code in a child process where chosen system calls
// fail. The log lines are the state shared here: the callback adds to them under the mutex, and
// decoding empties them at its start and takes them at its end. A system call filter cannot be
// taken off again, so it belongs inside the child process, before the calls that are to fail.
std::mutex log_mutex;
std::vector<std::string> log_lines;

// In front of the library's own handler, which still explains failures.
void collect_log(void* context, int level, const char* format, va_list args) {
    // Formatting uses up a va_list, and the message is formatted twice, so the library's handler
    // gets its own copy.
    va_list for_library;
    va_copy(for_library, args);
    keep_ffmpeg_message(context, level, format, for_library);
    va_end(for_library);
    // FFmpeg's levels grow as messages matter less: this keeps warnings and errors and drops info
    // and debug lines.
    if (level > AV_LOG_WARNING) return;
    char line[1024];
    int prefix = 1;
    av_log_format_line2(context, level, format, args, line, sizeof line, &prefix);
    std::lock_guard<std::mutex> lock(log_mutex);
    log_lines.push_back(std::string(line));
}

// FNV-style mixing of one std::hash per row, so the order of rows and planes counts. Only the
// visible width of each row is hashed: the padding up to linesize may differ between equal
// pictures. Expects 8-bit planar 4:2:0, and the values are for comparing within one program run,
// not for storing.
std::uint64_t frame_hash(const AVFrame* f) {
    std::uint64_t h = 14695981039346656037ull;
    for (int plane = 0; plane < 3; ++plane) {
        // Chroma planes are half size, rounded up: a width of 5 has 3 chroma samples.
        const int w = plane ? (f->width + 1) / 2 : f->width, rows = plane ? (f->height + 1) / 2 : f->height;
        for (int y = 0; y < rows; ++y) {
            const char* row = reinterpret_cast<const char*>(f->data[plane] + std::ptrdiff_t{y} * f->linesize[plane]);
            h = (h ^ std::hash<std::string_view>{}(std::string_view(row, static_cast<std::size_t>(w)))) *
                1099511628211ull;
        }
    }
    return h;
}

// Top-level MP4 boxes in file order.
std::vector<std::string> top_level_boxes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> boxes;
    for (;;) {
        unsigned char header[16];
        if (!in.read(reinterpret_cast<char*>(header), 8)) break;
        std::uint64_t size = (std::uint64_t{header[0]} << 24) | (header[1] << 16) | (header[2] << 8) | header[3];
        boxes.emplace_back(reinterpret_cast<char*>(header + 4), 4);
        std::uint64_t header_size = 8;
        // A size of 1 means the real size is the 64-bit number after the name, which makes the
        // header 16 bytes.
        if (size == 1) {
            in.read(reinterpret_cast<char*>(header + 8), 8);
            size = 0;
            for (int i = 8; i < 16; ++i) size = (size << 8) | header[i];
            header_size = 16;
        }
        // A size of 0 means the box runs to the end of the file, so no other can follow.
        if (size == 0) break;
        // The size counts the header already read: for a box of 32 bytes with a short header, 24
        // are skipped.
        in.seekg(static_cast<std::streamoff>(size - header_size), std::ios::cur);
    }
    return boxes;
}

}  // namespace

void install_log_collector() { av_log_set_callback(collect_log); }

// Test programs install it at start-up, as programs install the library's.
const bool collector_installed = (install_log_collector(), true);

// Swapping under the lock empties the list in the same step, so a line is handed out once and none
// is lost between reading and clearing.
std::vector<std::string> take_log_lines() {
    std::lock_guard<std::mutex> lock(log_mutex);
    std::vector<std::string> taken;
    taken.swap(log_lines);
    return taken;
}

decoded_video decode_video(const std::string& path) {
    // FFmpeg holds a single log callback, so this puts the collector back if something else was
    // installed since. Lines left from earlier work are then thrown away, so that the messages
    // returned belong to this file.
    install_log_collector();
    take_log_lines();
    decoded_video out;
    AVFormatContext* raw = nullptr;
    check_av(avformat_open_input(&raw, file_url(path).c_str(), nullptr, nullptr), "cannot open %1: %2", path);
    // Owns the context from here on, so the later throws still close the file.
    input_format_ptr format(raw);
    check_av(avformat_find_stream_info(raw, nullptr), "cannot read the streams of %1: %2", path);
    const int vi = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int ai = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (vi < 0 || ai < 0) throw std::runtime_error("missing stream in " + path);

    auto open_decoder = [&](int index) {
        const AVCodecParameters* par = raw->streams[index]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        codec_context_ptr ctx(avcodec_alloc_context3(codec));
        avcodec_parameters_to_context(ctx.get(), par);
        ctx->thread_count = 1;
        // Strict decoding: with AV_EF_EXPLODE, errors the decoder detects make it fail instead of
        // being concealed.
        ctx->err_recognition = AV_EF_CRCCHECK | AV_EF_BITSTREAM | AV_EF_BUFFER | AV_EF_EXPLODE | AV_EF_CAREFUL |
                               AV_EF_COMPLIANT | AV_EF_AGGRESSIVE;
        check_av(avcodec_open2(ctx.get(), codec, nullptr), "cannot open the decoder of %1: %2", path);
        return ctx;
    };
    codec_context_ptr video = open_decoder(vi), audio = open_decoder(ai);
    out.video_codec = avcodec_get_name(raw->streams[vi]->codecpar->codec_id);
    out.audio_codec = avcodec_get_name(raw->streams[ai]->codecpar->codec_id);
    out.width = raw->streams[vi]->codecpar->width;
    out.height = raw->streams[vi]->codecpar->height;
    out.colorspace = raw->streams[vi]->codecpar->color_space;
    out.color_range = raw->streams[vi]->codecpar->color_range;
    out.audio_rate = raw->streams[ai]->codecpar->sample_rate;
    out.audio_channels = raw->streams[ai]->codecpar->ch_layout.nb_channels;
    const AVRational video_tb = raw->streams[vi]->time_base;

    frame_ptr frame = make_frame();
    packet_ptr packet = make_packet();
    // Takes every frame the decoder has ready. EAGAIN (it needs another packet) and EOF (it is
    // drained) are the normal ends.
    auto take_frames = [&](AVCodecContext* ctx, bool is_video) {
        for (;;) {
            const int got = avcodec_receive_frame(ctx, frame.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
            check_av(got, "cannot decode %1: %2", path);
            if (is_video) {
                const std::uint64_t h = frame_hash(frame.get());
                // A new run starts when the hash differs from the previous frame's, so three
                // photos of 48 frames give run lengths 48, 48, 48. A picture that returns after
                // another one starts a run of its own.
                if (out.frame_hashes.empty() || out.frame_hashes.back() != h) {
                    // The clone holds its own reference to the picture, which therefore outlives
                    // the unref below.
                    out.distinct_frames.emplace_back(av_frame_clone(frame.get()));
                    out.run_lengths.push_back(0);
                }
                out.frame_hashes.push_back(h);
                out.frame_types.push_back(av_get_picture_type_char(frame->pict_type));
                ++out.run_lengths.back();
            } else {
                const int channels = frame->ch_layout.nb_channels;
                // The samples are read as planar floats, one plane per channel, as FFmpeg's AAC
                // decoder gives them.
                const auto* first = reinterpret_cast<const float*>(frame->extended_data[0]);
                out.audio_first_channel.insert(out.audio_first_channel.end(), first, first + frame->nb_samples);
                for (int i = 0; i < frame->nb_samples; ++i) {
                    // Counted from the start of the sound, not of this frame: at 44100 Hz, sample
                    // 44099 falls in second 0 and sample 44100 in second 1.
                    const auto second = static_cast<std::size_t>((out.audio_samples + i) / frame->sample_rate);
                    if (out.audio_peak_per_second.size() <= second) out.audio_peak_per_second.resize(second + 1, 0);
                    for (int c = 0; c < channels; ++c) {
                        const float v = std::fabs(reinterpret_cast<const float*>(frame->extended_data[c])[i]);
                        out.audio_peak_per_second[second] = std::max(out.audio_peak_per_second[second], v);
                    }
                }
                out.audio_samples += frame->nb_samples;
            }
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(raw, packet.get()) >= 0) {
        AVCodecContext* ctx = packet->stream_index == vi   ? video.get()
                              : packet->stream_index == ai ? audio.get()
                                                           : nullptr;
        if (ctx == video.get()) {
            // Times are turned into frame numbers at 24 frames per second: in a time base of
            // 1/12288, a pts of 512 becomes 1.
            out.packet_pts.push_back(av_rescale_q(packet->pts, video_tb, AVRational{1, 24}));
            out.packet_dts.push_back(av_rescale_q(packet->dts, video_tb, AVRational{1, 24}));
            out.packet_key.push_back((packet->flags & AV_PKT_FLAG_KEY) != 0);
        }
        if (ctx) {
            // The decoder was emptied after the packet before, so it has room for this one.
            check_av(avcodec_send_packet(ctx, packet.get()), "cannot decode %1: %2", path);
            take_frames(ctx, ctx == video.get());
        }
        av_packet_unref(packet.get());
    }
    // A null packet tells a decoder that the stream has ended, and it then gives out the frames it
    // still held back. Without this the last frames could be missing from the counts.
    for (AVCodecContext* ctx : {video.get(), audio.get()}) {
        avcodec_send_packet(ctx, nullptr);
        take_frames(ctx, ctx == video.get());
    }
    out.video_seconds = static_cast<double>(out.frame_hashes.size()) / 24.0;
    out.audio_seconds = out.audio_rate ? static_cast<double>(out.audio_samples) / out.audio_rate : 0;
    // Taken after the draining, so messages about the last frames are included.
    out.decoder_messages = take_log_lines();
    const auto boxes = top_level_boxes(path);
    const auto moov = std::find(boxes.begin(), boxes.end(), "moov"),
               mdat = std::find(boxes.begin(), boxes.end(), "mdat");
    // Both boxes must be present before their order means anything, since a missing one is found
    // at the end of the list. With moov first, a player can start before it has the whole file.
    out.index_before_data = moov != boxes.end() && mdat != boxes.end() && moov < mdat;
    return out;
}

// Chroma is shared by 2 x 2 pixels: (5, 7) reads luma at (5, 7) and chroma at (2, 3). The position
// must lie inside the frame, as nothing here checks it.
yuv pixel_at(const AVFrame* f, int x, int y) {
    return {f->data[0][y * f->linesize[0] + x], f->data[1][(y / 2) * f->linesize[1] + x / 2],
            f->data[2][(y / 2) * f->linesize[2] + x / 2]};
}

// BT.601 in limited range, luma 16 to 235 and chroma 16 to 240 around 128. Black gives 16, 128,
// 128; pure red (255, 0, 0) gives 81, 90, 240.
yuv expected_yuv(int r, int g, int b) {
    const double kr = 0.299, kb = 0.114, kg = 1 - kr - kb;
    const double y = (kr * r + kg * g + kb * b) / 255.0;
    const double u = (b / 255.0 - y) / (2 * (1 - kb)), v = (r / 255.0 - y) / (2 * (1 - kr));
    return {static_cast<int>(std::lround(16 + 219 * y)), static_cast<int>(std::lround(128 + 224 * u)),
            static_cast<int>(std::lround(128 + 224 * v))};
}

bool close_to(const yuv& a, const yuv& b, int tolerance) {
    return std::abs(a.y - b.y) <= tolerance && std::abs(a.u - b.u) <= tolerance && std::abs(a.v - b.v) <= tolerance;
}

scratch_folder::scratch_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnquill-test-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so the pattern must be a writable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

scratch_folder::~scratch_folder() {
    std::error_code ec;
    // A folder whose write permission was taken away would refuse the removal of its entries, so
    // the owner's rights come back first. Errors go to ec because a destructor must not throw.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path, ec);
}

std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The directory iterator promises no order; sorting lets tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

slideshow_plan plan_of(std::vector<std::string> images, int seconds, std::string music) {
    slideshow_plan plan;
    // The count must be read before the images are moved away below. Three images of 2 s make a
    // total of 6 s.
    plan.random_images = static_cast<int>(images.size());
    plan.random_time = seconds;
    plan.total_video_time = plan.random_images * seconds;
    plan.selected_images = std::move(images);
    plan.selected_audio = std::move(music);
    return plan;
}

// The listing itself holds a descriptor open and is counted too, so compare two counts rather than
// rely on one.
int open_descriptor_count() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) count += entry.path() != "";
    return count;
}

// A file that cannot be opened reads as an empty string.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Installs a seccomp filter under which the listed calls return their error without being run. It
// stays for the life of the process and passes to its children. Rules are tried in order and the
// first match decides. False means that no filter is in force.
bool make_calls_fail(const std::vector<failing_call>& calls) {
#if !defined(__x86_64__)
    return false;  // the filter below is written for x86-64
#endif
    std::vector<sock_filter> program;
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
    // Call numbers differ between architectures: on x86-64 this jumps over the next instruction to
    // the rules, otherwise everything is allowed.
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    for (const failing_call& c : calls) {
        // The errno travels in the low 16 bits of the filter's return value.
        const auto fail =
            static_cast<std::uint32_t>(SECCOMP_RET_ERRNO | (static_cast<unsigned>(c.error) & SECCOMP_RET_DATA));
        // Loaded again for each rule, because a rule that looks at an argument leaves that
        // argument in the accumulator.
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        if (c.argument < 0) {
            program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(c.number), 0, 1));
            program.push_back(BPF_STMT(BPF_RET | BPF_K, fail));
            continue;
        }
        // Another call number skips the three instructions left of this rule: load, compare and
        // return.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(c.number), 0, 3));
        // Arguments take 8 bytes each and the filter loads 4: on little-endian x86-64 this is the
        // argument's low half. Argument 1 lies 8 bytes after args.
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                   static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * c.argument)));
        // JSET matches when the argument shares at least one bit with the value, JEQ when its low
        // half equals it.
        program.push_back(BPF_JUMP(BPF_JMP | (c.match_bits ? BPF_JSET : BPF_JEQ) | BPF_K, c.value, 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, fail));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // Without no_new_privs the kernel refuses a filter from an unprivileged process, so that comes
    // first.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// Returns the body's result as an exit status, of which 8 bits survive. 101 stands for an
// exception and 100 for a child that did not exit normally, so bodies should return other numbers.
// Only that number comes back: variables the body changes are the child's copies.
int in_child(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            // _exit skips the exit handlers and static destructors inherited from the test
            // program.
            _exit(body());
        } catch (...) {
            _exit(101);  // never back into the test program's own code
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

}  // namespace tarnquill::check

namespace tarnquill::check {

std::uint64_t hash_of(const AVFrame* frame) { return frame_hash(frame); }

// For H.264 in MP4 this is the avcC record, where byte 1 is the profile and byte 3 the level. The
// bytes are copied before the file is closed.
std::vector<std::uint8_t> video_extradata(const std::string& path) {
    AVFormatContext* raw = nullptr;
    check_av(avformat_open_input(&raw, file_url(path).c_str(), nullptr, nullptr), "cannot open %1: %2", path);
    input_format_ptr format(raw);
    check_av(avformat_find_stream_info(raw, nullptr), "cannot read the streams of %1: %2", path);
    const AVCodecParameters* par =
        raw->streams[av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)]->codecpar;
    return std::vector<std::uint8_t>(par->extradata, par->extradata + par->extradata_size);
}

// Hash of the frame shown at frame_index, reached by seeking, comparable with those of
// decode_video. Returns 0 when the seek does not land exactly on a keyframe at that frame, or when
// it does not decode.
std::uint64_t frame_hash_after_seek(const std::string& path, std::int64_t frame_index) {
    AVFormatContext* raw = nullptr;
    check_av(avformat_open_input(&raw, file_url(path).c_str(), nullptr, nullptr), "cannot open %1: %2", path);
    input_format_ptr format(raw);
    check_av(avformat_find_stream_info(raw, nullptr), "cannot read the streams of %1: %2", path);
    const int vi = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    AVStream* stream = raw->streams[vi];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    codec_context_ptr ctx(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(ctx.get(), stream->codecpar);
    ctx->thread_count = 1;
    check_av(avcodec_open2(ctx.get(), codec, nullptr), "cannot open the decoder of %1: %2", path);
    const std::int64_t target = av_rescale_q(frame_index, AVRational{1, 24}, stream->time_base);
    // Backward lands on a keyframe at or before the target, so an index without a keyframe shows
    // up as an earlier pts below.
    check_av(av_seek_frame(raw, vi, target, AVSEEK_FLAG_BACKWARD), "seek", path);
    packet_ptr packet = make_packet();
    frame_ptr frame = make_frame();
    while (av_read_frame(raw, packet.get()) >= 0) {
        if (packet->stream_index == vi) {
            // The very first packet after the seek must be the wanted keyframe.
            if (packet->pts != target || !(packet->flags & AV_PKT_FLAG_KEY)) return 0;
            avcodec_send_packet(ctx.get(), packet.get());
            // Ending the stream after one packet makes the decoder give out its frame at once
            // instead of waiting for more.
            avcodec_send_packet(ctx.get(), nullptr);
            if (avcodec_receive_frame(ctx.get(), frame.get()) < 0) return 0;
            return frame_hash(frame.get());
        }
        av_packet_unref(packet.get());
    }
    return 0;
}

// Leaves behind what an interrupted run might: a folder holding an unfinished video, or a plain
// file of that name. The parent folder must exist already.
void leave_stale(const std::string& folder, const std::string& name, bool as_folder) {
    const std::string path = folder + "/" + name;
    if (as_folder) {
        std::filesystem::create_directory(path);
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // this returns.
        std::ofstream(path + "/created_video_0.mp4") << "half a video";
    } else {
        std::ofstream(path) << "half a video";
    }
}

}  // namespace tarnquill::check
