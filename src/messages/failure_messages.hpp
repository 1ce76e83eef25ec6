// SPDX-License-Identifier: GPL-3.0-or-later
// Why something failed, in the user's language: the library's failures name
// their sentence and its values (slideshow/base/sentence.hpp), worded here
// from the catalogue's context "library".
#pragma once

#include <exception>
#include <string>

#include "slideshow/slideshow.hpp"

namespace tarnquill::messages {

// A name (escaped as the library escapes names) between the quotation
// marks of the user's language: 'photo.jpg', „photo.jpg“, « photo.jpg ».
std::string quoted_in_words(const std::string& escaped_name);

// A sentence of the library's, translated, its places filled.
std::string in_words(const sentence& said);

// What a failure says: a library failure in the user's words, anything
// else (running out of memory, a fault of the program) as it says it.
std::string failure_text(const std::exception& failed);

}  // namespace tarnquill::messages
