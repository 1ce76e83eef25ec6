// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' words are Qt's: the tests run with an application object
// and the English catalogue (its plural forms) in place, as a program in
// the "C" locale has them.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>

#include "messages/language.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "C", 1);
    tarnquill::messages::use_users_language();
    return RUN_ALL_TESTS();
}
