// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/failure_messages.hpp"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tarnquill::messages {
namespace {

// `text` with %1 ... %9 replaced by `values`, in one pass: a value that
// holds "%2" itself (a file's name may) stays as it is.
QString filled(const QString& text, const QStringList& values) {
    QString out;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
            const qsizetype index = text[at + 1].unicode() - '1';
            if (index < values.size()) {
                out += values[index];
                ++at;
                continue;
            }
        }
        out += text[at];
    }
    return out;
}

QString translated(const sentence& said) {
    QStringList values;
    for (const sentence_value& value : said.values)
        values.push_back(value.said.empty() ? QString::fromStdString(value.text) : translated(value.said.front()));
    const int count = said.count >= 0 && said.count <= INT32_MAX ? static_cast<int>(said.count) : -1;
    return filled(QCoreApplication::translate("library", said.text, nullptr, count), values);
}

}  // namespace

std::string in_words(const sentence& said) { return translated(said).toStdString(); }

std::string failure_text(const std::exception& failed) {
    if (const auto* library = dynamic_cast<const failure*>(&failed)) return in_words(library->said);
    return failed.what();
}

}  // namespace tarnquill::messages
