// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/batch_messages.hpp"

#include <algorithm>
#include <cmath>

namespace tarnquill::messages {

std::string videos_created() { return "Videos created."; }

std::string time_left_text(double seconds) {
    if (!(seconds < 3.6e8)) return "more than 100000 h left";
    const auto whole = static_cast<long long>(std::llround(std::max(1.0, seconds)));
    const auto part = [](long long number, const char* unit) { return std::to_string(number).append(unit); };
    std::string text = "about ";
    if (whole < 60) {
        text += part(whole, " s");
    } else if (whole < 3600) {
        text += part(whole / 60, " min");
        if (whole < 600 && whole % 60 != 0) text.append(" ").append(part(whole % 60, " s"));
    } else {
        text += part(whole / 3600, " h");
        if ((whole % 3600) / 60 != 0) text.append(" ").append(part((whole % 3600) / 60, " min"));
    }
    return text + " left";
}

}  // namespace tarnquill::messages
