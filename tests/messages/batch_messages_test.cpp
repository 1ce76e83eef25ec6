// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/batch_messages.hpp"

#include <gtest/gtest.h>

using namespace tarnquill;

TEST(BatchMessages, TimeLeftInWholeUnits) {
    EXPECT_EQ(messages::time_left_text(0.2), "about 1 s left");
    EXPECT_EQ(messages::time_left_text(45), "about 45 s left");
    EXPECT_EQ(messages::time_left_text(80), "about 1 min 20 s left");
    EXPECT_EQ(messages::time_left_text(1500), "about 25 min left");
    EXPECT_EQ(messages::time_left_text(7500), "about 2 h 5 min left");
    EXPECT_EQ(messages::time_left_text(1e30), "more than 100000 h left");
}
