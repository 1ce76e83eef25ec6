// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure_report.hpp"

#include <QLocale>

#include "messages/failure_messages.hpp"
#include "messages/line_writer.hpp"

namespace tarnquill {

// Fetches a failure's text from messages::failure_text for each use: report_failure writes it
// unchanged to standard error before it calls warn, whose copy is capitalised only when it starts
// with a lower-case letter.
QString failure_sentence(const std::exception& failure) {
    QString line = QString::fromStdString(messages::failure_text(failure));
    if (!line.isEmpty() && line.front().isLower()) line.replace(0, 1, QLocale().toUpper(line.left(1)));
    return line;
}

void report_failure(const std::exception& failure, QWidget* parent, const warning_box& warn) {
    messages::line_writer().err(messages::failure_text(failure));
    warn(parent, "Tarnquill", failure_sentence(failure));
}

}  // namespace tarnquill
