// SPDX-License-Identifier: GPL-3.0-or-later
// Tarnquill: the desktop program.
#include <QApplication>

#include <cstring>
#include <exception>

#include "main_window.hpp"
#include "messages/failure_messages.hpp"
#include "messages/language.hpp"
#include "messages/line_writer.hpp"

// Answers "--version" or "--help" from the command line and returns 0, or else starts the toolkit,
// names the application, sets the language and hands control to build_main_window until its event
// loop ends. The first of the two options found wins; other arguments go on to QApplication. An
// exception while the window is built becomes one line on standard error and exit code 1.
int main(int argc, char** argv) {
    tarnquill::set_up_process();
    // Answered before the toolkit starts: they need no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            tarnquill::messages::line_writer().out(std::string("tarnquill ") + TARNQUILL_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            // A core application needs no display, yet gives translate() an application to work
            // with; it is made before the language is set, as in the normal start below.
            const QCoreApplication core(argc, argv);
            tarnquill::messages::use_users_language();
            std::string usage = QCoreApplication::translate(
                                    "window",
                                    "usage: tarnquill [--help | --version]\n\n"
                                    "Opens the Tarnquill window: choose a folder of \".jpg\" photos and a folder\n"
                                    "of \".mp3\" music, type how many videos to make and press START. The videos\n"
                                    "go to the folder \"videos\" under the current folder. For scripts, see\n"
                                    "tarnquill-batch.\n")
                                    .toStdString();
            usage.pop_back();  // the line's end is the writer's
            tarnquill::messages::line_writer().out(usage);
            return 0;
        }
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tarnquill");
    QApplication::setApplicationVersion(TARNQUILL_VERSION);
    QApplication::setDesktopFileName("tarnquill");
    // Comes before the window is built, since headings, buttons and choices are translated once,
    // during layout.
    tarnquill::messages::use_users_language();
    try {
        return tarnquill::build_main_window(application);
    } catch (const std::exception& failure) {
        tarnquill::messages::line_writer().err("tarnquill: " + tarnquill::messages::failure_text(failure));
        return 1;
    }
}
