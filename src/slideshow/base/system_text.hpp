// SPDX-License-Identifier: GPL-3.0-or-later
// The system's reasons (strerror, an error code's message, FFmpeg's words
// for a system error) come in the user's language and in the locale's
// character set: KOI8-R in ru_RU.KOI8-R, EUC-JP in ja_JP.EUC-JP. Every
// message is made of UTF-8, so they are converted where they are taken.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tarnquill {

// `text` of the C library's, in the locale's character set, as UTF-8
// (bytes that don't convert are kept; names' escaping shows them).
std::string from_locale_text(std::string_view text);

// strerror(error) as UTF-8.
std::string system_reason(int error);
std::string system_reason(const std::error_code& code);

}  // namespace tarnquill
