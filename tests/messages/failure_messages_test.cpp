// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/failure_messages.hpp"

#include <gtest/gtest.h>

#include <new>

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
