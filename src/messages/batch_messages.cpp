// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/batch_messages.hpp"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>

namespace tarnquill::messages {

std::string videos_created() { return QCoreApplication::translate("messages", "Videos created.").toStdString(); }

std::string time_left_text(double seconds) {
    const auto text = [](const char* words, long long a, long long b = -1) {
        QString said = QCoreApplication::translate("messages", words).arg(a);
        if (b >= 0) said = said.arg(b);
        return said.toStdString();
    };
    if (!(seconds < 3.6e8)) return text(QT_TRANSLATE_NOOP("messages", "more than %1 h left"), 100000);
    const auto whole = static_cast<long long>(std::llround(std::max(1.0, seconds)));
    if (whole < 60) return text(QT_TRANSLATE_NOOP("messages", "about %1 s left"), whole);
    if (whole < 3600) {
        if (whole < 600 && whole % 60 != 0)
            return text(QT_TRANSLATE_NOOP("messages", "about %1 min %2 s left"), whole / 60, whole % 60);
        return text(QT_TRANSLATE_NOOP("messages", "about %1 min left"), whole / 60);
    }
    if ((whole % 3600) / 60 != 0)
        return text(QT_TRANSLATE_NOOP("messages", "about %1 h %2 min left"), whole / 3600, (whole % 3600) / 60);
    return text(QT_TRANSLATE_NOOP("messages", "about %1 h left"), whole / 3600);
}

}  // namespace tarnquill::messages
