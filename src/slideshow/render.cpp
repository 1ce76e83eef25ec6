// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering one plan into an MP4 file: H.264 (libx264) video, AAC audio.
//
// The stages, in order: the photos (all checked before anything is written),
// the frame size, the music, the key pictures (made on worker threads, or
// taken from the batch's store), and the file.
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "audio.hpp"
#include "compose.hpp"
#include "encoder_settings.hpp"
#include "ffmpeg_util.hpp"
#include "h264_skip.hpp"
#include "image.hpp"
#include "key_pictures.hpp"
#include "memory.hpp"
#include "slideshow.hpp"
#include "video_output.hpp"

namespace tarnquill {
namespace {

// Macroblock budgets of H.264 levels 5.1 and 6.2.
constexpr std::int64_t level_51_macroblocks = 36864;
constexpr std::int64_t level_62_macroblocks = 139264;

std::string file_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Frames and samples of a plan.
struct timeline {
    std::int64_t frames_per_image, total_frames, samples_per_image;
    timeline(const slideshow_plan& plan, int sample_rate)
        : frames_per_image(std::int64_t{frames_per_second} * plan.random_time),
          total_frames(frames_per_image * static_cast<std::int64_t>(plan.selected_images.size())),
          samples_per_image(std::int64_t{sample_rate} * plan.random_time) {}
};

// Progress reports: frames done of the total.
struct progress_report {
    const render_options& options;
    std::int64_t total;
    void operator()(std::int64_t done) const {
        if (options.progress) options.progress(done, total);
    }
};

// --- Stage 1: the photos -----------------------------------------------------

// A photo of the plan as it will be shown.
struct shown_photo {
    jpeg_photo file;            // path and identity; its bytes when they were read
    int width = 0, height = 0;  // as shown (fitted into the box)
};

std::string photo_key(const std::string& path, const fit_box& fit) {
    return path + '\n' + std::to_string(fit.width) + "x" + std::to_string(fit.height);
}

std::string picture_key(const std::string& path, const render_options& options, const frame_geometry& frame,
                        const key_picture_settings& settings) {
    return photo_key(path, options.fit) + '\n' + std::to_string(frame.width) + "x" + std::to_string(frame.height) +
           '\n' + settings.id();
}

shown_photo read_and_check(const std::string& path, const fit_box& fit) {
    shown_photo photo;
    photo.file = read_photo(path);
    photo.width = photo.file.width;
    photo.height = photo.file.height;
    fitted_size(photo.width, photo.height, fit);
    return photo;
}

// A photo the batch has checked before and that is unchanged since: known
// without reading it.
std::optional<shown_photo> known_photo(const std::string& path, const render_options& options) {
    if (!options.store) return std::nullopt;
    const file_contents file = open_file(path, "image", false);
    const auto record = options.store->photo(photo_key(path, options.fit));
    if (!record || !(record->identity == file.identity)) return std::nullopt;
    shown_photo photo;
    photo.file.path = path;
    photo.file.identity = file.identity;
    photo.width = record->width;
    photo.height = record->height;
    return photo;
}

// Runs body(i) for i in [0, count) on up to `threads` threads.
template <typename Body>
void for_each_index(std::size_t count, int threads, Body&& body) {
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) body(i);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads && static_cast<std::size_t>(t) < count; ++t) {
        try {
            helpers.emplace_back(run);
        } catch (const std::system_error&) {
            break;  // fewer threads: the work still gets done
        }
    }
    run();
    for (std::thread& helper : helpers) helper.join();
}

// Every photo, before anything is written: a bad one fails the video here,
// the first bad one in showing order. They are read and checked on several
// threads at once.
std::vector<shown_photo> check_photos(const slideshow_plan& plan, const render_options& options) {
    const std::vector<std::string>& paths = plan.selected_images;
    std::vector<shown_photo> photos(paths.size());
    std::vector<std::exception_ptr> failures(paths.size());
    std::vector<std::size_t> unknown;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        try {
            if (auto photo = known_photo(paths[k], options)) photos[k] = std::move(*photo);
            else unknown.push_back(k);
        } catch (...) {
            failures[k] = std::current_exception();
        }
    }
    const int cores = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
    for_each_index(unknown.size(), std::max(1, cores), [&](std::size_t i) {
        const std::size_t k = unknown[i];
        try {
            photos[k] = read_and_check(paths[k], options.fit);
        } catch (...) {
            failures[k] = std::current_exception();
        }
    });
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    if (options.store) {
        for (std::size_t k : unknown)
            options.store->remember_photo(photo_key(paths[k], options.fit),
                                          {photos[k].file.identity, photos[k].width, photos[k].height});
    }
    return photos;
}

// --- Stage 2: the frame ------------------------------------------------------

frame_geometry frame_for(const std::vector<shown_photo>& photos) {
    std::vector<picture_size> sizes;
    for (const shown_photo& p : photos) sizes.push_back({p.width, p.height});
    return frame_for(sizes);
}

void warn_about_level(const frame_geometry& frame, const std::string& output_name, const render_options& options) {
    if (!options.warn) return;
    const std::int64_t macroblocks = std::int64_t{(frame.even_width + 15) / 16} * ((frame.even_height + 15) / 16);
    const std::string size = std::to_string(frame.even_width) + "x" + std::to_string(frame.even_height);
    const std::string way_out = "; tarnquill-batch --fit 3840x2160 (or 1920x1080 for phones) scales photos down to a "
                                "frame they play";
    if (macroblocks > level_62_macroblocks) {
        options.warn("warning: " + file_name(output_name) + ": the frame is " + size + " (" +
                     std::to_string(macroblocks) + " macroblocks), beyond every H.264 level (6.2 allows " +
                     std::to_string(level_62_macroblocks) + "); most players, and all hardware decoders, will refuse it" +
                     way_out);
    } else if (macroblocks > level_51_macroblocks) {
        options.warn("warning: " + file_name(output_name) + ": the frame is " + size + " (" +
                     std::to_string(macroblocks) + " macroblocks), beyond H.264 level 5.1 (" +
                     std::to_string(level_51_macroblocks) + "); hardware players may not play it" + way_out);
    }
}

// --- Stage 3: the key pictures -------------------------------------------------

// Makes the key pictures of one video that the store doesn't hold, on worker
// threads, in showing order, at most one per thread at a time; the video
// takes them in order.
class key_picture_jobs {
public:
    key_picture_jobs(std::vector<shown_photo>& photos, const frame_geometry& frame, const render_options& options,
                     const key_picture_settings& settings, const std::string& output_name);
    key_picture_jobs(const key_picture_jobs&) = delete;
    key_picture_jobs& operator=(const key_picture_jobs&) = delete;
    ~key_picture_jobs();

    // Photo k's key picture; `waiting` is called about ten times a second
    // until it is ready. A failure to make it is thrown here.
    std::shared_ptr<const key_picture> take(std::size_t k, const std::function<void()>& waiting);

private:
    struct job {
        jpeg_photo photo;
        std::string key;
        std::shared_ptr<const key_picture> result;
        std::exception_ptr failure;
        bool wanted = false, started = false, done = false;
    };
    void start_threads(int threads);
    void work();

    frame_geometry frame_;
    const render_options& options_;
    key_picture_settings settings_;
    std::string output_name_;
    std::vector<job> jobs_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool abandoned_ = false;
    std::vector<std::thread> threads_;
};

// A photo whose bytes were not read (the store knew it) but whose key picture
// is not stored for this frame is read now, still before anything is written.
jpeg_photo bytes_of(shown_photo& photo, const render_options& options) {
    if (!photo.file.data.empty()) return std::move(photo.file);
    const shown_photo fresh = read_and_check(photo.file.path, options.fit);
    if (fresh.width != photo.width || fresh.height != photo.height)
        throw std::runtime_error("cannot use image '" + photo.file.path + "': it changed while the video was being made");
    return fresh.file;
}

key_picture_jobs::key_picture_jobs(std::vector<shown_photo>& photos, const frame_geometry& frame,
                                   const render_options& options, const key_picture_settings& settings,
                                   const std::string& output_name)
    : frame_(frame), options_(options), settings_(settings), output_name_(output_name), jobs_(photos.size()) {
    std::size_t wanted = 0;
    std::int64_t largest_photo = 0;
    for (std::size_t k = 0; k < photos.size(); ++k) {
        job& j = jobs_[k];
        j.key = picture_key(photos[k].file.path, options, frame, settings);
        if (options.store) j.result = options.store->find(j.key, photos[k].file.identity);
        if (j.result) {
            j.done = true;
            continue;
        }
        j.photo = bytes_of(photos[k], options);
        j.wanted = true;
        ++wanted;
        largest_photo = std::max(largest_photo, std::int64_t{j.photo.width} * j.photo.height);
    }
    if (wanted == 0) return;
    const int threads = threads_for_key_pictures(frame, largest_photo, static_cast<int>(wanted), options, output_name);
    start_threads(threads);
}

void key_picture_jobs::start_threads(int threads) {
    try {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    } catch (...) {
        if (threads_.empty()) throw;  // with at least one thread the video can still be made
    }
}

key_picture_jobs::~key_picture_jobs() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        abandoned_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void key_picture_jobs::work() {
    for (;;) {
        job* next = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (abandoned_) return;
            for (job& j : jobs_) {
                if (j.wanted && !j.started) {
                    next = &j;
                    break;
                }
            }
            if (!next) return;
            next->started = true;
        }
        std::shared_ptr<const key_picture> result;
        std::exception_ptr failure;
        try {
            frame_ptr picture;
            {
                const rgb_image image = decode_photo(next->photo, options_.fit);
                next->photo.data = {};
                picture = compose_frame(frame_, image);
            }
            result = std::make_shared<key_picture>(encode_key_picture(picture.get(), settings_, output_name_));
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            next->result = std::move(result);
            next->failure = failure;
            next->done = true;
        }
        changed_.notify_all();
    }
}

std::shared_ptr<const key_picture> key_picture_jobs::take(std::size_t k, const std::function<void()>& waiting) {
    job& j = jobs_[k];
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!changed_.wait_for(lock, std::chrono::milliseconds(100), [&] { return j.done; })) {
            lock.unlock();
            waiting();
            lock.lock();
        }
    }
    if (j.failure) std::rethrow_exception(j.failure);
    if (j.wanted && options_.store) options_.store->keep(j.key, j.photo.identity, j.result);
    return std::move(j.result);
}

// --- Stage 4: the file -------------------------------------------------------

// A packet of `bytes` at frame `index`, one frame long.
void write_picture(video_output& out, AVStream* stream, const std::vector<std::uint8_t>& bytes, std::int64_t index,
                   bool key, AVPacket* packet) {
    check_av(av_new_packet(packet, static_cast<int>(bytes.size())), "cannot write video", out.name());
    std::memcpy(packet->data, bytes.data(), bytes.size());
    packet->pts = packet->dts = index;
    packet->duration = 1;
    if (key) packet->flags |= AV_PKT_FLAG_KEY;
    out.write(stream, packet, AVRational{1, frames_per_second});
}

void write_sound_until(video_output& out, AVStream* stream, sound_track& sound, std::int64_t until) {
    sound.take_until(until, [&](AVPacket* p) { out.write(stream, p, sound.encoder()->time_base); });
}

// Each photo is its key picture, then pictures in which every macroblock is
// skipped, which repeat it exactly and cost a few bytes each.
void write_key_pictures_and_skips(const slideshow_plan& plan, std::vector<shown_photo>& photos,
                                  const frame_geometry& frame, audio_source music, const std::string& output_name,
                                  const render_options& options) {
    const key_picture_settings settings = key_picture_settings_for(options, frame);
    key_picture_jobs jobs(photos, frame, options, settings, output_name);
    video_output out(output_name);
    sound_track sound(std::move(music), plan.total_video_time, out.wants_global_headers(), output_name);
    const timeline time(plan, sound.encoder()->sample_rate);
    const progress_report report{options, time.total_frames};
    std::int64_t done = 0;
    const std::function<void()> waiting = [&] { report(done); };

    // The stream's headers come with the first key picture.
    report(0);
    std::shared_ptr<const key_picture> first = jobs.take(0, waiting);
    AVStream* video = out.add_stream(AVRational{1, frames_per_second});
    set_video_parameters(video->codecpar, frame, first->headers);
    AVStream* audio = out.add_stream(sound.encoder());
    const h264_parameters h264 = parse_h264_headers(first->headers.data(), first->headers.size());
    const std::int64_t first_skip = static_cast<std::int64_t>(first->pictures.size());
    std::vector<std::vector<std::uint8_t>> skips;
    for (std::int64_t i = first_skip; i < time.frames_per_image; ++i) skips.push_back(make_skip_picture(h264, i));

    out.begin();
    warn_about_level(frame, output_name, options);
    sound.start();
    packet_ptr packet = make_packet();
    for (std::size_t k = 0; k < photos.size(); ++k) {
        report(done);
        const std::shared_ptr<const key_picture> key = k == 0 ? first : jobs.take(k, waiting);
        if (key->headers != first->headers || static_cast<std::int64_t>(key->pictures.size()) != first_skip)
            throw std::logic_error("key pictures of one video were coded with different settings");
        for (std::size_t i = 0; i < key->pictures.size(); ++i)
            write_picture(out, video, key->pictures[i], done + static_cast<std::int64_t>(i), i == 0, packet.get());
        for (std::size_t i = 0; i < skips.size(); ++i)
            write_picture(out, video, skips[i], done + first_skip + static_cast<std::int64_t>(i), false, packet.get());
        done += time.frames_per_image;
        write_sound_until(out, audio, sound, static_cast<std::int64_t>(k + 1) * time.samples_per_image);
        report(done);
    }
    write_sound_until(out, audio, sound, INT64_MAX);
    out.commit();
}

// Every frame through the encoder: the reference the fast path is measured against.
void write_every_frame(const slideshow_plan& plan, std::vector<shown_photo>& photos, const frame_geometry& frame,
                       audio_source music, const std::string& output_name, const render_options& options) {
    video_output out(output_name);
    codec_context_ptr encoder =
        open_video_encoder(frame.even_width, frame.even_height, out.wants_global_headers(), options, output_name);
    sound_track sound(std::move(music), plan.total_video_time, out.wants_global_headers(), output_name);
    const timeline time(plan, sound.encoder()->sample_rate);
    const progress_report report{options, time.total_frames};
    AVStream* video = out.add_stream(encoder.get());
    AVStream* audio = out.add_stream(sound.encoder());
    out.begin();
    warn_about_level(frame, output_name, options);
    sound.start();

    packet_ptr packet = make_packet();
    auto encode = [&](const AVFrame* picture) {
        check_av(avcodec_send_frame(encoder.get(), picture), "encoding failed for", output_name);
        for (;;) {
            const int got = avcodec_receive_packet(encoder.get(), packet.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
            check_av(got, "encoding failed for", output_name);
            out.write(video, packet.get(), encoder->time_base);
        }
    };
    for (std::size_t k = 0; k < photos.size(); ++k) {
        const std::int64_t first = static_cast<std::int64_t>(k) * time.frames_per_image;
        report(first);
        frame_ptr picture = compose_frame(frame, decode_photo(bytes_of(photos[k], options), options.fit));
        for (std::int64_t i = 0; i < time.frames_per_image; ++i) {
            picture->pts = first + i;
            picture->pict_type = i == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
            encode(picture.get());
            report(first + i + 1);
        }
        write_sound_until(out, audio, sound, static_cast<std::int64_t>(k + 1) * time.samples_per_image);
    }
    encode(nullptr);
    write_sound_until(out, audio, sound, INT64_MAX);
    out.commit();
}

}  // namespace

void render_slideshow(const slideshow_plan& plan, const std::string& output_name, const render_options& options) {
    keep_ffmpeg_messages();
    if (plan.selected_images.empty() || plan.random_time <= 0)
        throw std::runtime_error("nothing to render for '" + output_name + "'");
    std::vector<shown_photo> photos = check_photos(plan, options);
    const frame_geometry frame = frame_for(photos);
    audio_source music = open_audio(plan.selected_audio);
    if (options.mode == render_mode::every_frame)
        write_every_frame(plan, photos, frame, std::move(music), output_name, options);
    else
        write_key_pictures_and_skips(plan, photos, frame, std::move(music), output_name, options);
}

}  // namespace tarnquill
