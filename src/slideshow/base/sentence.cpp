// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/sentence.hpp"

#include "slideshow/base/names.hpp"

namespace tarnquill {

// Builds messages from a text with places and the values that fill them, where a value may be a
// sentence itself. english() works from the inside out: it renders each nested sentence first,
// then gives the finished strings to fill_places. A failure does this once, when it is
// constructed.
sentence_value::sentence_value(std::string shown) : text(std::move(shown)) {}
sentence_value::sentence_value(const char* shown) : text(shown) {}
sentence_value::sentence_value(sentence words) { said.push_back(std::move(words)); }

sentence_value named(const std::string& name) {
    // Only escaped here; the quotation marks are added by english().
    sentence_value value(printable(name));
    value.name = true;
    return value;
}

sentence::sentence(const char* words, std::initializer_list<sentence_value> filled, std::int64_t number)
    : text(words), values(filled), count(number) {}

std::string fill_places(std::string_view text, const std::vector<std::string>& values, std::int64_t count) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (text[at] == '%' && next == 'n' && count >= 0) {
            out += std::to_string(count);
            ++at;
            continue;
        }
        // "%2" needs at least two values; a place without a value is copied as it stands. Only one
        // digit is read, so "%12" is the first value followed by "2".
        if (text[at] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            out += values[static_cast<std::size_t>(next - '1')];
            ++at;
            continue;
        }
        out += text[at];
    }
    return out;
}

std::string sentence::english() const {
    std::vector<std::string> shown;
    for (const sentence_value& v : values)
        shown.push_back(!v.said.empty() ? v.said.front().english() : v.name ? "'" + v.text + "'" : v.text);
    return fill_places(text, shown, count);
}

// The base is initialised before `said`, so the English text is made before `words` is moved from.
failure::failure(sentence words) : std::runtime_error(words.english()), said(std::move(words)) {}

}  // namespace tarnquill
