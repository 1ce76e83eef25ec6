// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/video_messages.hpp"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace tarnquill::messages {
namespace {

// Puts what is known of a finished video into translated one-line texts, built as QString and
// handed back as UTF-8. Video, photo and music names pass through shown first, so that they are
// printable when they enter a sentence, while the caller's advice goes in as given. level_warning
// takes its level numbers from level_name, which also calls itself once for the case above the
// highest level.
QString shown(const std::string& name) { return QString::fromStdString(printable(name)); }

}  // namespace

std::string describe_video(const made_video& video) {
    const slideshow_plan& plan = video.plan;
    // The names are joined first and go in through one arg call with all four values, which fills
    // the places in a single pass: a file called "%2.jpg" stays as it is.
    QStringList photos;
    for (const std::string& photo : plan.selected_images) photos.push_back(shown(file_name(photo)));
    //: A line after each video: its file, its photos (%Ln: how many, the plural) and their seconds each, its
    //: music, and the photos' files. Each plural form must read right for every number it covers (7 to 13).
    return QCoreApplication::translate("messages", "%1: %Ln photos x %2 s, music %3, photos %4", nullptr,
                                       plan.random_images)
        .arg(shown(video.name), QLocale().toString(plan.random_time), shown(file_name(plan.selected_audio)),
             photos.join(QCoreApplication::translate("messages", ", ", "between the names of a list")))
        .toStdString();
}

// Levels are held as ten times their number, so 51 reads "5.1".
std::string level_name(int level) {
    if (level == beyond_every_h264_level)
        return QCoreApplication::translate("messages", "beyond %1", "an H.264 level")
            .arg(QString::fromStdString(level_name(h264_level_6_2)))
            .toStdString();
    // The remainder keeps a zero: 60 gives 6 and 0, written "6.0".
    return std::to_string(level / 10) + "." + std::to_string(level % 10);
}

std::string level_warning(const made_video& video, const std::string& advice) {
    if (video.plays_on_devices()) return {};
    const QString frame = QString("%1x%2").arg(video.width).arg(video.height);
    // Such a frame has no level number of its own to print, so this sentence names the highest
    // level instead.
    if (video.level == beyond_every_h264_level)
        return QCoreApplication::translate(
                   "messages",
                   "warning: %1: the frame is %2, beyond every H.264 level (%3 is the highest): "
                   "most players, and all hardware decoders, will refuse it; %4")
            .arg(shown(video.name), frame, QString::fromStdString(level_name(h264_level_6_2)),
                 QString::fromStdString(advice))
            .toStdString();
    return QCoreApplication::translate("messages",
                                       "warning: %1: the frame is %2, H.264 level %3, beyond the %4 that phones, TVs "
                                       "and hardware decoders play; %5")
        .arg(shown(video.name), frame, QString::fromStdString(level_name(video.level)),
             QString::fromStdString(level_name(h264_level_5_1)), QString::fromStdString(advice))
        .toStdString();
}

}  // namespace tarnquill::messages
