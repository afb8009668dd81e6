// The page editor: draws a page table, makes one selectable field current after another, runs
// the line editor on it and the field check when it is left, shows the notices the check asks
// for, and returns a result code when the user leaves the page or asks for something.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "calc/calc.h"
#include "forms/forms.h"
#include "platform/platform.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "shell/taxrec.h"

forms_state forms{};

void forms_reset() {
  forms = forms_state{};
}

namespace {

constexpr int max_descriptors = 1000;

bool selectable(const fielddef& f) {
  return f.width > 0 && f.label_fg != 3;
}

uint8_t label_colour(const fielddef& f) {
  if (scrstate.mode != 3) return scrstate.normal_attr;
  return static_cast<uint8_t>(f.label_bg * 16 + f.label_fg);
}
uint8_t value_colour(const fielddef& f) {
  if (scrstate.mode != 3) return scrstate.hilite_attr;
  return static_cast<uint8_t>(f.value_bg * 16 + f.value_fg);
}
int16_t value_column(const fielddef& f) {
  return static_cast<int16_t>(f.column + std::strlen(f.label) + 1);
}

// Writes at most `len` characters of a text that owns `size` bytes.
void print_bounded(int16_t col, int16_t row, const char* text, int size, int len) {
  char buf[256];
  std::string_view t = bounded_text(text, static_cast<size_t>(size > 0 ? size : len + 1));
  size_t n = std::min<size_t>({t.size(), static_cast<size_t>(std::max(len, 0)), sizeof buf - 1});
  std::memcpy(buf, t.data(), n);
  buf[n] = '\0';
  scr_print_at(col, row, buf);
}

// The value box: blanks over its cells, then its text, in the value colour.
void draw_value(const fielddef& f) {
  const uint8_t colour = value_colour(f);
  const int16_t col = value_column(f);
  scrstate.attr = colour;
  scr_fill(col, f.row, f.width, colour);
  if (f.width > 0) print_bounded(col, f.row, f.data, f.size, f.width);
}

void draw_page(const fielddef* page, int count) {
  for (int i = 0; i < count; ++i) {
    const fielddef& f = page[i];
    scrstate.attr = label_colour(f);
    scr_print_at(f.column, f.row, f.label);
    draw_value(f);
  }
}

struct notice_line {
  int16_t col, row;
  const char* text;
};

// Waits for one key press, extended keys with their scan code.
void wait_key() {
  uint8_t ch = 0, scan = 0;
  key_read(&ch, &scan);
}

enum class bell_at { before_open, before_show };

// A bordered notice window; the cursor is hidden while it is up unless keep_cursor is set.
// Opening a window shows the normal cursor, so every notice hides it after win_open.
void show_notice(int16_t col, int16_t row, int16_t width, int16_t height, uint8_t border_attr,
                 std::initializer_list<notice_line> lines, bell_at when, bool keep_cursor = false) {
  if (when == bell_at::before_open) bell();
  const int16_t h =
      win_open(col, row, width, height, box_single, "", border_attr, scrstate.hilite_attr);
  for (const notice_line& l : lines) win_print_at(h, l.col, l.row, l.text);
  if (!keep_cursor) scr_cursor_style(0);
  if (when == bell_at::before_show) bell();
  win_raise(h);
  wait_key();
  win_close(h);
  scr_cursor_style(1);
}

void error_notice(int16_t code, uint8_t field_colour) {
  const uint8_t normal = scrstate.normal_attr;
  switch (code) {
    case 10:
      show_notice(41, 4, 24, 4, normal,
                  {{2, 2, "You entered yes AND no"}, {4, 3, "< PRESS ANY KEY >"}},
                  bell_at::before_show);
      break;
    case 11:
      show_notice(15, 16, 33, 4, normal,
                  {{2, 2, "You entered TWO filing statuses"}, {3, 3, "< PRESS ANY KEY >"}},
                  bell_at::before_show);
      break;
    case 12:
      show_notice(18, 4, 36, 6, normal,
                  {{2, 2, "Can't claim exemption for spouse"},
                   {2, 3, "if your filing status is single or"},
                   {2, 4, "married filing separately."},
                   {9, 6, "< PRESS ANY KEY >"}},
                  bell_at::before_show);
      break;
    case 13:
      show_notice(10, 10, 20, 4, field_colour,
                  {{2, 2, "Not a valid number."}, {3, 4, "< PRESS ANY KEY >"}},
                  bell_at::before_show);
      break;
    case 14:
      show_notice(15, 7, 41, 7, normal,
                  {{2, 2, "If someone else can claim you as a"},
                   {2, 3, "dependent, you aren't allowed an"},
                   {2, 4, "exemption for yourself.  Change this"},
                   {2, 5, "box or change the EXEMPTIONS box at 6a"},
                   {12, 7, "< PRESS ANY KEY >"}},
                  bell_at::before_show);
      break;
    case 17:
      // Asked for at row 20; the window layer moves it up so that all 11 rows fit.
      show_notice(10, 20, 48, 11, normal,
                  {{2, 2, "Your capital loss exceeds the maximum allowed."},
                   {2, 3, "If you are married filing separately, your loss"},
                   {2, 4, " deduction is limited to 1500."},
                   {2, 6, "Otherwise, you are allowed to deduct 3,000."},
                   {2, 8, "Any excess may be carried over to 1992."},
                   {2, 9, "Please adjust your entry."},
                   {16, 11, "< PRESS ANY KEY >"}},
                  bell_at::before_open);
      break;
    default:
      break;
  }
}

void eic_notice(int16_t code) {
  const uint8_t normal = scrstate.normal_attr;
  if (code == 20) {
    show_notice(10, 1, 38, 7, normal,
                {{2, 2, "The facts on your return indicate"},
                 {2, 3, "you may be eligible for the earned"},
                 {2, 4, "income credit. This is calculated "},
                 {2, 5, "on Sch EIC from field above. "},
                 {13, 7, "< PRESS ANY KEY >"}},
                bell_at::before_open, true);
  } else {
    show_notice(10, 1, 42, 7, normal,
                {{2, 2, "You cannot claim the earned income"},
                 {2, 3, "credit because you are filing as "},
                 {2, 4, "married filing separately.  Check to"},
                 {2, 5, "see if you qualify as head of household."},
                 {13, 7, "< PRESS ANY KEY >"}},
                bell_at::before_open, true);
  }
}

// A display text of the computation, written into a notice window.
void print_display_text(int16_t h, int16_t col, int16_t row, const display_text& t) {
  char buf[sizeof(display_text) + 1];
  std::string_view v = bounded_text(t, sizeof t);
  std::memcpy(buf, v.data(), v.size());
  buf[v.size()] = '\0';
  win_print_at(h, col, row, buf);
}

// What medical expenses are deductible after the AGI floor, and, when self-employed health
// insurance premiums are added to them, a second window that says so.
void medical_notice() {
  scr_cursor_style(0);
  compute_return();
  const uint8_t normal = scrstate.normal_attr, hilite = scrstate.hilite_attr;
  const int16_t h = win_open(15, 2, 33, 6, box_single, "", normal, hilite);
  win_print_at(h, 2, 2, "ALLOWABLE DEDUCTION for medical");
  win_print_at(h, 2, 3, "expense is your actual expense");
  win_print_at(h, 2, 4, "less 7 1/2% of your AGI, or");
  print_display_text(h, 12, 5, calc.calc_scha_medical_allowed);
  win_print_at(h, 8, 6, "< PRESS ANY KEY >");
  scr_cursor_style(0);
  win_raise(h);
  wait_key();
  if (calc.sehi_excess > 0) {
    const int16_t h2 = win_open(9, 9, 53, 13, box_single, "", normal, hilite);
    scr_cursor_style(0);
    bell();
    win_print_at(h2, 2, 2, "You have self-employed health insurance premiums");
    win_print_at(h2, 2, 3, "allowable here.  We are adding them to medical");
    win_print_at(h2, 2, 4, "expenses.  If you have added them here, please");
    win_print_at(h2, 2, 5, "take them out; else they will be doubled on your");
    win_print_at(h2, 2, 6, "return. The amount we are adding is the amount not");
    win_print_at(h2, 2, 7, "allowed as a deduction on the 1040.  The amount is:");
    print_display_text(h2, 12, 9, calc.calc_sehi_excess);
    win_print_at(h2, 2, 10, "This is reflected in the window above and in the ");
    win_print_at(h2, 2, 11, "report and tax return calculations.");
    win_raise(h2);
    wait_key();
    win_close(h2);
  }
  win_close(h);
  scr_cursor_style(1);
}

// What job expenses are deductible after the AGI floor.
void job_expense_notice() {
  scr_cursor_style(0);
  compute_return();
  const int16_t h =
      win_open(10, 1, 38, 7, box_single, "", scrstate.normal_attr, scrstate.hilite_attr);
  win_print_at(h, 2, 2, "ALLOWABLE DEDUCTION for most job");
  win_print_at(h, 2, 3, "expenses is your actual expense ");
  win_print_at(h, 2, 4, "less 2% of your AGI, or");
  print_display_text(h, 15, 5, calc.calc_scha_job_allowed);
  win_print_at(h, 13, 7, "< PRESS ANY KEY >");
  scr_cursor_style(0);
  win_raise(h);
  wait_key();
  win_close(h);
  scr_cursor_style(1);
}

// F2 on a 1040 line with a form behind it: (page index, field index) -> result code.
struct f2_entry {
  int16_t page, field, code;
};
constexpr f2_entry f2_table[] = {
    {2, 2, 53},  {2, 5, 54}, {2, 10, 50}, {2, 12, 50}, {3, 0, 50}, {3, 2, 50},
    {3, 8, 105}, {4, 0, 58}, {4, 9, 50},  {5, 4, 50},  {5, 6, 50}, {6, 5, 56},
};

int16_t f2_code(const fielddef* page, int16_t field) {
  for (int p = 0; p < form1040_page_count; ++p) {
    if (form1040_pages[p] != page) continue;
    for (const f2_entry& e : f2_table)
      if (e.page == p && e.field == field) return e.code;
  }
  return 0;
}

int16_t edit_fields(fielddef* page, int count, int16_t entry_mode) {
  int16_t first = entry_mode == 1   ? forms.resume_field
                  : entry_mode == 2 ? forms.schedule_resume_field
                                    : 0;
  if (first < 0) first = 0;
  while (first < count && !selectable(page[first])) ++first;
  if (first >= count) {
    // Resuming past the last selectable field: start again at the first one.
    first = 0;
    while (first < count && !selectable(page[first])) ++first;
    if (first >= count) return 80;
  }
  forms.current_field = first;

  for (;;) {
    const fielddef& f = page[forms.current_field];
    const uint8_t colour = value_colour(f);
    scrstate.attr = colour;
    scr_set_cursor(value_column(f), f.row);
    const int16_t key = edit_field_text(f.data, f.width, 0, colour, f.label_bg == 3 ? 1 : 0, f.size,
                                        is_amount_field(f.data));

    bool stay = false;  // a refused entry keeps its field current on Enter and Down
    if (key != key_esc) {
      const uint8_t a = scrstate.attr;
      const int16_t check = check_field(f.data);
      scrstate.attr = a;
      switch (check) {
        case 2:
          draw_value(f);
          break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
          error_notice(check, colour);
          stay = true;
          break;
        case 15:
          draw_value(f);
          medical_notice();
          break;
        case 16:
          draw_value(f);
          job_expense_notice();
          break;
        case 17:
          draw_value(f);
          error_notice(check, colour);
          stay = true;
          break;
        case 18:
          draw_value(f);
          if (key != scan_up) {
            bell();
            return 104;
          }
          break;
        case 20:
        case 21:
          eic_notice(check);
          break;
        case 101:
          if (key != scan_up) return 101;
          break;
        case 102:
        case 103:
          // The check has rewritten the amount: show it even when the worksheet is not opened.
          draw_value(f);
          if (key != scan_up) return check;
          break;
        default:
          break;
      }
    }

    switch (key) {
      case key_esc:
      case scan_pgup:
      case scan_pgdn:
        return key;
      case key_enter:
      case scan_down: {
        if (stay) break;
        int16_t next = static_cast<int16_t>(forms.current_field + 1);
        while (next < count && !selectable(page[next])) ++next;
        if (next >= count) return key;
        forms.current_field = next;
        break;
      }
      case scan_up: {
        int16_t prev = static_cast<int16_t>(forms.current_field - 1);
        while (prev >= 0 && !selectable(page[prev])) --prev;
        if (prev < 0) return 72;
        forms.current_field = prev;
        break;
      }
      case scan_f1:
        return 55;
      case scan_f5:
        return 57;
      case scan_f2: {
        const int16_t code = f2_code(page, forms.current_field);
        if (code != 0) return code;
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace

int16_t edit_page(fielddef* page, int16_t entry_mode) {
  const uint8_t saved_attr = scrstate.attr;
  scr_clear();
  int count = 0;
  while (page[count].column != 0) {
    if (++count >= max_descriptors) {
      scrstate.attr = saved_attr;
      return 1;
    }
  }
  draw_page(page, count);
  // Leaving the program from inside (tests, the exit hook) must not skip giving attr back.
  struct attr_keeper {
    uint8_t a;
    ~attr_keeper() { scrstate.attr = a; }
  } keep{saved_attr};
  return edit_fields(page, count, entry_mode);
}
