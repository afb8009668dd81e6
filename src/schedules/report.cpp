// The tax report: one screen summing up the return, recomputed each time it is shown.
#include "calc/calc.h"
#include "schedules/schedules.h"
#include "screen/notice.h"
#include "screen/scr.h"
#include "screen/win.h"

namespace {

struct report_line {
  int16_t row;
  const char* label;
  const char* amount;
};

constexpr int16_t left_label_col = 2, left_amount_col = 29;
constexpr int16_t right_label_col = 42, right_amount_col = 68;

}  // namespace

void show_tax_report() {
  update_return();

  const report_line left[] = {
      {3, "Total Income..............", calc.calc_total_income},
      {4, "Total Adjustments.........", calc.calc_total_adjustments},
      {5, "Adjusted Gross Income.....", calc.calc_agi},
      {6, "Deductions................", calc.calc_deductions},
      {7, "Exemption Amount..........", calc.calc_exemption_amount},
      {8, "Taxable Income............", calc.calc_taxable_income},
      {9, "Exempt Interest Income....", calc.calc_exempt_interest},
      {10, "Taxable Amount SS.........", calc.calc_taxable_ss},
      {12, "INCOME TAX................", calc.calc_income_tax},
      {13, "Total Tax Before Credits..", calc.calc_tax_before_credits},
      {14, "Nonrefundable Credits.....", calc.calc_nonrefundable_credits},
      {15, "TOTAL TAX.................", calc.calc_total_tax},
      {16, "Total Payments............", calc.calc_total_payments},
      {17, "Earned Income Credit......", calc.calc_eic},
      {18, "Capital gain amt at 28%...", calc.calc_cg28_amount},
      {20, "AMOUNT OWED...............", calc.calc_amount_owed},
      {21, "REFUND DUE................", calc.calc_overpaid},
  };
  const report_line right[] = {
      {3, "Allowable medical........", calc.calc_scha_medical_allowed},
      {4, "Taxes paid...............", calc.calc_scha_taxes},
      {5, "Interest paid............", calc.calc_scha_interest},
      {6, "Charitable contributions.", calc.calc_scha_charity},
      {7, "Casualty, theft deduction", calc.calc_scha_casualty},
      {8, "Moving expenses..........", calc.calc_scha_moving},
      {9, "Allowable job expenses...", calc.calc_scha_job_allowed},
      {10, "Misc itemized deductions.", calc.calc_scha_misc},
      {12, "Total Itemized Deductions", calc.calc_scha_total},
      {13, "Deductions reduced by....", calc.calc_itemized_reduction},
      {14, "Your Standard Deduction..", calc.calc_standard_deduction},
      {15, "Exemption reduced by.....", calc.calc_exemption_reduction},
      {20, "Taxable Interest Income..", calc.calc_schb_interest_total},
      {21, "Taxable Dividend Income..", calc.calc_schb_dividend_total},
  };

  const uint8_t normal = scrstate.normal_attr;
  int16_t top = win_open(1, 1, 80, 1, "", "", normal, scrstate.hilite_attr);
  int16_t bottom = win_open(1, 24, 80, 1, box_single, "", normal, normal);
  int16_t main = win_open(1, 2, 80, 21, "", "", normal, normal);

  win_print_at(top, 24, 1, "A program of the ORVEX desk-tools group");
  win_print_at(bottom, 10, 1, "<< PRESS ANY KEY TO EXIT (Press B for Business Report) >>");
  win_print_at(main, 9, 1, "1992 FEDERAL INCOME TAX REPORT");
  for (const report_line& l : left) {
    win_print_at(main, left_label_col, l.row, l.label);
    win_print_at(main, left_amount_col, l.row, l.amount);
  }
  win_print_at(main, 52, 1, "SCHEDULE A DEDUCTIONS");
  win_print_at(main, 52, 18, "SCHEDULE B REPORT");
  for (const report_line& l : right) {
    win_print_at(main, right_label_col, l.row, l.label);
    win_print_at(main, right_amount_col, l.row, l.amount);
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
