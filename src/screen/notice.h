// Waiting for one key, and the notice window: a bordered window of a few lines that opens,
// waits for one key and closes again.
#pragma once
#include <cstdint>
#include <initializer_list>

// Waits for one key press; an extended key is consumed whole, with its scan code.
void wait_key();

struct notice_line {
  int16_t col, row;  // inside the window, from 1
  const char* text;
};

enum class notice_bell { none, before_open, before_show };
enum class notice_cursor { hide, keep };

struct notice_box {
  int16_t col, row, width, height;
  uint8_t border_attr;  // the interior is always hilite_attr
  notice_bell bell = notice_bell::before_show;
  notice_cursor cursor = notice_cursor::hide;
};

// Opens the window with its lines and raises it, the bell where asked and the cursor hidden
// unless asked to keep it (opening a window shows the normal cursor). Answers its handle.
int16_t notice_open(const notice_box& box, std::initializer_list<notice_line> lines);
// Closes it and shows the normal cursor again.
void notice_close(int16_t handle);
// Opens the notice, waits for one key and closes it.
void show_notice(const notice_box& box, std::initializer_list<notice_line> lines);
