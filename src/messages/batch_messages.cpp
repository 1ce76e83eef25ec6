// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/batch_messages.hpp"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>

namespace tarnquill::messages {

std::string videos_created() { return QCoreApplication::translate("messages", "Videos created.").toStdString(); }

std::string time_left_text(double seconds) {
    // The first number chooses the language's plural form (in many, the
    // verb's or the unit's); a second one is only shown.
    const auto text = [](const char* words, long long first, long long second = -1) {
        QString said = QCoreApplication::translate("messages", words, nullptr, static_cast<int>(first));
        if (second >= 0) said = said.arg(second);
        return said.toStdString();
    };
    if (!(seconds < 3.6e8)) return text(QT_TRANSLATE_N_NOOP("messages", "more than %Ln h left"), 100000);
    const auto whole = static_cast<long long>(std::llround(std::max(1.0, seconds)));
    if (whole < 60) return text(QT_TRANSLATE_N_NOOP("messages", "about %Ln s left"), whole);
    if (whole < 3600) {
        if (whole < 600 && whole % 60 != 0)
            return text(QT_TRANSLATE_N_NOOP("messages", "about %Ln min %L1 s left"), whole / 60, whole % 60);
        return text(QT_TRANSLATE_N_NOOP("messages", "about %Ln min left"), whole / 60);
    }
    if ((whole % 3600) / 60 != 0)
        return text(QT_TRANSLATE_N_NOOP("messages", "about %Ln h %L1 min left"), whole / 3600, (whole % 3600) / 60);
    return text(QT_TRANSLATE_N_NOOP("messages", "about %Ln h left"), whole / 3600);
}

}  // namespace tarnquill::messages
