// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/sound/music_check.hpp"

#include "slideshow/sound/sound_store.hpp"

namespace tarnquill {

std::shared_ptr<sound_encoding> open_music(const std::string& path, const video_context& video, sound_store* store) {
    auto file = std::make_unique<source_file>(path, file_kind::music, max_music_file_bytes);
    // A video that fades its music out does so from samples kept for it.
    const bool fades = video.transition.keeps_music_samples();
    if (store) {
        if (auto kept = store->find(path, file->identity(), fades)) return kept;
    }
    auto encoding = std::make_shared<sound_encoding>(open_music_file(std::move(file), video.stop), fades);
    if (store) store->keep(encoding);
    return encoding;
}

}  // namespace tarnquill
