// SPDX-License-Identifier: GPL-3.0-or-later
// Generated media for the sample folders, tests and benchmarks: photo-like
// JPEGs and music-like audio files, made with libjpeg and FFmpeg.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnquill::samples {

struct picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3
};

picture flat_picture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Sky, hills, sun and grain: something with the texture of a real photo.
picture photo_like_picture(int width, int height, std::uint32_t seed);

enum class jpeg_color { rgb, grey, adobe_cmyk };

struct jpeg_settings {
    int quality = 90;
    bool progressive = false;
    jpeg_color color = jpeg_color::rgb;
    int exif_orientation = 0;               // 0: no EXIF block
    bool one_coefficient_per_scan = false;  // progressive colour only: over a thousand scans
    int scan_limit = 0;                     // with one_coefficient_per_scan: only this many of them (0: all)
};

void write_jpeg(const std::string& path, const picture& image, const jpeg_settings& settings = {});

// An APP1 payload ("Exif\0\0" and a TIFF block) holding only an orientation.
std::vector<std::uint8_t> exif_block(int orientation);

struct audio_settings {
    double seconds = 5;
    int sample_rate = 44100;
    int channels = 2;
    std::string container = "mp3";     // FFmpeg muxer name
    std::string codec = "libmp3lame";  // FFmpeg encoder name
    bool cover_picture = false;        // attach an ID3 cover (mp3 only)
    bool xing_header = true;           // mp3 only
    bool variable_bit_rate = false;    // libmp3lame only
    double tone_hertz = 0;             // a steady tone of this pitch in place of the chords
};

// A few chords with rhythm, so the track sounds and looks like music.
void write_music(const std::string& path, const audio_settings& settings = {});

// Sample folders for trying the program: `folder`/images and `folder`/audio.
void write_sample_folders(const std::string& folder);

}  // namespace tarnquill::samples
