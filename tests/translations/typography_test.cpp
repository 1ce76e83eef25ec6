// SPDX-License-Identifier: GPL-3.0-or-later
// Every catalogue writes as its language is written: its own quotation
// marks, "…" rather than three dots, French spaces, Chinese and Japanese
// punctuation. A table of rules per language; a translation that breaks
// one is named with the rule.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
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

struct rule {
    const char* says;
    const char* pattern;  // what breaks it
};

// For every language but English (whose catalogue holds only plural forms).
const rule everywhere[] = {
    {"three dots: write \u2026", R"(\.\.\.)"},
    {"straight double quotes: write the language's own", R"(")"},
};

// Quotation marks, apostrophes, spaces and punctuation, as each language
// writes them.
const std::map<std::string, std::vector<rule>> by_language = {
    {"de", {{"German quotes are \u201e\u2026\u201c", "[\u00ab\u00bb\u201d]"}}},
    {"fr",
     {{"French quotes are \u00ab\u00a0\u2026\u00a0\u00bb", "[\u201c\u201d\u201e]"},
      {"a non-breaking space (U+00A0) follows \u00ab", "\u00ab(?!\u00a0)"},
      {"a non-breaking space (U+00A0) comes before \u00bb", "(?<!\u00a0)\u00bb"},
      {"a non-breaking space (U+00A0) comes before a colon", "(?<!\u00a0):(?=\\s|$)"},
      {"a narrow non-breaking space (U+202F) comes before ; ? !", "(?<!\u202f)[;?!](?=\\s|$)"},
      {"the apostrophe is \u2019", "'"}}},
    {"es", {{"Spanish quotes are \u00ab\u2026\u00bb", "[\u201c\u201d\u201e]"}}},
    {"pt_BR", {{"Brazilian quotes are \u201c\u2026\u201d", "[\u00ab\u00bb\u201e]"}}},
    {"it", {{"Italian quotes are \u00ab\u2026\u00bb", "[\u201c\u201d\u201e]"}, {"the apostrophe is \u2019", "'"}}},
    {"pl", {{"Polish quotes are \u201e\u2026\u201d", "[\u00ab\u00bb\u201c]"}}},
    {"tr", {{"Turkish quotes are \u201c\u2026\u201d", "[\u00ab\u00bb\u201e]"}, {"the apostrophe is \u2019", "'"}}},
    // Inside \u00ab\u2026\u00bb, quotes are \u201e\u2026\u201c: \u201c only closes.
    {"ru", {{"Russian quotes are \u00ab\u2026\u00bb", "\u201d|(^|[\\s(])\u201c"}}},
    {"uk", {{"Ukrainian quotes are \u00ab\u2026\u00bb", "\u201d|(^|[\\s(])\u201c"}, {"the apostrophe is \u2019", "'"}}},
    {"zh_CN",
     {{"Chinese quotes are \u201c\u2026\u201d", "[\u00ab\u00bb\u201e\u300c\u300d]"},
      {"Chinese punctuation is full width: \uff0c \uff1a \uff1b \uff1f \uff01 \u3002", "[,:;?!](?= )|\\.(?= |$)"}}},
    {"ja",
     {{"Japanese quotes are \u300c\u2026\u300d", "[\u00ab\u00bb\u201c\u201d\u201e]"},
      {"Japanese punctuation is full width: \u3001 \uff1a \uff1b \uff1f \uff01 \u3002", "[,:;?!](?= )|\\.(?= |$)"}}},
};

}  // namespace

TEST(Translations, EachLanguageWritesItsOwnTypography) {
    const QDir folder(QString(TARNQUILL_SOURCE_DIR) + "/translations");
    const QStringList catalogues = folder.entryList({"tarnquill_*.ts"}, QDir::Files, QDir::Name);
    ASSERT_GE(catalogues.size(), 12);
    for (const QString& name : catalogues) {
        const std::string language = name.mid(10, name.size() - 13).toStdString();
        if (language == "en") continue;
        SCOPED_TRACE(language);
        const auto own = by_language.find(language);
        ASSERT_NE(own, by_language.end()) << "no typography rules for " << language;
        std::vector<rule> rules(std::begin(everywhere), std::end(everywhere));
        rules.insert(rules.end(), own->second.begin(), own->second.end());
        for (const translation& t : translations_in(folder.filePath(name))) {
            for (const rule& r : rules) {
                const QRegularExpression broken(QString::fromUtf8(r.pattern), QRegularExpression::MultilineOption);
                EXPECT_FALSE(broken.match(t.text).hasMatch())
                    << r.says << "\n  in: " << t.text.toStdString() << "\n  for: " << t.source.left(80).toStdString();
            }
        }
    }
}
