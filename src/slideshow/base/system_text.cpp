// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/system_text.hpp"

#include <iconv.h>
#include <langinfo.h>
#include <strings.h>

#include <cerrno>
#include <cstring>

namespace tarnquill {

// Converts the C library's messages from the locale's character set to UTF-8 with iconv, a small
// buffer at a time. Text already in UTF-8 or ASCII, or in a set iconv can't open, is returned
// unchanged.
std::string from_locale_text(std::string_view text) {
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "ANSI_X3.4-1968") == 0)
        return std::string(text);
    const iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string out;
    char* in = const_cast<char*>(text.data());  // iconv's interface; it reads only
    std::size_t in_left = text.size();
    while (in_left > 0) {
        char buffer[256];
        char* put = buffer;
        std::size_t out_left = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &in_left, &put, &out_left);
        // Appended before the result is checked, as iconv may have converted part of the text
        // before it failed.
        out.append(buffer, sizeof buffer - out_left);
        // E2BIG only means the buffer is full: `in` has moved past what was converted, and the
        // next round goes on from there.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += *in++;  // a byte that doesn't convert, kept as it is
            --in_left;
        }
    }
    iconv_close(converter);
    return out;
}

std::string system_reason(int error) { return from_locale_text(std::strerror(error)); }

std::string system_reason(const std::error_code& code) { return from_locale_text(code.message()); }

}  // namespace tarnquill
