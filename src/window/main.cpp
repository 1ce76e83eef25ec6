// Tarnquill: the desktop program.
#include <QApplication>

#include <exception>
#include <iostream>

#include "main_window.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tarnquill");
    QApplication::setDesktopFileName("tarnquill");
    try {
        return tarnquill::build_main_window(application);
    } catch (const std::exception& failure) {
        std::cerr << "tarnquill: " << failure.what() << '\n';
        return 1;
    }
}
