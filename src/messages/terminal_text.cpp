// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/terminal_text.hpp"

#include <iconv.h>
#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarnquill::messages {
namespace {

// The code point of the UTF-8 sequence at `at` and its length; 0 for a
// byte that starts none.
std::size_t decode_one(std::string_view text, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return 0;
    return length;
}

std::string escaped(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, code > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(code));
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
        char32_t code = 0;
        const std::size_t length = decode_one(utf8, at, code);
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
