// SPDX-License-Identifier: GPL-3.0-or-later
// What the library has to say (why a video failed, mostly), as facts for the
// programs to put into the user's words: a sentence's English text, marked
// with TQ_WORDS("library", ...) so the programs' catalogues carry its
// translations in their context "library" (lupdate reads TQ_WORDS as
// QT_TRANSLATE_NOOP), with places %1, %2, ... for its values. A value is
// shown as it is (a quoted name, a number, a reason given by the system or
// by FFmpeg) or is a sentence of its own. The library never translates; a
// program looks the text up in its catalogue and fills the places.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Marks an English text for the translators' catalogues, in `context`; it
// is the text.
#define TQ_WORDS(context, text) text
// The same for a text with plural forms (%n): lupdate reads it as
// QT_TRANSLATE_N_NOOP.
#define TQ_WORDS_N(context, text) text

namespace tarnquill {

struct sentence;

// One value of a sentence.
struct sentence_value {
    std::string text;            // shown as it is
    std::vector<sentence> said;  // or, when it holds one, that sentence
    // A number a person reads (a count, a size in MB): `text` holds its
    // digits, which a program writes as the user's locale writes numbers.
    bool number = false;
    // A file's or folder's name (or what the user typed), escaped as names
    // are (printable): a program puts it between its language's quotation
    // marks, English between '...'.
    bool name = false;
    sentence_value(std::string shown);  // NOLINT: a text is a value
    sentence_value(const char* shown);  // NOLINT
    sentence_value(sentence words);     // NOLINT: and so is a sentence
    template <std::integral Number>
    sentence_value(Number n) : text(std::to_string(n)), number(true) {}  // NOLINT: and a number
};

struct sentence {
    const char* text = "";  // English, marked with TQ_WORDS("library", ...)
    std::vector<sentence_value> values;
    // The number that chooses the plural form (%n in the text), or -1.
    std::int64_t count = -1;

    sentence() = default;
    sentence(const char* words, std::initializer_list<sentence_value> filled = {}, std::int64_t number = -1);
    // The sentence in English, its places filled.
    std::string english() const;
};

// A name as a sentence's value (see sentence_value::name).
sentence_value named(const std::string& name);

// `text` with %1 ... %9 replaced by `values`, and %n by `count` when it is
// one, in one pass: a value that holds "%2" itself (a file's name may) stays
// as it is. For the English sentence here, and the translated one in the
// programs.
std::string fill_places(std::string_view text, const std::vector<std::string>& values, std::int64_t count = -1);

// A failure of the library: what() is the sentence in English; programs
// word `said` in the user's language.
struct failure : std::runtime_error {
    explicit failure(sentence words);
    sentence said;
};

}  // namespace tarnquill
