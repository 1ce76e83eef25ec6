// SPDX-License-Identifier: GPL-3.0-or-later
// How files and folders are named in messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnquill {

// The last part of a path: "a/b/photo.jpg" gives "photo.jpg".
std::string file_name(const std::string& path);

// Text as messages show it (a name, what the user typed): control
// characters (a newline, a terminal escape), format characters
// (bidirectional controls, zero-width ones), separators other than the
// space (a line separator, a no-break space) and bytes that are not UTF-8
// written as \n, \t, \xhh or \uhhhh, and a backslash as \\, so a message
// stays one line, reads in the order it is written, can't drive the
// terminal it is printed on, hides nothing, and shows every escape as one.
std::string printable(const std::string& text);

// The one way every message writes what it can't show: a byte as \xhh, a
// character as \uhhhh (\Uhhhhhhhh beyond U+FFFF).
std::string escaped_byte(unsigned char byte);
std::string escaped_character(unsigned code_point);

// The length (2 to 4) of the UTF-8 sequence of a character beyond ASCII at
// `at`, and its code point; 0 when the bytes there are not one (ASCII, a
// stray or cut-short byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t utf8_length(std::string_view text, std::size_t at, unsigned& code_point);

}  // namespace tarnquill
