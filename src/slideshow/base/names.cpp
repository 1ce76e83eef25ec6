// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/names.hpp"

#include <cstdio>
#include <filesystem>

namespace tarnquill {
namespace {

// "\xHH" for a byte, "\uHHHH" for a code point.
enum class escape { byte, code_point };
std::string hex_escape(escape kind, unsigned value) {
    char escaped[16];
    if (kind == escape::byte)
        std::snprintf(escaped, sizeof escaped, "\\x%02x", value);
    else
        std::snprintf(escaped, sizeof escaped, "\\u%04x", value);
    return escaped;
}

}  // namespace

std::size_t utf8_length(std::string_view text, std::size_t at, unsigned& code_point) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code_point = lead & 0x1F, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code_point = lead & 0x0F, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code_point = lead & 0x07, minimum = 0x10000;
    else
        return 0;
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code_point = (code_point << 6) | (next & 0x3F);
    }
    if (code_point < minimum || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) return 0;
    return length;
}

std::string file_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\\') {
            out += "\\\\";  // so an escape can always be told from the name's own characters
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += hex_escape(escape::byte, byte);
        } else if (byte >= 0x80) {
            unsigned code_point = 0;
            const std::size_t length = utf8_length(text, at, code_point);
            if (length == 0) {
                out += hex_escape(escape::byte, byte);  // not UTF-8: shown, never sent raw
            } else if ((code_point >= 0x80 && code_point <= 0x9F) || (code_point >= 0x202A && code_point <= 0x202E) ||
                       (code_point >= 0x2066 && code_point <= 0x2069)) {
                // C1 controls (such as CSI), and the bidirectional embeddings,
                // overrides and isolates that would make a line read backwards.
                out += hex_escape(escape::code_point, code_point);
                at += length;
                continue;
            } else {
                out.append(text, at, length);
                at += length;
                continue;
            }
        } else {
            out += static_cast<char>(byte);
        }
        ++at;
    }
    return out;
}

std::string quoted_name(const std::string& path) {
    std::string out(1, '\'');
    out.append(printable(path)).push_back('\'');
    return out;
}

}  // namespace tarnquill
