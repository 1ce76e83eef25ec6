// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/failure_messages.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "messages/language.hpp"

using namespace tarnquill;

// A library failure is its sentence with its values in place, a sentence
// within a sentence worded too, the plural chosen by the count, and a name
// that holds "%2" itself left as it is; anything else says what it says.
TEST(FailureMessages, LibraryFailuresInWords) {
    struct failure_case {
        sentence said;
        const char* words;
    };
    const failure_case cases[] = {
        {sentence(TQ_WORDS("library", "cannot read image %1: %2"), {"'%2 100%.jpg'", "No such file or directory"}),
         "cannot read image '%2 100%.jpg': No such file or directory"},
        {sentence(
             TQ_WORDS("library", "cannot decode image %1: %2"),
             {"'big.jpg'", sentence(TQ_WORDS("library", "the photo is %1 pixels; at most %2 megapixels are supported"),
                                    {"16384x16384", "201"})}),
         "cannot decode image 'big.jpg': the photo is 16384x16384 pixels; at most 201 megapixels are supported"},
    };
    for (const failure_case& c : cases) {
        EXPECT_EQ(messages::in_words(c.said), c.words);
        EXPECT_EQ(messages::failure_text(failure(c.said)), c.words);
    }
    EXPECT_EQ(messages::failure_text(std::bad_alloc()), std::bad_alloc().what());
}

// Numbers a person reads are written as the user's locale writes them: in
// German and French with their own group separators, plain in the "C"
// locale; sizes such as 4032x3024 are not numbers to group.
TEST(FailureMessages, NumbersInTheUsersLocale) {
    const failure too_large(sentence(
        TQ_WORDS("library", "the number of videos %1 is too large: at most %2 can be counted"), {"'1e99'", INT64_MAX}));
    EXPECT_EQ(messages::failure_text(too_large),
              "the number of videos '1e99' is too large: at most 9223372036854775807 can be counted");
    setenv("LANGUAGE", "de", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    messages::use_users_language();
    const std::string german = messages::failure_text(too_large);
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "C", 1);
    messages::use_users_language();
    EXPECT_NE(german.find("höchstens 9.223.372.036.854.775.807"), std::string::npos) << german;
}
