// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/failure_messages.hpp"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace tarnquill::messages {

namespace {

// A number as the user's locale writes it ("100 000", "100.000").
std::string as_number(const std::string& digits) {
    bool read = false;
    const QString text = QString::fromStdString(digits);
    const QLocale locale;
    QString shown =
        digits.starts_with('-') ? locale.toString(text.toLongLong(&read)) : locale.toString(text.toULongLong(&read));
    return read ? shown.toStdString() : digits;
}

}  // namespace

std::string quoted_in_words(const std::string& escaped_name) {
    //: A name in a sentence (of a file, a folder, or what the user typed), between the language's quotation marks.
    return fill_places(QCoreApplication::translate("messages", "'%1'").toStdString(), {escaped_name});
}

std::string in_words(const sentence& said) {
    std::vector<std::string> values;
    for (const sentence_value& value : said.values)
        values.push_back(!value.said.empty() ? in_words(value.said.front())
                         : value.number      ? as_number(value.text)
                         : value.name        ? quoted_in_words(value.text)
                                             : value.text);
    // Qt puts the count in place of %n, in the form the language's plural takes.
    const int count = said.count >= 0 && said.count <= INT32_MAX ? static_cast<int>(said.count) : -1;
    return fill_places(QCoreApplication::translate("library", said.text, nullptr, count).toStdString(), values);
}

std::string failure_text(const std::exception& failed) {
    if (const auto* library = dynamic_cast<const failure*>(&failed)) return in_words(library->said);
    return failed.what();
}

}  // namespace tarnquill::messages
