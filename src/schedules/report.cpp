// The tax report: one screen summing up the return, recomputed each time it is shown.
#include <string_view>

#include "calc/amount.h"
#include "calc/calc.h"
#include "calc/report_table.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "schedules/schedules.h"
#include "screen/notice.h"
#include "screen/scr.h"
#include "screen/win.h"

namespace {

bool blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The condition on which leaving line 13 asks for the 28% capital gain worksheet, met while the
// worksheet's gain is empty and the worksheet has not been opened for line 13 as it stands.
bool cg_worksheet_due() {
  const std::string_view line13 = slot_text(slots::f1040_capital_gain);
  if (amount_has_bad_char(line13) || amount_value(line13) <= 0) return false;
  if (!blank(slot_text(slots::wks_cg_net_long_term_gain))) return false;
  if (line13 == bounded_text(forms.cg_offered_line13, sizeof forms.cg_offered_line13)) return false;
  compute_return();
  return calc.taxable_income > calc.bracket28_top;
}

}  // namespace

void report_requested() {
  if (cg_worksheet_due()) {
    bell();
    run_cg_worksheet();
  }
  show_tax_report();
}

void show_tax_report() {
  update_return();

  const uint8_t normal = scrstate.normal_attr;
  int16_t top = win_open(1, 1, 80, 1, "", "", normal, scrstate.hilite_attr);
  int16_t bottom = win_open(1, 24, 80, 1, box_single, "", normal, normal);
  int16_t main = win_open(1, 2, 80, 21, "", "", normal, normal);

  win_print_at(top, 24, 1, "A program of the ORVEX desk-tools group");
  win_print_at(bottom, 10, 1, "<< PRESS ANY KEY TO EXIT (Press B for Business Report) >>");
  for (const report_heading& h : report_headings) win_print_at(main, h.col, h.row, h.text);
  for (const report_entry& e : report_entries) {
    win_print_at(main, e.label_col, e.row, e.label);
    win_print_at(main, e.amount_col, e.row, calc.*e.text);
  }

  win_raise(top);
  win_raise(bottom);
  scr_cursor_style(0);
  win_raise(main);
  scr_cursor_style(1);

  wait_key();

  win_close(main);
  win_close(top);
  win_close(bottom);
}
