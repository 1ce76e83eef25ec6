// SPDX-License-Identifier: GPL-3.0-or-later
// A failure as the window reports it: its line on standard error, for a
// terminal, and the same line as a sentence in a warning box, for everyone
// else.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace tarnquill {

using warning_box = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

// The failure's line as a sentence: its first letter a capital, as the
// language writes it (Turkish "i" is "İ").
QString failure_sentence(const std::exception& failure);

void report_failure(const std::exception& failure, QWidget* parent, const warning_box& warn);

}  // namespace tarnquill
