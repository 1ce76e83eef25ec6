// SPDX-License-Identifier: GPL-3.0-or-later
// Tarnquill: the desktop program.
#include <QApplication>

#include <cstring>
#include <exception>
#include <iostream>

#include "main_window.hpp"
#include "messages/language.hpp"
#include "slideshow/base/ffmpeg.hpp"
#include "slideshow/files/standard_streams.hpp"

int main(int argc, char** argv) {
    tarnquill::ensure_standard_descriptors();
    // Answered before the toolkit starts: they need no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "tarnquill " << TARNQUILL_VERSION << '\n';
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            const QCoreApplication core(argc, argv);
            tarnquill::messages::use_users_language();
            std::cout << QCoreApplication::translate(
                             "window",
                             "usage: tarnquill [--help | --version]\n\n"
                             "Opens the Tarnquill window: choose a folder of \".jpg\" photos and a folder\n"
                             "of \".mp3\" music, type how many videos to make and press START. The videos\n"
                             "go to the folder \"videos\" under the current folder. For scripts, see\n"
                             "tarnquill-batch.\n")
                             .toStdString();
            return 0;
        }
    }
    tarnquill::keep_ffmpeg_messages();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tarnquill");
    QApplication::setApplicationVersion(TARNQUILL_VERSION);
    QApplication::setDesktopFileName("tarnquill");
    tarnquill::messages::use_users_language();
    try {
        return tarnquill::build_main_window(application);
    } catch (const std::exception& failure) {
        std::cerr << "tarnquill: " << failure.what() << '\n';
        return 1;
    }
}
