// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/names.hpp"

#include <cstdio>
#include <filesystem>

namespace tarnquill {
namespace {

// Unicode's format characters (category Cf) and separators (Zs, Zl, Zp)
// but the space: invisible, or looking like something they are not.
bool format_or_separator(unsigned c) {
    struct range {
        unsigned first, last;
    };
    static constexpr range hidden[] = {
        {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x1680, 0x1680},   {0x180E, 0x180E},
        {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},   {0x3000, 0x3000},
        {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    for (const range& r : hidden)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

}  // namespace

std::string escaped_byte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

std::string escaped_character(unsigned code_point) {
    char text[16];
    std::snprintf(text, sizeof text, code_point > 0xFFFF ? "\\U%08x" : "\\u%04x", code_point);
    return text;
}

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
            out += escaped_byte(byte);
        } else if (byte >= 0x80) {
            unsigned code_point = 0;
            const std::size_t length = utf8_length(text, at, code_point);
            if (length == 0) {
                out += escaped_byte(byte);  // not UTF-8: shown, never sent raw
            } else if ((code_point >= 0x80 && code_point <= 0x9F) || format_or_separator(code_point)) {
                // C1 controls (such as CSI); the bidirectional controls that
                // would make a line read backwards, the line separator that
                // would break it, and the invisible others.
                out += escaped_character(code_point);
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

}  // namespace tarnquill
