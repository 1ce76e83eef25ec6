// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/sound/music_check.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "slideshow/sound/sound_store.hpp"

namespace tarnquill {

// The file is opened even when its encoding is already kept, because the lookup needs the identity
// of the opened file.
std::shared_ptr<sound_encoding> open_music(const std::string& path, const video_context& video, sound_store* store) {
    auto file = std::make_unique<source_file>(path, file_kind::music, max_music_file_bytes);
    // A video that fades its music out does so from samples kept for it.
    const bool fades = video.transition.keeps_music_samples();
    if (store) {
        if (auto kept = store->find(path, file->identity(), fades)) return kept;
    }
    auto encoding = std::make_shared<sound_encoding>(open_music_file(std::move(file), video.stop), fades);
    // Reached only once the music has opened and its encoder is set up; a failure before this
    // stores nothing.
    if (store) store->keep(encoding);
    return encoding;
}

// For 10 seconds and a 5,000-byte file, `most` drops to 5 + 1 = 6, giving 6 * 48000 * 2 * 4 =
// 2,304,000 bytes.
std::uint64_t kept_samples_memory(const std::string& path, int seconds) {
    constexpr std::uint64_t rate = 48000, channels = 2, file_bytes_a_second = 1000;
    auto most = static_cast<std::uint64_t>(std::max(seconds, 0));
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(path, unknown);
    // The added second covers the division's remainder; without a file size, the video's length
    // alone is the bound.
    if (!unknown) most = std::min<std::uint64_t>(most, bytes / file_bytes_a_second + 1);
    return most * rate * channels * sizeof(float);
}

}  // namespace tarnquill
