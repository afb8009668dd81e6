/*
 * Shows short messages on the window stack: show_notice opens a bordered window with its lines,
 * waits for one key and closes it, after which the line cursor is back.
 */
#include "screen/notice.h"

#include "platform/platform.h"
#include "screen/scr.h"
#include "screen/win.h"

void wait_key() {
  uint8_t ch = 0, scan = 0;
  key_read(&ch, &scan);
}

int16_t notice_open(const notice_box& box, std::initializer_list<notice_line> lines) {
  if (box.bell == notice_bell::before_open) bell();
  const int16_t h = win_open(box.col, box.row, box.width, box.height, box_single, "",
                             box.border_attr, scrstate.hilite_attr);
  for (const notice_line& l : lines) win_print_at(h, l.col, l.row, l.text);
  // win_open has just set the line cursor, so hiding it has to come after the window is open.
  if (box.cursor == notice_cursor::hide) scr_cursor_style(0);
  if (box.bell == notice_bell::before_show) bell();
  win_raise(h);
  return h;
}

void notice_close(int16_t handle) {
  win_close(handle);
  scr_cursor_style(1);
}

void show_notice(const notice_box& box, std::initializer_list<notice_line> lines) {
  const int16_t h = notice_open(box, lines);
  wait_key();
  notice_close(h);
}
