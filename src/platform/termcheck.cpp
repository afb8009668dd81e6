// Whether a terminal type can carry the screen, asked of the terminal database alone so that a
// refusal leaves nothing behind (the full start-up allocates more than it frees on failure).
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include "platform/terminal.h"

int term_type_check(const char* type) {
  int err = 0;
  if (setupterm(type, STDOUT_FILENO, &err) != OK) return 1;
  const char* cup = tigetstr("cup");
  bool can_place_cursor = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  return can_place_cursor ? 0 : 2;
}
