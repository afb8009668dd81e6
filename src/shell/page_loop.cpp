// The page loop: runs the 1040 as a ring of seven pages through the page editor and acts on the
// code it returns (turn the page, open the report, a schedule, a worksheet, a notice or the file
// menu, ask the exit question), coming back to the field the user was on after every detour.
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "files/files.h"
#include "forms/forms.h"
#include "platform/platform.h"
#include "schedules/schedules.h"
#include "screen/menu.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "shell/shell.h"

namespace {

void wait_key() {
  uint8_t ch = 0, scan = 0;
  key_read(&ch, &scan);
}

// F2 on a line whose form this edition does not carry.
void show_not_included_notice() {
  const int16_t h =
      win_open(20, 8, 44, 6, box_single, "", scrstate.normal_attr, scrstate.hilite_attr);
  win_print_at(h, 2, 2, "The form behind this line is not part of");
  win_print_at(h, 2, 3, "this edition. Work it out on paper and");
  win_print_at(h, 2, 4, "type its result into the line itself.");
  win_print_at(h, 12, 6, "<  PRESS ANY KEY  > ");
  scr_cursor_style(0);
  win_raise(h);
  wait_key();
  scr_cursor_style(1);
  win_close(h);
}

// The exit screen's panel is a box of 68-character lines.
constexpr size_t panel_inner = 66;
std::string panel_edge(char left, char fill, char right) {
  return left + std::string(panel_inner, fill) + right;
}
std::string panel_text(std::string_view text) {
  std::string line = "\xB3  ";
  line += text;
  line.resize(panel_inner + 1, ' ');
  return line + '\xB3';
}

// The exit screen: a boxed panel about the program and a title row; a key ends the program and
// leaves the screen on display.
[[noreturn]] void show_exit_screen() {
  scr_clear();
  const uint8_t normal = scrstate.normal_attr;
  const int16_t panel = win_open(1, 3, 80, 14, "", "", normal, normal);
  const std::string lines[10] = {
      panel_edge('\xDA', '\xC4', '\xBF'),
      panel_text("Questions and suggestions: telephone (555) 010-1992"),
      panel_edge('\xC3', '\xC4', '\xB4'),
      panel_text(""),
      panel_text("ORVEX is written and kept by the ORVEX desk-tools group"),
      panel_text("Box 1992, Anytown, Examplestate 00000"),
      panel_text(""),
      panel_text("Copy it freely; share it with anyone who files a 1040."),
      panel_edge('\xC3', '\xC4', '\xB4'),
      panel_edge('\xC0', '\xC4', '\xD9'),
  };
  for (int16_t i = 0; i < 10; ++i)
    win_print_at(panel, 6, static_cast<int16_t>(i + 1), lines[i].c_str());
  const int16_t title = win_open(1, 1, 80, 1, "", "", normal, scrstate.hilite_attr);
  win_print_at(title, 24, 1, "A program of the ORVEX desk-tools group");
  win_raise(title);
  win_raise(panel);
  wait_key();
  program_exit(0);
}

// Esc on a page: "EXIT TO DOS?". Y, y or Esc go to the exit screen; any other key answers false.
bool exit_confirmed() {
  forms.resume_field = forms.current_field;
  bell();
  const int16_t h =
      win_open(1, 3, 16, 3, box_single, "", scrstate.normal_attr, scrstate.hilite_attr);
  win_print_at(h, 2, 2, "EXIT TO DOS?");
  win_raise(h);
  uint8_t ch = 0, scan = 0;
  key_read(&ch, &scan);
  win_close(h);
  return ch == 'Y' || ch == 'y' || ch == key_esc;
}

// A field check asked for a worksheet: ring, run it, and afterwards go on after that field.
void worksheet_after_field(void (*run_worksheet)()) {
  bell();
  forms.resume_field = static_cast<int16_t>(forms.current_field + 1);
  run_worksheet();
}

}  // namespace

void run_page_loop() {
  int16_t code = edit_page(form1040_pages[forms.current_page], 0);
  for (;;) {
    int16_t mode = 1;  // re-enter the same page at resume_field unless the page changes
    switch (code) {
      case 13:  // past the end of the page, PgDn: the next page, page 1 after page 7
      case 80:
      case 81:
        forms.current_page = static_cast<int16_t>((forms.current_page + 1) % form1040_page_count);
        mode = 0;
        break;
      case 72:  // above the start of the page, PgUp: the page before, never before page 1
      case 73:
        if (forms.current_page > 0) --forms.current_page;
        mode = 0;
        break;
      case 55:  // F1: the tax report
        forms.resume_field = forms.current_field;
        show_tax_report();
        break;
      case 57:  // F5: the file menu, on an up-to-date return
        forms.resume_field = forms.current_field;
        update_return();
        menu_run(file_menu, 1, 2, scrstate.hilite_attr, scrstate.normal_attr);
        break;
      case 50:  // F2 on a line whose form this edition does not carry
        forms.resume_field = forms.current_field;
        show_not_included_notice();
        break;
      // F2 on line 8a, line 9 and the deductions line (Schedules B and A), and on line 23a and
      // line 45 (the IRA worksheet and Schedule EIC, which want current totals): these screens
      // are not in this build yet, so the page is simply re-entered on the same field.
      case 53:
      case 54:
      case 58:
        forms.resume_field = forms.current_field;
        break;
      case 105:
      case 56:
        compute_return();
        forms.resume_field = forms.current_field;
        break;
      case 101:  // after line 27b
        worksheet_after_field(run_dep_worksheet);
        break;
      case 102:  // after line 12
        worksheet_after_field(run_sehi_worksheet);
        break;
      case 103:  // after line 21a
        worksheet_after_field(run_ss_worksheet);
        break;
      case 104:  // after line 13
        worksheet_after_field(run_cg_worksheet);
        break;
      case 27:  // Esc: "EXIT TO DOS?"
        if (exit_confirmed()) show_exit_screen();
        break;
      default:
        // 1 (a page table without end mark) and anything unknown: enter the page again.
        break;
    }
    code = edit_page(form1040_pages[forms.current_page], mode);
  }
}
