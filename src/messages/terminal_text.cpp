// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/terminal_text.hpp"

#include <iconv.h>
#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "slideshow/slideshow.hpp"

namespace tarnquill::messages {
namespace {

// Turns UTF-8 into the terminal's character set one character at a time, so that one the set lacks
// costs only itself and not the whole line. Each character goes through the exact converter, then
// for punctuation the transliterating one, and last an escape. This value is what iconv_open
// returns on failure, and it also marks converters that UTF-8 doesn't need.
const iconv_t none = reinterpret_cast<iconv_t>(-1);

bool is_utf8(const std::string& codeset) {
    return strcasecmp(codeset.c_str(), "UTF-8") == 0 || strcasecmp(codeset.c_str(), "UTF8") == 0;
}

// The program's own punctuation: what a set without it may write as its
// nearest ASCII.
bool punctuation(unsigned c) {
    return (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || (c >= 0x2000 && c <= 0x205E) || (c >= 0x3000 && c <= 0x3003) ||
           (c >= 0x3008 && c <= 0x3011) || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20);
}

}  // namespace

// The members are initialised in the order they are declared, so utf8_ is known when the
// converters are opened. A codeset iconv doesn't know leaves both at `none`: ASCII still passes,
// everything else is escaped.
terminal_text::terminal_text(std::string codeset)
    : utf8_(is_utf8(codeset)),
      exact_(utf8_ ? none : iconv_open(codeset.c_str(), "UTF-8")),
      translit_(utf8_ ? none : iconv_open((codeset + "//TRANSLIT").c_str(), "UTF-8")) {}

terminal_text::~terminal_text() {
    for (void* converter : {exact_, translit_})
        if (converter != none) iconv_close(static_cast<iconv_t>(converter));
}

// Gives an empty string for any failure, which sends the caller on to its next choice.
std::string terminal_text::convert(std::string_view character, void* converter) {
    if (converter == none) return {};
    char* in = const_cast<char*>(character.data());  // iconv's interface; it reads only
    std::size_t in_left = character.size();
    char converted[32];
    std::size_t out_left = sizeof converted;
    char* put = converted;
    const auto c = static_cast<iconv_t>(converter);
    // Puts the converter back in its initial state, so a failed character can't affect the next
    // one.
    iconv(c, nullptr, nullptr, nullptr, nullptr);
    if (iconv(c, &in, &in_left, &put, &out_left) == static_cast<std::size_t>(-1) || in_left != 0) return {};
    return std::string(converted, sizeof converted - out_left);
}

std::string terminal_text::operator()(std::string_view utf8) {
    if (utf8_) return std::string(utf8);
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            out += utf8[at++];
            continue;
        }
        unsigned code = 0;
        const std::size_t length = utf8_length(utf8, at, code);
        if (length == 0) {
            out += escaped_byte(lead);
            ++at;
            continue;
        }
        const std::string_view character = utf8.substr(at, length);
        // Codes 0x80 to 0x9F skip both converters and end up escaped.
        std::string shown = code >= 0xA0 ? convert(character, exact_) : std::string();
        // A transliteration that only gives "?" says nothing.
        if (shown.empty() && punctuation(code)) shown = convert(character, translit_);
        if (shown.empty() || shown == "?") shown = escaped_character(code);
        out += shown;
        at += length;
    }
    return out;
}

std::string terminal_codeset() {
    const char* now = std::setlocale(LC_CTYPE, nullptr);
    if (now && std::strcmp(now, "C") != 0 && std::strcmp(now, "POSIX") != 0) return nl_langinfo(CODESET);
    // The "C" locale, or one asked for that is not installed: its name may
    // still say its codeset ("de_DE.UTF-8", "ru_RU.KOI8-R@x").
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string name = value;
        const std::size_t dot = name.find('.');
        // The first variable that is set decides, even when it names no codeset; later ones are
        // not asked.
        if (dot == std::string::npos) break;
        // "ru_RU.KOI8-R@x" has its dot at 5 and its @ at 12, so 12 - 5 - 1 = 6 characters are
        // taken: "KOI8-R".
        return name.substr(
            dot + 1, name.find('@', dot) == std::string::npos ? std::string::npos : name.find('@', dot) - dot - 1);
    }
    return nl_langinfo(CODESET);
}

}  // namespace tarnquill::messages
