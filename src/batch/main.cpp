// tarnquill-batch: the START button's batch run, for scripts and automation.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "../slideshow/slideshow.hpp"

namespace {

constexpr const char* usage_text =
    "usage: tarnquill-batch [--seed N] [--output DIR] IMAGE_FOLDER AUDIO_FOLDER COUNT\n"
    "\n"
    "Writes COUNT randomised slideshow videos (created_video_0.mp4, ...) made of\n"
    "the \".jpg\" images of IMAGE_FOLDER and the \".mp3\" music of AUDIO_FOLDER.\n"
    "\n"
    "  --seed N      seed the random choices (0 to 18446744073709551615), so the\n"
    "                same folders give the same plans\n"
    "  --output DIR  folder for the videos (default: videos)\n"
    "  --help        show this text\n"
    "\n"
    "Exit status: 0 done, 1 the batch failed, 2 usage error.\n";

int usage_error(const std::string& message) {
    std::cerr << "tarnquill-batch: " << message << "\n" << usage_text;
    return 2;
}

bool parse_seed(const std::string& text, std::uint64_t& seed) {
    if (text.empty() || text.size() > 20) return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    seed = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    std::string output = "videos";
    bool seeded = false;
    std::uint64_t seed = 0;
    bool options_done = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options_done || arg.rfind("--", 0) != 0) {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_done = true;
        } else if (arg == "--help") {
            std::cout << usage_text;
            return 0;
        } else if (arg == "--seed" || arg.rfind("--seed=", 0) == 0 || arg == "--output" ||
                   arg.rfind("--output=", 0) == 0) {
            const bool is_seed = arg.rfind("--seed", 0) == 0;
            const std::size_t equals = arg.find('=');
            std::string value;
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else {
                if (i + 1 >= argc) return usage_error(arg + " needs a value");
                value = argv[++i];
            }
            if (is_seed) {
                if (!parse_seed(value, seed)) return usage_error("the seed '" + value + "' is not a whole number");
                seeded = true;
            } else {
                if (value.empty()) return usage_error("--output needs a folder");
                output = value;
            }
        } else {
            return usage_error("unknown option '" + arg + "'");
        }
    }
    if (positional.size() != 3) return usage_error("expected IMAGE_FOLDER AUDIO_FOLDER COUNT");
    if (seeded) tarnquill::seed_random_generator(seed);
    try {
        tarnquill::create_multiple_videos(positional[0], positional[1], positional[2], output);
    } catch (const std::exception& failure) {
        std::cerr << "tarnquill-batch: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
