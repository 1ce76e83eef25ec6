// SPDX-License-Identifier: GPL-3.0-or-later
// tarnquill-samples FOLDER: writes FOLDER/images and FOLDER/audio to try the program with.
#include <exception>
#include <iostream>

#include "sample_media.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarnquill-samples FOLDER\n";
        return 2;
    }
    try {
        tarnquill::samples::write_sample_folders(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "tarnquill-samples: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
