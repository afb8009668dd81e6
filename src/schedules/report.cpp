// The tax report: one screen summing up the return, recomputed each time it is shown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/amount.h"
#include "calc/calc.h"
#include "calc/explain.h"
#include "calc/report_table.h"
#include "layouts/page_table.h"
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
bool cg_worksheet_due(session& ses) {
  const std::string_view line13 = slot_text(ses.rec, slots::f1040_capital_gain);
  if (amount_has_bad_char(line13) || amount_value(line13) <= 0) return false;
  if (!blank(slot_text(ses.rec, slots::wks_cg_net_long_term_gain))) return false;
  if (line13 == bounded_text(ses.forms.cg_offered_line13, sizeof ses.forms.cg_offered_line13))
    return false;
  update_return(ses);
  return ses.calc.taxable_income > ses.calc.bracket28_top;
}

}  // namespace

void report_requested(session& ses) {
  if (cg_worksheet_due(ses)) {
    bell();
    run_cg_worksheet(ses);
  }
  show_tax_report(ses);
}

namespace {

struct report_key {
  uint8_t ch, scan;
  bool is(uint8_t scan_code) const { return ch == 0 && scan == scan_code; }
};
report_key read_report_key() {
  report_key k{};
  key_read(&k.ch, &k.scan);
  return k;
}

// One entry of the report: its label and amount, in the highlight or not.
void draw_entry(session& ses, int16_t window, int index, bool highlighted) {
  const report_entry& e = report_entries[index];
  scrstate.attr = highlighted ? scrstate.hilite_attr : scrstate.normal_attr;
  win_print_at(window, e.label_col, e.row, e.label);
  win_print_at(window, e.amount_col, e.row, ses.calc.*e.text);
  scrstate.attr = scrstate.normal_attr;
}

// The explanation window of one figure: its value, the rule and the terms. Down and Up move a
// highlight over the terms that are figures themselves, Enter opens the highlighted one's
// explanation in turn, Esc closes the window.
// The window covers everything of the report below its title row, its own frame standing where
// the report's frame stood, so that nothing of the report or of the page beneath shows through;
// its lines keep one blank column from the frame on either side.
void show_explanation(session& ses, const return_explanations& x, int index) {
  constexpr int16_t width = 76, height = 22;
  const std::vector<std::string> lines = explanation_lines(x, ses.calc, index, width);
  const figure_explanation& e = x.of[index];
  const int first_term_line = static_cast<int>(lines.size()) - e.term_count;
  // The terms that are figures, by their line in the window.
  std::vector<int> figure_lines, figure_of_line;
  for (int t = 0; t < e.term_count; ++t) {
    const int f = figure_index(e.terms[t].name);
    if (f >= 0 && first_term_line + t < height) {
      figure_lines.push_back(first_term_line + t);
      figure_of_line.push_back(f);
    }
  }
  const uint8_t normal = scrstate.normal_attr;
  const int16_t window =
      win_open(2, 3, width + 2, height, box_single,
               " Up/Down: a figure  Enter: its explanation  Esc: back ", normal, normal);
  auto draw_line = [&](int line, bool highlighted) {
    scrstate.attr = highlighted ? scrstate.hilite_attr : normal;
    win_print_at(window, 2, static_cast<int16_t>(line + 1),
                 lines[static_cast<size_t>(line)].c_str());
    scrstate.attr = normal;
  };
  for (int i = 0; i < static_cast<int>(lines.size()) && i < height; ++i) draw_line(i, false);
  scr_cursor_style(0);
  win_raise(window);

  int selected = -1;  // in figure_lines
  for (;;) {
    const report_key k = read_report_key();
    const int count = static_cast<int>(figure_lines.size());
    int next = selected;
    if (k.is(scan_down) && count > 0) next = selected + 1 < count ? selected + 1 : selected;
    if (k.is(scan_up) && count > 0) next = selected > 0 ? selected - 1 : 0;
    if (next != selected) {
      if (selected >= 0) draw_line(figure_lines[static_cast<size_t>(selected)], false);
      selected = next;
      draw_line(figure_lines[static_cast<size_t>(selected)], true);
      win_raise(window);
      continue;
    }
    if (k.ch == key_enter && selected >= 0) {
      show_explanation(ses, x, figure_of_line[static_cast<size_t>(selected)]);
      scr_cursor_style(0);
      continue;
    }
    if (k.ch == key_esc) break;
  }
  win_close(window);
}

}  // namespace

void show_figure_explanation(session& ses, int index) {
  if (index < 0 || index >= report_entry_count) return;
  auto explanations = std::make_unique<return_explanations>();
  update_return(ses, explanations.get());
  const uint8_t attr = scrstate.attr;
  show_explanation(ses, *explanations, index);
  scrstate.attr = attr;
}

int figure_shown_by(const text_ref& shown) {
  if (shown == calc_text(&calc_state::calc_refund)) return static_cast<int>(figure::refund);
  for (int i = 0; i < report_entry_count; ++i)
    if (shown == calc_text(report_entries[i].text)) return i;
  return -1;
}

void show_tax_report(session& ses) {
  // The figures as they stand, computed only if the return changed since they were; how they
  // were worked out is recorded (about 26 KB) when an explanation is first asked for.
  update_return(ses);
  std::unique_ptr<return_explanations> explanations;

  const uint8_t normal = scrstate.normal_attr;
  int16_t top = win_open(1, 1, 80, 1, "", "", normal, scrstate.hilite_attr);
  int16_t bottom = win_open(1, 24, 80, 1, box_single, "", normal, normal);
  int16_t main = win_open(1, 2, 80, 21, "", "", normal, normal);

  win_print_at(top, 24, 1, "A program of the ORVEX desk-tools group");
  win_print_at(bottom, 10, 1, "<< PRESS ANY KEY TO EXIT (Press B for Business Report) >>");
  for (const report_heading& h : report_headings) win_print_at(main, h.col, h.row, h.text);
  win_print_at(main, report_credit_col, report_credit_row,
               report_credit_text(ses.eic_rules).c_str());
  for (int i = 0; i < report_entry_count; ++i) draw_entry(ses, main, i, false);

  win_raise(top);
  win_raise(bottom);
  scr_cursor_style(0);
  win_raise(main);
  scr_cursor_style(1);

  // Down and Up move a highlight over the figures (the first Down to the first figure), Enter
  // explains the highlighted one; any other key, or Enter with nothing highlighted, leaves.
  int selected = -1;
  for (;;) {
    const report_key k = read_report_key();
    int next = selected;
    if (k.is(scan_down)) next = selected + 1 < report_entry_count ? selected + 1 : selected;
    if (k.is(scan_up)) next = selected > 0 ? selected - 1 : report_entry_count - 1;
    if (k.is(scan_down) || k.is(scan_up)) {
      if (next != selected) {
        if (selected >= 0) draw_entry(ses, main, selected, false);
        selected = next;
        draw_entry(ses, main, selected, true);
        scr_cursor_style(0);
        win_raise(main);
      }
      continue;
    }
    if (k.ch == key_enter && selected >= 0) {
      if (explanations == nullptr) {
        explanations = std::make_unique<return_explanations>();
        update_return(ses, explanations.get());
      }
      show_explanation(ses, *explanations, selected);
      scr_cursor_style(0);
      continue;
    }
    break;
  }

  win_close(main);
  win_close(top);
  win_close(bottom);
}
