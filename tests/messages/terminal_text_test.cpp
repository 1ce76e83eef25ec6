// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/terminal_text.hpp"

#include <gtest/gtest.h>

using namespace tarnquill::messages;

// Lines reach a terminal in its own character set: what the set has, in
// its bytes; punctuation it lacks as its nearest ASCII; other characters it
// lacks, and what an eight-bit set would turn into a control, as \uhhhh;
// bytes that are not UTF-8 as \xhh.
TEST(TerminalText, EachCodesetShowsWhatItCan) {
    struct codeset_case {
        const char* codeset;
        std::string text, shown;
    };
    const codeset_case cases[] = {
        {"UTF-8", "f\u00fcr \u045b.jpg", "f\u00fcr \u045b.jpg"},
        {"ISO-8859-1", "Videos erstellt f\u00fcr \u045b.jpg", "Videos erstellt f\xfcr \\u045b.jpg"},
        {"ISO-8859-1", "\u201eVideogr\u00f6\u00dfe\u201c \u2026 4032\u00d74032",
         ",,Videogr\xf6\xdf"
         "e\" ... 4032\xd7"
         "4032"},
        {"ISO-8859-1", "\u009b2J", "\\u009b2J"},  // never a raw CSI
        {"KOI8-R", "\u0412\u0438\u0434\u0435\u043e \u045b \u00ab\u2019\u00bb", "\xf7\xc9\xc4\xc5\xcf \\u045b <<'>>"},
        {"ANSI_X3.4-1968", "caf\u00e9 \U0001F600 \u300c\u300d", "caf\\u00e9 \\U0001f600 \\u300c\\u300d"},
        {"ISO-8859-1", "bad \xff byte", "bad \\xff byte"},
        {"ISO-8859-1", "plain ASCII, \t and \r kept", "plain ASCII, \t and \r kept"},
    };
    for (const codeset_case& c : cases)
        EXPECT_EQ(terminal_text(c.codeset)(c.text), c.shown) << c.codeset << ": " << c.text;
}
