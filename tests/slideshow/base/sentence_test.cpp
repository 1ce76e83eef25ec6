// SPDX-License-Identifier: GPL-3.0-or-later
#include "slideshow/base/sentence.hpp"

#include <gtest/gtest.h>

using namespace tarnquill;

// A sentence in English: its places filled in one pass (a file named "%2"
// stays as it is), %n by its count, a sentence inside another.
TEST(Sentence, EnglishFillsEveryPlaceOnce) {
    const sentence reason("the file is larger than %1 MB, the most supported", {"256"});
    const failure failed(sentence("cannot read image %1: %2", {"'%2 100%.jpg'", reason}));
    EXPECT_STREQ(failed.what(), "cannot read image '%2 100%.jpg': the file is larger than 256 MB, the most supported");
    EXPECT_EQ(sentence("the image folder %1 has %n photos; %3", {"'a'"}, 6).english(),
              "the image folder 'a' has 6 photos; %3");
    EXPECT_EQ(fill_places("%1%", {"x"}), "x%");
}
