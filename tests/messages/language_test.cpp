// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/language.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace tarnquill::messages;

// LC_ALL, else LC_MESSAGES, else LANG names the locale; in the "C" locale
// nothing is translated, LANGUAGE included; otherwise LANGUAGE's list comes
// first, as GNU gettext has it.
TEST(Language, WantedAsGnuToolsReadTheEnvironment) {
    struct environment_case {
        std::map<std::string, std::string> variables;
        std::vector<std::string> wanted;
    };
    const environment_case cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, {"fr_FR"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES.UTF-8@euro"}}, {"es_ES"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "pt_BR:ru::de"}}, {"pt_BR", "ru", "de", "en_GB"}},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        {{{"LANGUAGE", "de"}}, {}},  // no locale at all: the "C" locale
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ru"}}, {"ru", "C"}},
    };
    for (const environment_case& c : cases) {
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(wanted_languages(lookup), c.wanted) << testing::PrintToString(c.variables);
    }
}

// A regional variant takes its language's catalogue (Mexican and Argentine
// Spanish the Spanish one, European Portuguese the Brazilian one); Chinese
// only one in its own script, so Taiwan and Hong Kong get English until a
// traditional catalogue exists. The catalogues are the files present.
TEST(Language, CatalogueServesTheFirstLanguageItCan) {
    const std::vector<std::string> available = translated_languages();
    for (const char* language : {"de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "tr", "uk", "zh_CN"})
        EXPECT_NE(std::find(available.begin(), available.end(), language), available.end()) << language;
    struct catalogue_case {
        std::vector<std::string> wanted;
        std::string catalogue;
    };
    const catalogue_case cases[] = {
        {{"de_AT"}, "de"},     {{"es_MX"}, "es"},
        {{"es_AR"}, "es"},     {{"pt"}, "pt_BR"},
        {{"pt_PT"}, "pt_BR"},  {{"ko", "fr_CA"}, "fr"},
        {{"en_GB", "de"}, ""}, {{"ja_JP"}, "ja"},
        {{"C"}, ""},           {{}, ""},
        {{"ru_RU"}, "ru"},     {{"uk_UA"}, "uk"},
        {{"zh_CN"}, "zh_CN"},  {{"zh"}, "zh_CN"},
        {{"zh_SG"}, "zh_CN"},  {{"zh_TW"}, ""},
        {{"zh_HK"}, ""},       {{"zh_TW", "ja"}, "ja"},
        {{"zh_Hant"}, ""},     {{"tr_TR"}, "tr"},
    };
    for (const catalogue_case& c : cases)
        EXPECT_EQ(catalogue_for(c.wanted, available), c.catalogue) << testing::PrintToString(c.wanted);
}

// A locale that is not installed and names no character set leaves the
// terminal ASCII: English then, as GNU tools speak there, rather than a
// screen of escapes; one that names UTF-8 gets its language.
TEST(Language, AnUninstalledLocaleWithoutACharacterSetSpeaksEnglish) {
    struct locale_case {
        const char* lang;
        std::string language;
    };
    for (const locale_case& c :
         {locale_case{"ja_JP", ""}, {"ru_RU", ""}, {"ja_JP.UTF-8", "ja"}, {"ru_RU.UTF-8", "ru"}}) {
        setenv("LANG", c.lang, 1);
        unsetenv("LC_ALL");
        EXPECT_EQ(use_users_language(), c.language) << c.lang;
    }
    setenv("LC_ALL", "C", 1);
    use_users_language();
}
