// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/language.hpp"

#include <strings.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstdlib>
#include <memory>

#include "messages/terminal_text.hpp"

namespace tarnquill::messages {
namespace {

// "de_DE.UTF-8@euro" -> "de_DE"
std::string without_encoding(std::string name) {
    const std::size_t cut = name.find_first_of(".@");
    if (cut != std::string::npos) name.erase(cut);
    return name;
}

std::string language_of(const std::string& name) { return name.substr(0, name.find('_')); }

// Chinese as written in Taiwan, Hong Kong and Macau, or asked for by its
// script: traditional characters, which the simplified ones don't serve.
bool traditional_chinese(const std::string& name) {
    if (language_of(name) != "zh") return false;
    for (const char* mark : {"_TW", "_HK", "_MO", "Hant"})
        if (name.find(mark) != std::string::npos) return true;
    return false;
}

// The locale numbers are written in: LC_ALL, else LC_NUMERIC, else LANG
// ("" for none, or the "C" locale).
std::string numeric_locale() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string name = without_encoding(value);
        return name == "C" || name == "POSIX" ? std::string() : name;
    }
    return {};
}

bool terminal_text_is_ascii() {
    const std::string codeset = terminal_codeset();
    return strcasecmp(codeset.c_str(), "ANSI_X3.4-1968") == 0 || strcasecmp(codeset.c_str(), "ASCII") == 0 ||
           strcasecmp(codeset.c_str(), "US-ASCII") == 0;
}

}  // namespace

std::vector<std::string> wanted_languages(const std::function<const char*(const char*)>& environment) {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(variable);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::vector<std::string> wanted;
    if (const char* list = environment("LANGUAGE"); list && *list) {
        std::string all = list;
        for (std::size_t start = 0; start <= all.size();) {
            const std::size_t end = std::min(all.find(':', start), all.size());
            if (end > start) wanted.push_back(without_encoding(all.substr(start, end - start)));
            start = end + 1;
        }
    }
    wanted.push_back(without_encoding(locale));
    return wanted;
}

std::string catalogue_for(const std::vector<std::string>& wanted, const std::vector<std::string>& available) {
    for (const std::string& name : wanted) {
        if (name == "en" || name.rfind("en_", 0) == 0) return {};  // the source language
        for (const std::string& have : available)
            if (have == name) return have;
        // Chinese: only a catalogue in the same script serves.
        if (language_of(name) == "zh") {
            for (const std::string& have : available)
                if (language_of(have) == "zh" && traditional_chinese(have) == traditional_chinese(name)) return have;
            continue;
        }
        for (const std::string& have : available)
            if (have == language_of(name)) return have;
        for (const std::string& have : available)
            if (language_of(have) == language_of(name)) return have;
    }
    return {};
}

std::vector<std::string> translated_languages() {
    std::vector<std::string> languages;
    for (const QString& file : QDir(":/translations").entryList({"tarnquill_*.qm"}, QDir::Files, QDir::Name))
        if (file != "tarnquill_en.qm" && file != "tarnquill_pseudo.qm")
            languages.push_back(file.mid(10, file.size() - 13).toStdString());
    return languages;
}

std::string use_users_language() {
    // The whole locale from the environment, as Qt's application object
    // took it (again: tests change the environment); FFmpeg reads numbers
    // in its options ("crf=17.25") with the C library, which must keep the
    // "C" form of them.
    const bool locale_installed = std::setlocale(LC_ALL, "") != nullptr;
    std::setlocale(LC_NUMERIC, "C");
    // Called again (by tests), it replaces what it put in place before.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    for (const auto& translator : installed) QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    std::vector<std::string> available = translated_languages();
    available.push_back("pseudo");  // for screenshots that show where longer words would be cut
    std::string language =
        catalogue_for(wanted_languages([](const char* name) { return std::getenv(name); }), available);
    // A locale that is not installed, whose name says no character set
    // ("ja_JP"), leaves the terminal the C locale's ASCII, in which a
    // translation would be nothing but escapes: English, as GNU tools speak
    // in that locale.
    if (!locale_installed && terminal_text_is_ascii()) language.clear();
    // English has a catalogue too: its plural forms ("1 video", "5 videos").
    const std::string catalogue = language.empty() ? "en" : language;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QString::fromStdString(":/translations/tarnquill_" + catalogue + ".qm"))) return {};
    QCoreApplication::installTranslator(ours.get());
    installed.push_back(std::move(ours));
    if (!language.empty()) {
        auto qts = std::make_unique<QTranslator>();
        if (qts->load(QString::fromStdString("qtbase_" + language),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qts.get());
            installed.push_back(std::move(qts));
        }
    }
    // Numbers as the user's locale writes them when it is in the language
    // shown (de_AT's, fr_CA's), else as that language does; in the "C"
    // locale, plain digits.
    const std::string numbers = numeric_locale();
    const QLocale from_environment(QString::fromStdString(numbers));
    if (numbers.empty() || language == "pseudo")
        QLocale::setDefault(QLocale::c());
    else if (language.empty() || from_environment.language() == QLocale(QString::fromStdString(language)).language())
        QLocale::setDefault(from_environment);
    else
        QLocale::setDefault(QLocale(QString::fromStdString(language)));
    return language;
}

}  // namespace tarnquill::messages
