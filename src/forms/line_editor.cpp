// The one-line field editor: overwrite and insert, cursor keys inside the text, deletion, and the
// keys that leave a field. The text is held as the part before the cursor and the part from the
// cursor on; whatever key ends the editing, the two parts are written back.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "forms/forms.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "screen/scr.h"

namespace {

constexpr int part_max = 255;  // most characters either part holds

bool is_ending_key(uint8_t ch, uint8_t scan, bool undo) {
  if (undo && ch == 0 && scan == scan_alt_u) return true;
  if (ch == key_enter || ch == key_esc || ch == key_ctrl_c) return true;
  if (ch != 0) return false;
  switch (scan) {
    case scan_up:
    case scan_down:
    case scan_pgup:
    case scan_pgdn:
    case scan_f1:
    case scan_f2:
    case scan_f5:
    case scan_mouse_click:
      return true;
    default:
      return false;
  }
}

// One editing session: the box starts at (col0, row0) of the current window; position k is the
// cell k characters after the start, wrapping at the window's right edge.
struct line_session {
  int16_t col0 = 1, row0 = 1;
  std::string left, right;

  void position(size_t k, int16_t* col, int16_t* row) const {
    const int w = std::max(1, scrstate.right - scrstate.left + 1);
    const int h = std::max(1, scrstate.bottom - scrstate.top + 1);
    int c = col0 + static_cast<int>(k);
    int r = row0;
    while (c > w) {
      c -= w;
      ++r;
    }
    *col = static_cast<int16_t>(c);
    *row = static_cast<int16_t>(std::min(r, h));
  }
  void write_at(size_t k, std::string_view s) const {
    if (s.empty()) return;
    char buf[part_max + 2];
    size_t n = std::min<size_t>(s.size(), part_max + 1);
    std::memcpy(buf, s.data(), n);
    buf[n] = '\0';
    int16_t c, r;
    position(k, &c, &r);
    scr_put_text(&c, &r, buf);
  }
  void place_cursor() const {
    int16_t c, r;
    position(left.size(), &c, &r);
    scr_set_cursor(c, r);
  }
};

// The keys of today's terminal programs in the editor's own terms: Tab and Shift-Tab leave the
// field as Enter and Up do, Ctrl-A and Ctrl-E go to the start and end as Home and End do, and a
// mouse click is the key the caller says it stands for, or nothing.
void read_editing_key(uint8_t* ch, uint8_t* scan, const line_edit_options& options) {
  *ch = 0;
  *scan = 0;
  key_read(ch, scan);
  if (*ch == 0 && *scan == scan_mouse_click) {
    int16_t col = 0, row = 0;
    uint8_t key_ch = 0, key_scan = 0;
    if (!options.click || !scr_click_in_window(&col, &row) ||
        !options.click(col, row, &key_ch, &key_scan))
      key_scan = 0;
    *ch = key_ch;
    *scan = key_ch == 0 ? key_scan : 0;
    return;
  }
  if (*ch == key_tab) {
    *ch = key_enter;
  } else if (*ch == key_ctrl_a || *ch == key_ctrl_e) {
    *scan = *ch == key_ctrl_a ? scan_home : scan_end;
    *ch = 0;
  } else if (*ch == 0 && *scan == scan_shift_tab) {
    *scan = scan_up;
  }
}

// Where the word before the cursor begins: blanks right before the cursor, then the characters
// up to the blank before them.
size_t word_start(const std::string& left) {
  size_t k = left.size();
  while (k > 0 && left[k - 1] == ' ') --k;
  while (k > 0 && left[k - 1] != ' ') --k;
  return k;
}

}  // namespace

int16_t edit_field_text(char* text, int16_t width, int16_t start, uint8_t colour, int16_t size,
                        line_edit_options options) {
  const uint8_t saved_attr = scrstate.attr;
  scrstate.attr = colour;

  // The text owns `cap` bytes; the editor never holds more than fits in them with the NUL.
  const int cap = size > 0 ? size : std::max(1, width + 1);
  const int limit = std::clamp<int>(std::min<int>(width, cap - 1), 0, part_max);

  line_session s;
  scr_get_cursor(&s.col0, &s.row0);
  scr_fill(s.col0, s.row0, width, colour);

  std::string_view whole = bounded_text(text, static_cast<size_t>(cap));
  whole = whole.substr(0, static_cast<size_t>(limit));
  const size_t split = std::min<size_t>(std::max<int16_t>(start, 0), whole.size());
  s.left.assign(whole.substr(0, split));
  s.right.assign(whole.substr(split));
  s.write_at(0, s.left);
  s.write_at(s.left.size(), s.right);
  s.place_cursor();

  uint8_t ch = 0, scan = 0;
  // F3: the help window over the box; afterwards the cursor goes back where it was.
  const auto help_asked = [&](int16_t cursor_style) {
    if (ch != 0 || scan != scan_f3 || !options.help) return false;
    options.help();
    scrstate.attr = colour;
    scr_cursor_style(cursor_style);
    s.place_cursor();
    return true;
  };
  if (options.display_only) {
    do {
      read_editing_key(&ch, &scan, options);
      help_asked(1);
    } while (!is_ending_key(ch, scan, options.undo));
  } else {
    // Typed text not yet written back is a pending change, until the editor ends however it ends.
    struct pending_entry {
      bool told = false;
      void tell(bool pending) {
        if (pending != told) platform_set_entry_pending(pending);
        told = pending;
      }
      ~pending_entry() { tell(false); }
    } pending;
    bool insert = false;
    // Until a cursor or editing key is pressed, a typed character starts the entry afresh.
    bool fresh = options.replace_on_type;
    const auto typed = [&options](uint8_t c) {
      return (c >= 32 && c <= 127) || (options.code_page_letters && c >= 128);
    };
    for (;;) {
      read_editing_key(&ch, &scan, options);
      // Help changes nothing of the editing: not even whether typing replaces the amount.
      if (help_asked(insert ? 2 : 1)) continue;
      const bool extended = ch == 0;
      if (fresh && !extended && typed(ch)) {
        s.left.clear();
        s.right.clear();
        scr_fill(s.col0, s.row0, width, colour);
      }
      fresh = false;
      if (extended && scan == scan_ins) {
        insert = !insert;
        scr_cursor_style(insert ? 2 : 1);
      }
      // Blanks after the cursor are dropped; blanks before it stay until the cursor passes them.
      while (!s.right.empty() && s.right.back() == ' ') s.right.pop_back();

      if (extended) {
        switch (scan) {
          case scan_left:
            if (!s.left.empty()) {
              s.right.insert(s.right.begin(), s.left.back());
              s.left.pop_back();
            }
            break;
          case scan_right:
            if (!s.right.empty()) {
              s.left.push_back(s.right.front());
              s.right.erase(0, 1);
            }
            break;
          case scan_home:
            if (!s.left.empty()) {
              s.right.insert(0, s.left);
              s.left.clear();
            }
            if (options.home_to_first_character && !s.right.empty() && s.right.front() == ' ') {
              // The text is drawn again from the box's first cell, without its leading blanks.
              s.right.erase(0, s.right.find_first_not_of(' '));
              scr_fill(s.col0, s.row0, width, colour);
              s.write_at(0, s.right);
            }
            // In an amount, Home and a new amount replace the old one whole.
            fresh = options.home_to_first_character;
            break;
          case scan_end:
            s.write_at(s.left.size(), s.right);
            s.left += s.right;
            s.right.clear();
            break;
          case scan_del:
            if (!s.right.empty()) {
              s.right.erase(0, 1);
              s.write_at(s.left.size(), s.right + " ");
            }
            break;
          default:
            break;
        }
      } else if (ch == key_ctrl_u) {
        // The entry emptied.
        s.left.clear();
        s.right.clear();
        scr_fill(s.col0, s.row0, width, colour);
      } else if (ch == key_ctrl_w) {
        // The word before the cursor deleted, with the blanks between it and the cursor.
        const size_t from = word_start(s.left);
        if (from < s.left.size()) {
          const size_t gone = s.left.size() - from;
          s.left.erase(from);
          s.write_at(s.left.size(), s.right + std::string(gone, ' '));
        }
      } else if (ch == key_backspace) {
        if (!s.left.empty()) {
          s.left.pop_back();
          s.write_at(s.left.size(), s.right + " ");
        }
      } else if (typed(ch)) {
        const char c = static_cast<char>(ch);
        if (insert) {
          if (s.left.size() + s.right.size() >= static_cast<size_t>(limit)) {
            bell();
          } else {
            s.left.push_back(c);
            s.write_at(s.left.size() - 1, std::string_view(&c, 1));
            s.write_at(s.left.size(), s.right);
          }
        } else if (s.left.size() >= static_cast<size_t>(limit)) {
          bell();
        } else {
          if (!s.right.empty()) s.right.erase(0, 1);
          s.left.push_back(c);
          s.write_at(s.left.size() - 1, std::string_view(&c, 1));
        }
      }
      s.place_cursor();
      if (options.part_of_return) {
        const std::string now = s.left + s.right;
        pending.tell(std::string_view(now).substr(0, static_cast<size_t>(limit)) != whole);
      }
      if (is_ending_key(ch, scan, options.undo)) break;
    }
    // The text as it now stands goes back, however editing ended.
    const std::string result = s.left + s.right;
    const size_t n = std::min<size_t>(result.size(), static_cast<size_t>(limit));
    std::memcpy(text, result.data(), n);
    text[n] = '\0';
  }

  scr_cursor_style(1);
  scrstate.attr = saved_attr;
  return ch == 0 ? scan : ch;
}
