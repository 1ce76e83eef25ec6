// SPDX-License-Identifier: GPL-3.0-or-later
// Text for the terminal, in the character set of the user's locale: the
// programs' words are UTF-8, and a terminal set to ISO-8859-1 or KOI8-R
// shows them only converted. A character that set lacks is written as
// \uHHHH, as names write what can't be shown; so is one that a set of
// eight-bit characters would turn into a control (U+0080 to U+009F: in
// ISO-8859-1, 0x9B starts a terminal command).
#pragma once

#include <string>
#include <string_view>

namespace tarnquill::messages {

// `utf8` in `codeset` (as iconv names it: "ISO-8859-1", "KOI8-R", ...).
// ASCII passes as it is; bytes that are not UTF-8 are written \xHH.
std::string in_codeset(std::string_view utf8, const std::string& codeset);

// The codeset of the locale the program runs in (nl_langinfo(CODESET)); for
// a locale asked for that is not installed, the one its name gives.
std::string terminal_codeset();

// `utf8` in the terminal's codeset; unchanged in a UTF-8 locale.
std::string for_terminal(std::string_view utf8);

}  // namespace tarnquill::messages
