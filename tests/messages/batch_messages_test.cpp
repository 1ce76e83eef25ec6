// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/batch_messages.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "messages/language.hpp"

using namespace tarnquill;

TEST(BatchMessages, TimeLeftInWholeUnits) {
    EXPECT_EQ(messages::time_left_text(0.2), "about 1 s left");
    EXPECT_EQ(messages::time_left_text(45), "about 45 s left");
    EXPECT_EQ(messages::time_left_text(80), "about 1 min 20 s left");
    EXPECT_EQ(messages::time_left_text(1500), "about 25 min left");
    EXPECT_EQ(messages::time_left_text(7500), "about 2 h 5 min left");
    EXPECT_EQ(messages::time_left_text(1e30), "more than 100000 h left");
}

namespace {

// The user's language as a program takes it from the environment, for the
// time of a test; back to English after.
struct speaking {
    explicit speaking(const char* language, const char* locale) {
        setenv("LANGUAGE", language, 1);
        setenv("LC_ALL", locale, 1);
        messages::use_users_language();
    }
    ~speaking() {
        unsetenv("LANGUAGE");
        setenv("LC_ALL", "C", 1);
        messages::use_users_language();
    }
};

}  // namespace

// The time left reads right for one and for many, in each language's plural
// forms, and its numbers as the language writes them.
TEST(BatchMessages, TimeLeftForOneAndForMany) {
    struct time_case {
        const char *language, *locale;
        double seconds;
        std::string said;
    };
    const time_case cases[] = {
        {"es", "es_ES.UTF-8", 1, "queda aprox. 1 s"},
        {"es", "es_ES.UTF-8", 45, "quedan aprox. 45 s"},
        {"pt_BR", "pt_BR.UTF-8", 61, "faltam cerca de 1 min 1 s"},  // a compound time takes the plural verb
        {"pt_BR", "pt_BR.UTF-8", 7200, "faltam cerca de 2 h"},
        {"fr", "fr_FR.UTF-8", 60, "il reste environ 1 min"},
        {"it", "it_IT.UTF-8", 7500, "mancano circa 2 h 5 min"},
        {"de", "de_DE.UTF-8", 1, "noch etwa 1 s"},
        {"ru", "ru_RU.UTF-8", 120, "осталось около 2 мин"},
        {"ja", "ja_JP.UTF-8", 30, "残り約 30 秒"},
        {"en", "en_US.UTF-8", 1e30, "more than 100,000 h left"},
        {"de", "de_DE.UTF-8", 1e30, "noch mehr als 100.000 h"},
    };
    for (const time_case& c : cases) {
        const speaking language(c.language, c.locale);
        EXPECT_EQ(messages::time_left_text(c.seconds), c.said) << c.language << " " << c.seconds;
    }
}
