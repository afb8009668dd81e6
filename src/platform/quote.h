// Outside text (file contents, column names, values, options, TERM) made safe to quote in a
// one-line message: nothing in it can move the cursor, retitle or clear the user's terminal, and
// a long value does not become a long line.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The text with every byte outside printable ASCII, and the backslash, written as \n, \r, \t,
// \e or \xNN; longer than `limit` bytes of the original, the first `limit` are kept and "..."
// follows.
std::string quoted_input(std::string_view text, size_t limit = 64);
