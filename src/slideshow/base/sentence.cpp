// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/sentence.hpp"

namespace tarnquill {

sentence_value::sentence_value(std::string shown) : text(std::move(shown)) {}
sentence_value::sentence_value(const char* shown) : text(shown) {}
sentence_value::sentence_value(sentence words) { said.push_back(std::move(words)); }

sentence::sentence(const char* words, std::initializer_list<sentence_value> filled, std::int64_t number)
    : text(words), values(filled), count(number) {}

std::string sentence::english() const {
    std::string out;
    for (const char* at = text; *at; ++at) {
        if (at[0] == '%' && at[1] == 'n' && count >= 0) {
            out += std::to_string(count);
            ++at;
            continue;
        }
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9') {
            const auto index = static_cast<std::size_t>(at[1] - '1');
            if (index < values.size()) {
                const sentence_value& v = values[index];
                out += v.said.empty() ? v.text : v.said.front().english();
                ++at;
                continue;
            }
        }
        out += *at;
    }
    return out;
}

failure::failure(sentence words) : std::runtime_error(words.english()), said(std::move(words)) {}

}  // namespace tarnquill
