// SPDX-License-Identifier: GPL-3.0-or-later
// Text for the terminal, in the character set of the user's locale: the
// programs' words are UTF-8, and a terminal set to ISO-8859-1 or KOI8-R
// shows them only converted. Punctuation the set lacks (quotation marks,
// the ellipsis, dashes, special spaces) is written as iconv's //TRANSLIT
// writes it („ as ", … as ...); any other character it lacks is written as
// \uhhhh, as names write what can't be shown, and so is one that a set of
// eight-bit characters would turn into a control (U+0080 to U+009F: in
// ISO-8859-1, 0x9B starts a terminal command).
#pragma once

#include <string>
#include <string_view>

namespace tarnquill::messages {

class terminal_text {
public:
    // `codeset` as iconv names it: "UTF-8", "ISO-8859-1", "KOI8-R", ...
    // Its converters are opened once.
    explicit terminal_text(std::string codeset);
    terminal_text(const terminal_text&) = delete;
    terminal_text& operator=(const terminal_text&) = delete;
    ~terminal_text();

    // `utf8` in the codeset; unchanged in UTF-8. ASCII passes as it is;
    // bytes that are not UTF-8 are written \xhh.
    std::string operator()(std::string_view utf8);

private:
    std::string convert(std::string_view character, void* converter);

    bool utf8_;
    void* exact_;     // iconv_t, or (iconv_t)-1
    void* translit_;  // iconv_t with //TRANSLIT
};

// The codeset of the locale the program runs in (nl_langinfo(CODESET)); for
// a locale asked for that is not installed, the one its name gives.
std::string terminal_codeset();

}  // namespace tarnquill::messages
