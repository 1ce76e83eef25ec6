// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/sound/sound_store.hpp"

#include <algorithm>

namespace tarnquill {

// Keeps sound encodings for reuse, with at most one entry per music path. A lookup stamps its
// entry with a rising use count and hands out a shared reference; when the entry no longer fits
// the request it is dropped, so the caller makes a new encoding and gives it to keep(). Eviction
// and erasure only let go of the store's own reference, so a video still holding an encoding can
// go on with it.
std::shared_ptr<sound_encoding> sound_store::find(const std::string& path, const file_identity& identity,
                                                  bool samples_needed) {
    for (auto e = entries_.begin(); e != entries_.end(); ++e) {
        if (e->encoding->path() != path) continue;
        if (e->encoding->identity() == identity && !e->encoding->broken() &&
            (e->encoding->keeps_samples() || !samples_needed)) {
            e->last_used = ++uses_;
            ++reused_;
            return e->encoding;
        }
        entries_.erase(e);  // another version of the file, a failed one, or one without samples
        return nullptr;
    }
    return nullptr;
}

void sound_store::keep(std::shared_ptr<sound_encoding> encoding) {
    // An older entry for the same path goes first; find() stops at the first match and relies on
    // there being no second.
    std::erase_if(entries_, [&](const entry& e) { return e.encoding->path() == encoding->path(); });
    entries_.push_back({std::move(encoding), ++uses_});
    // Summed afresh on each pass, because an encoding can grow after it was stored.
    auto total_bytes = [&] {
        std::uint64_t sum = 0;
        for (const entry& e : entries_) sum += e.encoding->bytes();
        return sum;
    };
    // The newest stays, whatever it costs: the video in progress needs it.
    while (entries_.size() > 1 && (entries_.size() > max_files || total_bytes() > max_bytes)) {
        // The search ends before the last element, which is the entry just added.
        entries_.erase(std::min_element(entries_.begin(), entries_.end() - 1,
                                        [](const entry& a, const entry& b) { return a.last_used < b.last_used; }));
    }
}

std::uint64_t sound_store::give_up_memory() {
    std::uint64_t freed = 0;
    // Counted before the clear: a use count of 1 means that the store is the sole owner and the
    // memory really goes.
    for (const entry& e : entries_)
        if (e.encoding.use_count() == 1) freed += e.encoding->bytes();
    entries_.clear();
    return freed;
}

}  // namespace tarnquill
