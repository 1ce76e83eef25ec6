// SPDX-License-Identifier: GPL-3.0-or-later
#include "quality.hpp"

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/photos/exif.hpp"
#include "slideshow/photos/jpeg_photo.hpp"
#include "slideshow/photos/photo_transforms.hpp"

namespace bench {
namespace {

using namespace tarnquill;

std::vector<std::uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The EXIF orientation tag, found by walking the JPEG's markers.
int orientation_in(const std::vector<std::uint8_t>& jpeg) {
    // Skips the two bytes of the start-of-image marker; the first segment follows.
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const int marker = jpeg[at + 1];
        // Big-endian, and it counts its own two bytes but not the marker's. A segment at 2 with
        // length 16 is followed by one at 2 + 2 + 16 = 20.
        const std::size_t length = std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3];
        // 0xDA starts the compressed picture data, which has no segments to walk. A length below 2
        // or one that runs past the end means a damaged file; the walk ends and the photo counts
        // as upright.
        if (marker == 0xDA || length < 2 || at + 2 + length > jpeg.size()) break;
        // EXIF lives in APP1 segments, but so do other things such as XMP. An answer of 1
        // therefore doesn't end the search; a later segment may still hold the tag.
        if (marker == 0xE1) {
            const int o = exif_orientation(jpeg.data() + at + 4, length - 2);
            if (o != 1) return o;
        }
        at += 2 + length;
    }
    return 1;
}

}  // namespace

// The photo as TurboJPEG decodes it (accurate DCT), upright.
rgb_photo reference_photo(const std::string& path) {
    // Reads the whole file once, as both the decoder and the orientation search work on the same
    // bytes.
    const std::vector<std::uint8_t> jpeg = file_bytes(path);
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colors = 0;
    if (!handle || tjDecompressHeader3(handle, jpeg.data(), jpeg.size(), &width, &height, &subsampling, &colors) != 0)
        throw std::runtime_error("TurboJPEG cannot read " + path);
    rgb_photo image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height * 3);
    // The 0 after the width is the row pitch: rows follow each other with no padding, which is how
    // the other code here indexes the pixels.
    const int decoded = tjDecompress2(handle, jpeg.data(), jpeg.size(), image.pixels.data(), width, 0, height, TJPF_RGB,
                                      TJFLAG_ACCURATEDCT);
    tjDestroy(handle);
    if (decoded != 0) throw std::runtime_error("TurboJPEG cannot decode " + path);
    // TurboJPEG gives the pixels as stored and leaves the EXIF orientation alone, so the turn is
    // applied afterwards. It may swap width and height, so callers must take the size from the
    // returned photo.
    const int orientation = orientation_in(jpeg);
    return orientation == 1 ? image : apply_orientation(image, orientation);
}

namespace {

// BT.709 luma of RGB, rounded.
std::vector<std::uint8_t> luma_of(const std::uint8_t* rgb, int width, int height, std::size_t stride) {
    // The stride is the source's row length in bytes, so a photo's region can be read straight out
    // of a wider frame. The result is packed, width bytes a row.
    std::vector<std::uint8_t> y(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* p = rgb + row * stride;
        // The weights add up to 10000, so white stays 255, and the 5000 rounds to nearest: pure
        // red gives (542130 + 5000) / 10000 = 54.
        for (int x = 0; x < width; ++x, p += 3)
            y[static_cast<std::size_t>(row) * width + x] =
                static_cast<std::uint8_t>((2126 * p[0] + 7152 * p[1] + 722 * p[2] + 5000) / 10000);
    }
    return y;
}

// Mean SSIM over 8x8 windows, 4 pixels apart.
double ssim(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width, int height) {
    // Works on 4x4 blocks, since a window of 8x8 is two blocks by two and neighbouring windows
    // share blocks. Up to 3 pixels at the right and bottom edges are left out.
    const int bw = width / 4, bh = height / 4;
    // Below 8 pixels either way there is no full window, and the pictures count as alike.
    if (bw < 2 || bh < 2) return 1;
    struct sums {
        double a = 0, b = 0, aa = 0, bb = 0, ab = 0;
    };
    // One pass over the pixels fills these sums; each window then adds up four blocks instead of
    // reading 64 pixels again.
    std::vector<sums> blocks(static_cast<std::size_t>(bw) * bh);
    for (int y = 0; y < bh * 4; ++y)
        for (int x = 0; x < bw * 4; ++x) {
            const double va = a[static_cast<std::size_t>(y) * width + x],
                         vb = b[static_cast<std::size_t>(y) * width + x];
            sums& s = blocks[static_cast<std::size_t>(y / 4) * bw + x / 4];
            s.a += va, s.b += vb, s.aa += va * va, s.bb += vb * vb, s.ab += va * vb;
        }
    // The usual SSIM constants for 8-bit values, 6.5025 and 58.5225. They keep the division below
    // defined in flat or black windows, where means and variances are 0.
    const double c1 = std::pow(0.01 * 255, 2), c2 = std::pow(0.03 * 255, 2);
    double total = 0;
    for (int y = 0; y + 1 < bh; ++y)
        for (int x = 0; x + 1 < bw; ++x) {
            sums w;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const sums& s = blocks[static_cast<std::size_t>(y + dy) * bw + x + dx];
                    w.a += s.a, w.b += s.b, w.aa += s.aa, w.bb += s.bb, w.ab += s.ab;
                }
            // Each window has 64 pixels. Variance is the mean of the squares less the square of
            // the mean, and the covariance is found the same way.
            const double ma = w.a / 64, mb = w.b / 64;
            const double va = w.aa / 64 - ma * ma, vb = w.bb / 64 - mb * mb, cov = w.ab / 64 - ma * mb;
            total += (2 * ma * mb + c1) * (2 * cov + c2) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
        }
    // Windows overlap by one block, so there is one fewer than blocks each way: 1920x1080 has
    // 480x270 blocks and 479 * 269 = 128851 windows.
    return total / ((bw - 1) * (bh - 1));
}

// Picks the swscale coefficients for a frame's colour tag, so that rgb_of() undoes the conversion
// the stream says was used.
int sws_matrix(AVColorSpace space) {
    switch (space) {
    case AVCOL_SPC_BT709: return SWS_CS_ITU709;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL: return SWS_CS_BT2020;
    case AVCOL_SPC_FCC: return SWS_CS_FCC;
    case AVCOL_SPC_SMPTE240M: return SWS_CS_SMPTE240M;
    default: return SWS_CS_ITU601;  // BT.601, and FFmpeg's assumption when untagged
    }
}

// Lets compare() recognise a repeated frame without converting it. It reads three planes of one
// byte a sample, with chroma halved both ways and rounded up.
std::uint64_t hash_frame(const AVFrame* f) {
    std::uint64_t h = 1469598103934665603ull;
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane ? (f->height + 1) / 2 : f->height, width = plane ? (f->width + 1) / 2 : f->width;
        // Hashes only the visible width of each row, because the bytes between width and linesize
        // are padding that may differ between equal pictures. Multiplying after each row makes the
        // rows' order count.
        for (int y = 0; y < rows; ++y)
            h = (h ^ std::hash<std::string_view>{}(std::string_view(
                         reinterpret_cast<const char*>(f->data[plane] +
                                                       static_cast<std::ptrdiff_t>(y) * f->linesize[plane]),
                         static_cast<std::size_t>(width)))) *
                1099511628211ull;
    }
    return h;
}

// A photo and the running totals of its comparisons. measure_quality() fills in the picture, its
// luma and its place once; compare() then adds to the sums, which are divided by samples at the
// end.
struct reference {
    rgb_photo photo;
    std::vector<std::uint8_t> luma;
    int left = 0, top = 0;
    double squared_error = 0, ssim_sum = 0;
    int samples = 0;
    // The hash and figures of the last frame measured in full, reused while the picture repeats.
    // They mean nothing until samples is above 0.
    std::uint64_t last_hash = 0;
    double last_mse = 0, last_ssim = 0;
};

void compare(reference& r, const AVFrame* frame) {
    const std::uint64_t hash = hash_frame(frame);
    // A repeat still adds its figures and counts as a sample, so a picture weighs in the average
    // by how long it is shown, just as if it had been measured again.
    if (r.samples > 0 && hash == r.last_hash) {  // a repeat: same figures
        r.squared_error += r.last_mse;
        r.ssim_sum += r.last_ssim;
        ++r.samples;
        return;
    }
    const std::size_t stride = static_cast<std::size_t>(frame->width) * 3;
    const std::vector<std::uint8_t> rgb = rgb_of(frame);

    const int w = r.photo.width, h = r.photo.height;
    // The photo's top left corner within the frame. Rows of the region still lie a whole frame row
    // apart, hence the separate strides for a and b below.
    const std::uint8_t* region =
        rgb.data() + static_cast<std::size_t>(r.top) * stride + static_cast<std::size_t>(r.left) * 3;
    double error = 0;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* a = region + static_cast<std::size_t>(y) * stride;
        const std::uint8_t* b = r.photo.pixels.data() + static_cast<std::size_t>(y) * w * 3;
        for (int x = 0; x < w * 3; ++x) error += (a[x] - b[x]) * (a[x] - b[x]);
    }
    // Averaged over the three colours as well as the pixels.
    r.last_mse = error / (3.0 * w * h);
    r.last_ssim = ssim(luma_of(region, w, h, stride), r.luma, w, h);
    r.last_hash = hash;
    r.squared_error += r.last_mse;
    r.ssim_sum += r.last_ssim;
    ++r.samples;
}

}  // namespace

std::vector<std::uint8_t> rgb_of(const AVFrame* frame) {
    sws_ptr convert(sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                                   frame->height, AV_PIX_FMT_RGB24,
                                   SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr));
    // The frame's own matrix and range are the source; a range not tagged as full is taken as
    // limited. The result is full-range RGB.
    sws_setColorspaceDetails(convert.get(), sws_getCoefficients(sws_matrix(frame->colorspace)),
                             frame->color_range == AVCOL_RANGE_JPEG, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16,
                             1 << 16);
    // Rows are packed without padding. The callers index by width * 3 and compare whole buffers,
    // so this has to stay so.
    const std::size_t stride = static_cast<std::size_t>(frame->width) * 3;
    std::vector<std::uint8_t> rgb(stride * static_cast<std::size_t>(frame->height));
    std::uint8_t* target[1] = {rgb.data()};
    const int target_stride[1] = {static_cast<int>(stride)};
    sws_scale(convert.get(), frame->data, frame->linesize, 0, frame->height, target, target_stride);
    return rgb;
}

void for_each_frame(const std::string& video, const std::function<void(const AVFrame*)>& take) {
    AVFormatContext* raw = nullptr;
    check_av(avformat_open_input(&raw, file_url(video).c_str(), nullptr, nullptr), "cannot open", video);
    // Takes ownership as soon as the file is open, so each throw below closes it.
    input_format_ptr format(raw);
    check_av(avformat_find_stream_info(raw, nullptr), "cannot read", video);
    const int stream = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // A negative stream number is FFmpeg's error code, which is why it can be checked like the
    // other results.
    check_av(stream, "no video in", video);
    const AVCodec* codec = avcodec_find_decoder(raw->streams[stream]->codecpar->codec_id);
    codec_context_ptr decoder(avcodec_alloc_context3(codec));
    check_av(avcodec_parameters_to_context(decoder.get(), raw->streams[stream]->codecpar), "cannot decode", video);
    // 0 lets FFmpeg choose the number of threads.
    decoder->thread_count = 0;
    check_av(avcodec_open2(decoder.get(), codec, nullptr), "cannot decode", video);

    frame_ptr frame = make_frame();
    packet_ptr packet = make_packet();
    // Hands over all frames the decoder has ready; one packet may give none or several. The frame
    // is released after each call, so `take` must copy whatever it wants to keep.
    auto drain = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            take(frame.get());
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(raw, packet.get()) >= 0) {
        // Packets of other streams, such as the music, are dropped.
        if (packet->stream_index == stream) avcodec_send_packet(decoder.get(), packet.get());
        av_packet_unref(packet.get());
        drain();
    }
    // A null packet tells the decoder that the input has ended. It then gives out the frames it
    // held back for reordering or threading; without this the video's last frames would be
    // missing.
    avcodec_send_packet(decoder.get(), nullptr);
    drain();
}

std::vector<image_quality> measure_quality(const std::vector<std::string>& photos, int frames_each,
                                           const std::string& video, const fit_box& box) {
    std::vector<reference> refs(photos.size());
    // The frame's expected size: at least the box, and grown below to the largest photo.
    int width = box.width, height = box.height;
    for (std::size_t k = 0; k < photos.size(); ++k) {
        refs[k].photo = reference_photo(photos[k]);
        if (!box.empty()) {
            int w = refs[k].photo.width, h = refs[k].photo.height;
            fitted_size(w, h, box);
            refs[k].photo = resize_photo(std::move(refs[k].photo), w, h);
        }
        width = std::max(width, refs[k].photo.width);
        height = std::max(height, refs[k].photo.height);
    }
    for (reference& r : refs) {
        // Centred, with an odd leftover pixel going to the right or bottom: 1001 in 1920 leaves
        // 919 and starts at 459. The video must place its photos the same way, or the comparison
        // is off by a pixel.
        r.left = (width - r.photo.width) / 2;
        r.top = (height - r.photo.height) / 2;
        r.luma =
            luma_of(r.photo.pixels.data(), r.photo.width, r.photo.height, static_cast<std::size_t>(r.photo.width) * 3);
    }

    std::int64_t index = 0;
    for_each_frame(video, [&](const AVFrame* frame) {
        // Larger frames are accepted, as a frame may be padded to even sides; what lies beyond the
        // expected size isn't compared.
        if (frame->width < width || frame->height < height)
            throw std::runtime_error(video + " has frames smaller than its photos: not the video of this plan");
        const auto k = static_cast<std::size_t>(index / frames_each);
        const std::int64_t position = index % frames_each;
        ++index;
        // With 48 frames a photo, positions 0, 12, 24, 36 and 47 are measured. Frames after the
        // last photo's time are ignored.
        if (k < refs.size() && (position % 12 == 0 || position == frames_each - 1)) compare(refs[k], frame);
    });

    std::vector<image_quality> result;
    for (const reference& r : refs) {
        // The video ended before this photo's first frame; without this check the division below
        // would be by zero.
        if (r.samples == 0) throw std::runtime_error("photo missing from " + video);
        // The squared errors are averaged before the logarithm, so one poor sample lowers the
        // figure more than it would in a mean of PSNRs. An average of 6.5025 gives 40 dB, and a
        // perfect match counts as 99.
        const double mse = r.squared_error / r.samples;
        result.push_back({mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0, r.ssim_sum / r.samples});
    }
    return result;
}

}  // namespace bench
