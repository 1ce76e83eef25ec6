// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language: which one the environment asks for, and its
// catalogue (ours and Qt's own) put in place for both programs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarnquill::messages {

// The languages the environment asks for, most wanted first, as GNU
// gettext reads it: LC_ALL, else LC_MESSAGES, else LANG names the locale;
// none, "C" or "POSIX" means no translation at all (LANGUAGE is then
// ignored); otherwise the colon-separated list in LANGUAGE comes first, then
// the locale's own language. Each is given without its encoding or
// modifier ("de_DE.UTF-8@euro" gives "de_DE").
std::vector<std::string> wanted_languages(const std::function<const char*(const char*)>& environment);

// The catalogue that serves `wanted` best among `available` ("de",
// "pt_BR", ...): the first wanted language that has one exactly, or by its
// language alone ("de_AT" and "es_MX" take "de" and "es", "pt_PT" takes
// "pt_BR"); Chinese only in its own script ("zh_TW" and "zh_HK" never take
// the simplified "zh_CN"); "" for none: English.
std::string catalogue_for(const std::vector<std::string>& wanted, const std::vector<std::string>& available);

// The languages the programs are translated into (besides English, and the
// pseudo-language "pseudo" for screenshots).
std::vector<std::string> translated_languages();

// Puts the catalogue of the user's language in place, with Qt's own words
// in that language (dialog buttons, the folder dialog); needs the
// application object. Numbers a person reads are written as the user's
// locale writes them (QLocale's default); numbers printed by the C library
// stay in the "C" locale's form, which FFmpeg's options are read in. A
// locale that is not installed and names no character set ("ja_JP") gets
// English, as GNU tools speak there. Gives the language used ("" for
// English).
std::string use_users_language();

}  // namespace tarnquill::messages
