#include "screen/menu.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "screen/scr.h"
#include "screen/win.h"

namespace {

int upper(int c) {
  return std::toupper(static_cast<unsigned char>(c));
}

// Writes one text at (1, row) of the current window in the given attribute.
void put_line(int16_t row, const char* text, uint8_t attr) {
  scrstate.attr = attr;
  scr_print_at(1, row, text);
}

// Drops one key that is already waiting, the scan code of an extended key with it, so that
// nothing typed while an action ran reaches the menu as a selection letter.
void drop_waiting_key() {
  if (!kbd_waiting()) return;
  if (kbd_read() == 0 && kbd_waiting()) kbd_read();
}

}  // namespace

int16_t menu_run(const menu_item* items, int16_t col, int16_t row, uint8_t box_attr,
                 uint8_t bar_attr, void* context) {
  int16_t count = 0;
  int16_t width = 0;
  for (; items[count].text && items[count].text[0]; ++count) {
    width = std::max<int16_t>(width, static_cast<int16_t>(std::strlen(items[count].text)));
  }
  int16_t saved_emphasis = scrstate.hotkey_emphasis;
  scrstate.hotkey_emphasis = 1;
  int16_t handle = win_open(col, row, width, count, box_single, "", box_attr, box_attr);
  if (handle < 0) {
    // No room on the window stack: nothing is shown or chosen, and the caller's window, which
    // is still on top, is neither written to nor closed.
    scrstate.hotkey_emphasis = saved_emphasis;
    return 0;
  }
  scr_cursor_style(0);

  int16_t sel = 0;
  bool chosen = false;
  int16_t answer = 0;
  for (;;) {
    scrstate.hotkey_emphasis = chosen ? 0 : 1;
    for (int16_t i = 0; i < count; ++i) {
      put_line(static_cast<int16_t>(i + 1), items[i].text, i == sel ? bar_attr : box_attr);
    }
    if (chosen) {
      const menu_item& it = items[sel];
      if (!it.action) {
        answer = it.value;
        break;
      }
      int16_t result = it.action(context);
      win_raise(handle);
      if (result != 0) {
        answer = result;
        break;
      }
      chosen = false;
      drop_waiting_key();
      continue;
    }
    uint8_t ch = 0, scan = 0;
    key_read(&ch, &scan);
    int c = (ch >= 'a' && ch <= 'z') ? upper(ch) : ch;
    int16_t click_col = 0, click_row = 0;
    if (c == 0 && scan == scan_mouse_click) {
      // A click on an item chooses it; anywhere else it does nothing.
      if (scr_click_in_window(&click_col, &click_row) && click_row <= count) {
        sel = static_cast<int16_t>(click_row - 1);
        chosen = true;
      }
    } else if (c == 0) {
      if (scan == scan_down) sel = static_cast<int16_t>(sel + 1 < count ? sel + 1 : 0);
      if (scan == scan_up) sel = static_cast<int16_t>(sel > 0 ? sel - 1 : count - 1);
    } else if (c == key_enter) {
      chosen = true;
    } else if (c == key_esc) {
      answer = 0;
      break;
    } else if (c != ' ') {
      for (int16_t i = 0; i < count; ++i) {
        if (std::strchr(items[i].text, c)) {
          sel = i;
          chosen = true;
        }
      }
    }
  }
  scrstate.hotkey_emphasis = saved_emphasis;
  win_close_top();
  return answer;
}

int16_t find_text(const char* text, const char* pattern) {
  size_t tl = std::strlen(text);
  size_t pl = std::strlen(pattern);
  if (tl < pl) return -1;
  for (size_t i = 0; i + pl <= tl; ++i) {
    size_t k = 0;
    while (k < pl && upper(text[i + k]) == upper(pattern[k])) ++k;
    if (k == pl) return static_cast<int16_t>(i);
  }
  return -1;
}

namespace {

// Index of the first character that is not a blank.
size_t first_non_blank(const char* text) {
  size_t i = 0;
  while (text[i] == ' ') ++i;
  return i;
}

// Counts and positions are as wide as any list of entries can be long.
struct pick_state {
  const char* const* texts;
  int sel = 0, first = 0, last = 0, shift = 0;
  int rows = 1;
  std::string prefix;
  size_t pos = 0;
};

void pick_write(const pick_state& p, int index, uint8_t attr) {
  put_line(static_cast<int16_t>(index - p.first + 1), p.texts[index], attr);
}

void pick_redraw(const pick_state& p) {
  scr_offscreen(1);
  scr_clear();
  for (int r = 0; r < p.rows && p.first + r <= p.last; ++r) {
    int i = p.first + r;
    pick_write(p, i, i == p.sel ? scrstate.hilite_attr : scrstate.normal_attr);
  }
  scr_offscreen(0);
}

// The first entry, in list order, whose text from its first non-blank character begins with
// the candidate; -1 when none does.
int pick_find(const pick_state& p, const std::string& candidate) {
  for (int i = 0; i <= p.last; ++i) {
    const char* t = p.texts[i] + first_non_blank(p.texts[i]);
    if (std::strlen(t) >= candidate.size() && find_text(t, candidate.c_str()) == 0) return i;
  }
  return -1;
}

// A printable key extends the typed search; answers 1 when a full redraw is due.
bool pick_search(pick_state& p, int key) {
  int old = p.sel;
  const char* cur = p.texts[p.sel];
  if (!p.prefix.empty() && p.pos < std::strlen(cur) && upper(cur[p.pos]) == upper(key)) {
    p.prefix += static_cast<char>(key);
    ++p.pos;
  } else {
    std::string candidate = p.prefix + static_cast<char>(key);
    p.prefix.clear();
    int found = pick_find(p, candidate);
    if (found < 0) return false;
    p.prefix = candidate;
    p.shift = p.sel - p.first;
    p.sel = found;
    p.pos = first_non_blank(p.texts[found]) + candidate.size();
  }
  if (p.sel >= p.first && p.sel <= p.first + p.rows - 1) {
    pick_write(p, old, scrstate.normal_attr);
    pick_write(p, p.sel, scrstate.hilite_attr);
    return false;
  }
  p.first = std::max(0, p.sel - p.shift);
  return true;
}

}  // namespace

int pick_list(const char* const* texts) {
  scrstate.attr = scrstate.normal_attr;
  int16_t shape_start = 0, shape_end = 0;
  scr_get_cursor_shape(&shape_start, &shape_end);
  scr_cursor_style(0);

  pick_state p;
  p.texts = texts;
  int count = 0;
  while (texts[count]) ++count;
  p.last = count - 1;
  p.rows = scrstate.bottom - scrstate.top + 1;
  bool redraw = true;
  bool chose = false;
  for (;;) {
    if (redraw) pick_redraw(p);
    redraw = false;
    uint8_t ch = 0, scan = 0;
    key_read(&ch, &scan);
    if (ch >= 0x20 && ch <= 0x7E) {
      redraw = pick_search(p, ch);
      continue;
    }
    p.prefix.clear();
    if (ch == key_enter || ch == key_esc) {
      chose = ch == key_enter;
      break;
    }
    if (ch != 0) continue;
    int16_t click_col = 0, click_row = 0;
    if (scan == scan_mouse_click) {
      // A click on an entry chooses it, as Enter on it does.
      if (scr_click_in_window(&click_col, &click_row) && p.first + click_row - 1 <= p.last) {
        p.sel = p.first + click_row - 1;
        chose = true;
        break;
      }
      continue;
    }
    int k = p.sel - p.first + 1;
    if (scan == scan_down && p.sel < p.last) {
      pick_write(p, p.sel, scrstate.normal_attr);
      if (k == p.rows) {
        scr_scroll_up(1);
        ++p.first;
      }
      ++p.sel;
      pick_write(p, p.sel, scrstate.hilite_attr);
    } else if (scan == scan_up && (k > 1 || p.sel > 0)) {
      pick_write(p, p.sel, scrstate.normal_attr);
      if (k == 1) {
        scr_scroll_down(1);
        --p.first;
      }
      --p.sel;
      pick_write(p, p.sel, scrstate.hilite_attr);
    } else if (scan == scan_pgdn && p.first != p.last) {
      p.shift = p.sel - p.first;
      p.first = p.first + p.rows;
      p.sel = p.first + p.shift;
      if (p.first > p.last) p.first = p.last;
      if (p.sel > p.last) p.sel = p.last;
      redraw = true;
    } else if (scan == scan_pgup && p.first != 0) {
      p.shift = p.sel - p.first;
      p.first = p.first - p.rows;
      p.sel = p.first + p.shift;
      if (p.first < 0) {
        p.first = 0;
        p.sel = p.shift;
      }
      redraw = true;
    } else if (scan == scan_home && p.sel != 0) {
      p.first = 0;
      p.sel = 0;
      redraw = true;
    } else if (scan == scan_end && p.sel != p.last) {
      // The last entry on the bottom row, the page above it filled.
      p.sel = p.last;
      p.first = std::max(0, p.last - p.rows + 1);
      redraw = true;
    }
  }
  scrstate.attr = scrstate.normal_attr;
  scr_set_cursor_shape(shape_start, shape_end);
  return chose ? p.sel : -1;
}
