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
    //: Plural: %Ln is the number of hours; each form must read right for every number it covers.
    if (!(seconds < 3.6e8)) return text(QT_TRANSLATE_N_NOOP("messages", "more than %Ln h left"), 100000);
    const auto whole = static_cast<long long>(std::llround(std::max(1.0, seconds)));
    //: Plural: %Ln is the number of seconds; each form must read right for every number it covers.
    if (whole < 60) return text(QT_TRANSLATE_N_NOOP("messages", "about %Ln s left"), whole);
    if (whole < 3600) {
        if (whole < 600 && whole % 60 != 0)
            //: Plural: %Ln is the number of minutes, %L1 of seconds after them (never 0). The time is a compound
            //: quantity: where the language's verb agrees with it, every form takes the plural verb.
            return text(QT_TRANSLATE_N_NOOP("messages", "about %Ln min %L1 s left"), whole / 60, whole % 60);
        //: Plural: %Ln is the number of minutes; each form must read right for every number it covers.
        return text(QT_TRANSLATE_N_NOOP("messages", "about %Ln min left"), whole / 60);
    }
    if ((whole % 3600) / 60 != 0)
        //: Plural: %Ln is the number of hours, %L1 of minutes after them (never 0). The time is a compound
        //: quantity: where the language's verb agrees with it, every form takes the plural verb.
        return text(QT_TRANSLATE_N_NOOP("messages", "about %Ln h %L1 min left"), whole / 3600, (whole % 3600) / 60);
    //: Plural: %Ln is the number of hours; each form must read right for every number it covers.
    return text(QT_TRANSLATE_N_NOOP("messages", "about %Ln h left"), whole / 3600);
}

}  // namespace tarnquill::messages
