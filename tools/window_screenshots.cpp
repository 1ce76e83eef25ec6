// SPDX-License-Identifier: GPL-3.0-or-later
// Redraws the pictures of the window in README.md and docs/ (run by hand, on Qt's offscreen
// platform: cmake --build . --target window_screenshots, then
// QT_QPA_PLATFORM=offscreen ./window_screenshots docs):
//   window.png      the window with folders chosen, a count and Vertical Full HD
//   completion.png  the completion box of a batch too large for phones
//   warning.png     the warning box of a folder with too few photos
//   window-de.png, window-ru.png, window-zh_CN.png, window-ja.png, window-pseudo.png
//                   the window in German, Russian, Simplified Chinese, Japanese
//                   and the pseudo-language (every text 40% longer, in
//                   brackets: where text would be cut)
//   window-pl.png   the window in Polish with Full HD chosen, its longest item
#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>

#include <iostream>
#include <string>

#include "messages/language.hpp"
#include "window/main_window.hpp"

namespace {

void save(QWidget& widget, const QString& path) {
    widget.show();
    QApplication::processEvents();
    if (!widget.grab().save(path)) std::cerr << "cannot write " << path.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? argv[1] : "docs";
    auto w = tarnquill::lay_out_main_window(tarnquill::desktop_services());
    w->image_label->setText("Holiday");
    w->audio_label->setText("Music");
    w->entry_number_of_videos->setText("3");
    w->video_size->setCurrentIndex(2);
    w->background->setCurrentIndex(1);
    w->transition->setCurrentIndex(1);
    save(*w->view, folder + "/window.png");

    tarnquill::batch_summary made;
    for (int size : {4032, 3024, 4032}) {
        tarnquill::made_video v;
        v.width = 4032;
        v.height = size;
        v.level = tarnquill::h264_level(v.width, v.height, 24);
        made.videos.push_back(v);
    }
    QMessageBox completion(QMessageBox::Information, "Tarnquill", "Videos created and saved in the videos folder.",
                           QMessageBox::Ok);
    completion.addButton("Open Videos Folder", QMessageBox::ActionRole);
    completion.setInformativeText(tarnquill::completion_details(made));
    save(completion, folder + "/completion.png");

    QMessageBox warning(QMessageBox::Warning, "Tarnquill",
                        "The image folder '/home/ana/Pictures/Holiday' has 6 \".jpg\" photos; a video needs up to 13 "
                        "(this one drew 9)",
                        QMessageBox::Ok);
    save(warning, folder + "/warning.png");

    for (const char* language : {"de", "ru", "zh_CN", "ja", "pseudo", "pl"}) {
        qputenv("LANGUAGE", language);
        qputenv("LANG", "en_US.UTF-8");
        tarnquill::messages::use_users_language();
        auto translated = tarnquill::lay_out_main_window(tarnquill::desktop_services());
        translated->image_label->setText("Holiday");
        translated->audio_label->setText("Music");
        translated->entry_number_of_videos->setText("3");
        translated->video_size->setCurrentIndex(std::string(language) == "pl" ? 1 : 2);
        translated->background->setCurrentIndex(1);
        translated->transition->setCurrentIndex(1);
        save(*translated->view, folder + "/window-" + language + ".png");
    }
    return 0;
}
