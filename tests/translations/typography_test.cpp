// SPDX-License-Identifier: GPL-3.0-or-later
// Every catalogue writes as its language is written: its own quotation
// marks, "…" rather than three dots, French spaces, Chinese and Japanese
// punctuation. The rules are a table per language, in
// translations/typography.txt; a translation that breaks one is named with
// the rule and its catalogue.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct translation {
    QString source, text;
};

// Every translation of a catalogue (each plural form on its own).
std::vector<translation> translations_in(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<translation> found;
    QString source, element;
    bool vanished = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            element = xml.name().toString();
            if (element == "translation") vanished = !xml.attributes().value("type").isEmpty();
            break;
        case QXmlStreamReader::Characters:
            if (element == "source") source += xml.text();
            // A plural's forms are elements of their own; a plain one is text.
            else if ((element == "translation" || element == "numerusform") && !vanished && !xml.isWhitespace())
                found.push_back({source, xml.text().toString()});
            break;
        case QXmlStreamReader::EndElement:
            if (xml.name() == QLatin1String("message")) source.clear();
            element.clear();
            break;
        default: break;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return found;
}

// A translation catalogue of gettext (.po): every message's translation
// (the header, whose message is empty, left out).
std::vector<translation> po_translations_in(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    std::vector<translation> found;
    QString source, text, *into = nullptr;
    const auto finish = [&] {
        if (!source.isEmpty() && !text.isEmpty()) found.push_back({source, text});
        source.clear();
        text.clear();
        into = nullptr;
    };
    // A quoted string of the catalogue, its escapes undone.
    const auto unquoted = [](QString quoted) {
        quoted = quoted.trimmed().mid(1).chopped(1);
        QString plain;
        for (qsizetype i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 1 < quoted.size()) {
                const QChar next = quoted[++i];
                plain += next == 'n' ? QChar('\n') : next == 't' ? QChar('\t') : next;
            } else {
                plain += quoted[i];
            }
        }
        return plain;
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        if (line.startsWith("msgid ")) {
            finish();
            into = &source;
            *into += unquoted(line.mid(6));
        } else if (line.startsWith("msgstr ")) {
            into = &text;
            *into += unquoted(line.mid(7));
        } else if (line.startsWith('"') && into) {
            *into += unquoted(line);
        } else if (line.trimmed().isEmpty() || line.startsWith('#')) {
            if (into == &text) finish();
        }
    }
    finish();
    return found;
}

struct rule {
    QString language;  // "*": every language but English
    QRegularExpression broken_by;
    QString says;
};

// translations/typography.txt: LANGUAGE, PATTERN and what the rule says, by tabs.
std::vector<rule> typography_rules(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    std::vector<rule> rules;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList fields = line.split('\t');
        EXPECT_EQ(fields.size(), 3) << "not LANGUAGE, PATTERN and words: " << line.toStdString();
        if (fields.size() != 3) continue;
        rule r{fields[0], QRegularExpression(fields[1], QRegularExpression::MultilineOption), fields[2]};
        EXPECT_TRUE(r.broken_by.isValid())
            << fields[1].toStdString() << ": " << r.broken_by.errorString().toStdString();
        rules.push_back(r);
    }
    return rules;
}

}  // namespace

TEST(Translations, EachLanguageWritesItsOwnTypography) {
    const QDir folder(QString(TARNQUILL_SOURCE_DIR) + "/translations");
    const std::vector<rule> rules = typography_rules(folder.filePath("typography.txt"));
    const QStringList catalogues = folder.entryList({"tarnquill_*.ts"}, QDir::Files, QDir::Name);
    ASSERT_GE(catalogues.size(), 12);
    for (const QString& name : catalogues) {
        const QString language = name.mid(10, name.size() - 13);
        if (language == "en") continue;
        SCOPED_TRACE(language.toStdString());
        EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](const rule& r) { return r.language == language; }))
            << "translations/typography.txt has no rules for " << language.toStdString();
        // Everything a user reads in this language: the window, the manual
        // pages, the menu and the software centre.
        std::vector<std::pair<QString, std::vector<translation>>> texts = {
            {name, translations_in(folder.filePath(name))}};
        for (const QString& po : {"man/" + language + ".po", "desktop/" + language + ".po"})
            if (folder.exists(po)) texts.emplace_back(po, po_translations_in(folder.filePath(po)));
        for (const auto& [catalogue, translations] : texts) {
            ASSERT_FALSE(translations.empty()) << catalogue.toStdString();
            for (const translation& t : translations) {
                // A desktop entry's keywords ("slideshow;photo;") are a list, its ";" no punctuation.
                if (t.source.endsWith(';') && !t.source.contains(' ')) continue;
                for (const rule& r : rules) {
                    if (r.language != "*" && r.language != language) continue;
                    EXPECT_FALSE(r.broken_by.match(t.text).hasMatch())
                        << r.says.toStdString() << "\n  in " << catalogue.toStdString() << ": " << t.text.toStdString()
                        << "\n  for: " << t.source.left(80).toStdString();
                }
            }
        }
    }
}

namespace {

// The columns a line takes on a terminal: two for a wide (East Asian)
// character, one for any other.
int columns(const QString& line) {
    int n = 0;
    for (const char32_t c : line.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        n += wide ? 2 : 1;
    }
    return n;
}

}  // namespace

// A text of several lines is written for a terminal (--help, the batch
// command's usage): no line of it, in English or in any language, is wider
// than 80 columns.
TEST(Translations, TerminalTextsFitEightyColumns) {
    const QDir folder(QString(TARNQUILL_SOURCE_DIR) + "/translations");
    for (const QString& name : folder.entryList({"tarnquill_*.ts"}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(name.toStdString());
        for (const translation& t : translations_in(folder.filePath(name))) {
            for (const QString* text : {&t.source, &t.text}) {
                if (!text->contains('\n')) continue;
                for (const QString& line : text->split('\n')) EXPECT_LE(columns(line), 80) << line.toStdString();
            }
        }
    }
}
