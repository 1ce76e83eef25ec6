// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the random plan for one video.
#include "slideshow/plan.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "slideshow/base/names.hpp"
#include "slideshow/base/sentence.hpp"
#include "slideshow/candidates.hpp"

namespace tarnquill {
namespace {

// Turns one stream of 64-bit random numbers into a video's choices. Plans draw from the shared
// generator through uniform, which rests on uniform_below; draw_move takes its numbers from
// whichever generator the caller passes. The seed kept here is read once, when the shared
// generator is first used. A seed fixes the results only while the draws keep their order: photo
// count, seconds, photos, then music.
std::optional<std::uint64_t>& fixed_seed() {
    static std::optional<std::uint64_t> seed;
    return seed;
}

std::uint64_t unpredictable_seed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

// Both ends can be drawn: uniform(7, 13) takes 0 to 6 from uniform_below and adds 7.
int uniform(int low, int high) {
    return low + static_cast<int>(uniform_below(random_generator(), static_cast<std::uint64_t>(high - low) + 1));
}

}  // namespace

std::uint64_t uniform_below(std::mt19937_64& generator, std::uint64_t bound) {
    // Lemire's multiply-and-reject: unbiased, and unlike
    // std::uniform_int_distribution the same on every standard library.
    using wide = unsigned __int128;
    // The high half of the 128-bit product is the result, below bound; the low half tells whether
    // to draw again.
    wide product = wide{generator()} * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound) {
        // This is 2^64 mod bound, by unsigned wraparound: for bound 7 it is 2, so low halves 0 and
        // 1 are redrawn. It is less than bound, so the test above spares most draws the division.
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = wide{generator()} * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

std::mt19937_64& random_generator() {
    static std::mt19937_64 generator(fixed_seed() ? *fixed_seed() : unpredictable_seed());
    return generator;
}

void seed_random_generator(std::uint64_t seed) {
    // Stored first, so that a generator first built by the next line doesn't ask the random
    // device; one already in use is restarted by seed().
    fixed_seed() = seed;
    random_generator().seed(seed);
}

slideshow_plan plan_slideshow(const std::string& image_folder, const std::string& audio_folder) {
    std::vector<std::string> image_files = list_candidates(image_folder, ".jpg", folder_kind::photos);
    std::vector<std::string> audio_files = list_candidates(audio_folder, ".mp3", folder_kind::music);

    slideshow_plan plan;
    plan.random_images = uniform(fewest_photos, most_photos);
    plan.random_time = uniform(fewest_seconds, most_seconds);
    plan.total_video_time = plan.random_images * plan.random_time;

    const auto wanted = static_cast<std::size_t>(plan.random_images);
    if (image_files.size() < wanted) {
        const std::size_t found = image_files.size();
        throw failure(sentence(
            //: Plural: %n is how many ".jpg" photos the folder has: often 0 (an empty folder, or one of .JPG files),
            //: 1 to 12. Each form must read right for every number it covers, 0 included.
            TQ_WORDS_N("library",
                       "the image folder %1 has %n \".jpg\" photos; a video needs up to 13 (this one drew %2)"),
            {named(image_folder), wanted}, static_cast<std::int64_t>(found)));
    }
    // Partial Fisher-Yates: a uniform sample without replacement, in draw order.
    for (std::size_t i = 0; i < wanted; ++i) {
        // Places before i hold photos already chosen, so drawing from i on can't repeat one. With
        // 8 files and 7 wanted, the last draw is between places 6 and 7.
        auto j = static_cast<std::size_t>(uniform(static_cast<int>(i), static_cast<int>(image_files.size() - 1)));
        std::swap(image_files[i], image_files[j]);
        plan.selected_images.push_back(image_files[i]);
    }

    // Must come before the draw below, where size() - 1 would wrap on an empty list.
    if (audio_files.empty())
        throw failure(
            sentence(TQ_WORDS("library", "the audio folder %1 has no \".mp3\" file; a video needs one for its music"),
                     {named(audio_folder)}));
    plan.selected_audio = audio_files[static_cast<std::size_t>(uniform(0, static_cast<int>(audio_files.size() - 1)))];
    return plan;
}

photo_move draw_move(std::mt19937_64& generator, int frames) {
    // 1001 steps, so both 0 and 1 can come up; a share of 0.5 puts a focus at 0.3 + 0.4 * 0.5 =
    // 0.5.
    const auto share = [&] { return static_cast<double>(uniform_below(generator, 1001)) / 1000; };
    photo_move move;
    // One draw per statement keeps their order fixed, so a seed gives the same move everywhere.
    move.zoom_in = uniform_below(generator, 2) == 0;
    move.closest = 1.15 + (closest_zoom_at_most - 1.15) * share();
    move.focus_x = 0.3 + 0.4 * share();
    move.focus_y = 0.3 + 0.4 * share();
    move.frames = frames;
    return move;
}

}  // namespace tarnquill
