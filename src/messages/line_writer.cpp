// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/line_writer.hpp"

#include <iostream>

namespace tarnquill::messages {

// Converts text with one terminal_text kept for the object's life and flushes after every write,
// so all_written only has to test the streams' error state, which stays set once a write has
// failed.
line_writer::line_writer() : terminal_(terminal_codeset()) {}

void line_writer::out(std::string_view line) { std::cout << terminal_(line) << std::endl; }

void line_writer::err(std::string_view line) { std::cerr << terminal_(line) << std::endl; }

void line_writer::err_raw(std::string_view text) { std::cerr << terminal_(text) << std::flush; }

bool line_writer::all_written() {
    std::cout.flush();
    std::cerr.flush();
    return std::cout.good() && std::cerr.good();
}

}  // namespace tarnquill::messages
