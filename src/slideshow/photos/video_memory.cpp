// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/photos/video_memory.hpp"

#include <algorithm>

#include "slideshow/base/memory_budget.hpp"
#include "slideshow/base/names.hpp"

namespace tarnquill {
namespace {

// More threads make a batch faster only while their memory is modest: at
// 4032x4032 this allows two (about 0.6 GB at the peak), at 1920x1080 many.
constexpr std::uint64_t key_picture_work_budget = std::uint64_t{640} << 20;

}  // namespace

std::uint64_t memory_beside_files(const machine_resources& machine, std::uint64_t photo_file_bytes) {
    const std::uint64_t available = usable_memory(machine);
    const std::uint64_t held = video_fixed_memory + photo_file_bytes;
    return available > held ? available - held : 0;
}

video_memory share_video_memory(const machine_resources& machine, const video_photos& photos,
                                const key_picture_need& key_pictures, std::uint64_t music,
                                const std::string& output_name, const memory_give_up& give_up) {
    std::uint64_t available = usable_memory(machine);
    const std::uint64_t held = video_fixed_memory + photos.file_bytes + key_pictures.made + music;
    const std::uint64_t least_check = photos.least_check();
    const std::uint64_t each = key_pictures.count > 0 ? key_pictures.each : 0;
    const std::uint64_t needed = held + each + least_check;
    if (available < needed && give_up) {
        const std::uint64_t freed = give_up();
        // Measured again, what was freed shows; a figure given by a test is
        // what the machine has beside it.
        available = machine.memory_available ? available + freed : usable_memory(machine);
    }
    if (available < needed) {
        const video_frame& f = photos.frame;
        throw video_memory_shortfall(
            sentence(
                TQ_WORDS("library",
                         "cannot make video %1: its %2 frame needs about %3 MB of memory, and %4 MB are available; "
                         "photos scaled down to a smaller video size need less"),
                {named(output_name), std::to_string(f.even_width) + "x" + std::to_string(f.even_height),
                 megabytes(needed), megabytes(available)}),
            needed, available);
    }
    const std::uint64_t spare = available - held;
    video_memory shared;
    if (each > 0) {
        // As many key pictures at once as there are cores and pictures to
        // make, within their budget and leaving the least check its room.
        const std::uint64_t room = std::min(spare - least_check, key_picture_work_budget);
        const auto fit = static_cast<int>(std::min<std::uint64_t>(room / each, 1024));
        shared.key_picture_threads = std::max(1, std::min({usable_threads(machine), key_pictures.count, fit}));
        shared.key_picture_work = static_cast<std::uint64_t>(shared.key_picture_threads) * each;
    }
    shared.checks.total = spare - shared.key_picture_work;
    // Photos are kept decoded only with what is left once every thread can
    // check a photo in full.
    const auto check_threads =
        static_cast<std::uint64_t>(std::max(1, std::min(usable_threads(machine), photos.read_count())));
    const std::uint64_t full_checks = check_threads * photos.largest_check();
    shared.checks.keep = shared.checks.total > full_checks ? shared.checks.total - full_checks : 0;
    return shared;
}

}  // namespace tarnquill
