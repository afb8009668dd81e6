// Test harness: runs the program's own code without a terminal. Keys come from a script, the
// screen is read back cell by cell, and leaving the program throws program_ended.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

struct program_ended {
  int status;
};

// Resets every subsystem and starts the screen as the program does, headless, in `mode`.
void headless_start(int mode = 3, int rows = 25, int cols = 80);

// Key script helpers.
void keys(std::string_view bytes);  // ASCII bytes as typed (\r Enter, \x1b Esc, \b Backspace)
void key(int scan);                 // one extended key: 0, then the scan code

// Screen read-back; columns and rows from 1, absolute.
char cell_char(int col, int row);
uint8_t cell_attr(int col, int row);
std::string screen_row(int row);                     // the whole row's characters
std::string screen_text(int col, int row, int len);  // len characters from (col, row)
std::string screen_dump();                           // all rows, one line each
// Whether the screen shows text at (col, row); when it does not, the failure shows what is
// there and the whole screen.
::testing::AssertionResult screen_shows(int col, int row, std::string_view text);
std::string screen_bytes();  // every cell, character and attribute, as the buffer holds them
// Hardware cursor, from 1.
int cursor_col();
int cursor_row();
// Hardware cursor scan lines.
int cursor_start();
int cursor_end();
// The cursor is hidden: its start line is past the cell or after its end line.
bool cursor_hidden();
