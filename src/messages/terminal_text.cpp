// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/terminal_text.hpp"

#include <iconv.h>
#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "slideshow/slideshow.hpp"

namespace tarnquill::messages {
namespace {

// A character the terminal can't be given, as \uHHHH (\UHHHHHHHH beyond
// U+FFFF).
std::string escaped(unsigned code) {
    char text[16];
    std::snprintf(text, sizeof text, code > 0xFFFF ? "\\U%08X" : "\\u%04X", code);
    return text;
}

bool is_utf8(const std::string& codeset) {
    return strcasecmp(codeset.c_str(), "UTF-8") == 0 || strcasecmp(codeset.c_str(), "UTF8") == 0;
}

}  // namespace

std::string in_codeset(std::string_view utf8, const std::string& codeset) {
    if (is_utf8(codeset)) return std::string(utf8);
    const iconv_t converter = iconv_open(codeset.c_str(), "UTF-8");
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
            char byte[8];
            std::snprintf(byte, sizeof byte, "\\x%02X", lead);
            out += byte;
            ++at;
            continue;
        }
        char converted[16];
        bool shown = false;
        if (converter != reinterpret_cast<iconv_t>(-1) && code >= 0xA0) {
            char* in = const_cast<char*>(utf8.data() + at);  // iconv's interface; it reads only
            std::size_t in_left = length, out_left = sizeof converted;
            char* put = converted;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            shown = iconv(converter, &in, &in_left, &put, &out_left) != static_cast<std::size_t>(-1) && in_left == 0;
            if (shown) out.append(converted, sizeof converted - out_left);
        }
        if (!shown) out += escaped(code);
        at += length;
    }
    if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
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
        if (dot == std::string::npos) break;
        return name.substr(
            dot + 1, name.find('@', dot) == std::string::npos ? std::string::npos : name.find('@', dot) - dot - 1);
    }
    return nl_langinfo(CODESET);
}

std::string for_terminal(std::string_view utf8) { return in_codeset(utf8, terminal_codeset()); }

}  // namespace tarnquill::messages
