// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/sound/music_check.hpp"

#include "slideshow/base/parallel.hpp"
#include "slideshow/sound/sound_store.hpp"

namespace tarnquill {

std::shared_ptr<sound_encoding> open_music(const std::string& path, const video_context& video, sound_store* store) {
    auto file = std::make_unique<source_file>(path, file_kind::music, max_music_file_bytes);
    if (store) {
        if (auto kept = store->find(path, file->identity())) return kept;
    }
    // Probing a file can take a while: on a helper thread, so progress (and
    // Cancel) go on.
    auto stop = std::make_shared<stop_flag>(false);
    std::shared_ptr<sound_encoding> encoding;
    run_in_parallel(
        1, 1,
        [&](std::size_t, const stop_flag&) {
            encoding = std::make_shared<sound_encoding>(open_music_file(std::move(file), stop));
        },
        [&] {
            try {
                video.keep_reporting();
            } catch (...) {
                *stop = true;
                throw;
            }
        });
    if (store) store->keep(encoding);
    return encoding;
}

}  // namespace tarnquill
