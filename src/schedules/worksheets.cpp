// The four one-screen worksheets that the field checks ask for: dependant's standard deduction,
// social security benefits, self-employed health insurance and the 28% capital gain.
#include <cstring>
#include <vector>

#include "calc/calc.h"
#include "files/files.h"
#include "forms/forms.h"
#include "schedules/schedules.h"
#include "screen/menu.h"
#include "screen/scr.h"
#include "shell/taxrec.h"

namespace {

// Labels and value boxes of the worksheets are black on light grey.
constexpr int16_t wks_fg = 0, wks_bg = 7;

// The status text as a value the page editor can point at; never current, so never edited.
char status_line[58];

fielddef heading(int16_t col, int16_t row, const char* label) {
  return {col,    row,
          label,  forms.label_only_text,
          0,      wks_fg,
          wks_bg, wks_fg,
          wks_bg, static_cast<int16_t>(sizeof forms.label_only_text)};
}

fielddef entry(int16_t col, int16_t row, const char* label, slot_ref slot, int16_t width = 10) {
  return {col,    row,    label,  slot_ptr(slot), width,
          wks_fg, wks_bg, wks_fg, wks_bg,         static_cast<int16_t>(slot.size)};
}

fielddef mark(int16_t col, int16_t row, const char* label, char (&text)[3]) {
  return {col,    row,    label,  text,   2,
          wks_fg, wks_bg, wks_fg, wks_bg, static_cast<int16_t>(sizeof text)};
}

// Ends a worksheet page like every form page: the status line of row 25, then the end mark.
void finish_page(std::vector<fielddef>& page) {
  std::memcpy(status_line, status_text, sizeof status_line);
  page.push_back(
      {1, 25, "", status_line, 57, 3, 0, 2, 0, static_cast<int16_t>(sizeof status_line)});
  page.push_back({60, 25, "FILE:", rec.cur_file_name, 12, 3, 0, 2, 0,
                  static_cast<int16_t>(sizeof rec.cur_file_name)});
  page.push_back({});
}

// Runs one worksheet page until the user leaves it. Every page key leaves (there is no other
// page); F1 shows the report and comes back to the same field; F5 opens the file menu and
// leaves once it closes. The return is recomputed on the way out.
void run_worksheet(std::vector<fielddef>& page) {
  finish_page(page);
  int16_t code = edit_page(page.data(), 0);
  while (code == 55) {
    forms.schedule_resume_field = forms.current_field;
    show_tax_report();
    code = edit_page(page.data(), 2);
  }
  compute_return();
  if (code == 57) menu_run(file_menu, 1, 2, scrstate.hilite_attr, scrstate.normal_attr);
}

}  // namespace

void run_dep_worksheet() {
  std::vector<fielddef> page = {
      heading(10, 1, "You  checked the box  indicating you can be claimed as"),
      heading(10, 2, "a  dependent by another individual.  To  calculate your"),
      heading(10, 3, "standard deduction, we need some additional information."),
      heading(10, 5, "Ordinarily  excluded from  the  1040, please  enter the "),
      heading(10, 6, "following information if it applies to you:"),
      entry(10, 9, "Disability income received............................ ",
            slots::wks_dep_disability_income),
      entry(10, 11, "Rental value of a parsonage........................... ",
            slots::wks_dep_parsonage),
      heading(10, 13, "Value of meals and lodging furnished to you for the "),
      entry(10, 14, "convenience of your employer.......................... ",
            slots::wks_dep_meals_lodging),
      heading(10, 16, "For military personnel:           Nontaxable quarters,"),
      entry(10, 17, "allowances and subsistence allowances................. ",
            slots::wks_dep_military_allowances),
      mark(10, 20, "If you don't need this screen to reappear, put an X here...... ",
           forms.skip_dep_worksheet),
      heading(15, 21, "(If you mark this box, this screen will not appear again)"),
  };
  run_worksheet(page);
}

void run_ss_worksheet() {
  std::vector<fielddef> page = {
      heading(3, 1, "We'll calculate the taxable portion of your social security benefits."),
      heading(3, 2, "To do so, we need the following information, if it applies:"),
      heading(5, 4, "If married filing separately, did you live with your spouse"),
      entry(5, 5, "at any time during the year?  YES [", slots::wks_ss_lived_with_spouse_yes, 2),
      entry(43, 5, "]  NO [", slots::wks_ss_lived_with_spouse_no, 2),
      heading(53, 5, "]"),
      heading(5, 7, "Amount, if any, of savings bonds proceeds used to pay for"),
      heading(5, 8, "higher education excluded from income on 1040(Code Sec 135)"),
      entry(5, 9, "Code Sec 135 exclusion.................... ", slots::wks_ss_sec135_exclusion),
      heading(5, 11, "Amount, if any, of foreign earned income and housing costs"),
      heading(5, 12, "excluded from income on 1040(Code Sec 911)"),
      entry(5, 13, "Code Sec 911 exclusion.................... ", slots::wks_ss_sec911_exclusion),
      heading(5, 15, "Amount, if any, of income from Guam, American Samoa, and"),
      heading(5, 16, "the Northern Mariana Islands excluded on 1040(Code Sec 931)"),
      entry(5, 17, "Code Sec 931 exclusion.................... ", slots::wks_ss_sec931_exclusion),
      heading(5, 19, "Amount, if any, of income from sources within Puerto Rico"),
      heading(5, 20, "excluded on 1040(Code Sec 933)"),
      entry(5, 21, "Code Sec 933 exclusion.................... ", slots::wks_ss_sec933_exclusion),
      mark(5, 23, "If you don't need this screen to appear again, place an X here ",
           forms.skip_ss_worksheet),
  };
  run_worksheet(page);
}

void run_sehi_worksheet() {
  std::vector<fielddef> page = {
      heading(5, 3, "Since you were self-employed in 1991, you are allowed"),
      heading(5, 5, "a deduction for any health insurance premiums you paid for"),
      heading(5, 7, "you and your family arising from these earnings.  25% of"),
      heading(5, 9, "the amount of the premium up to the amount of your earnings"),
      heading(5, 11, "is allowed as a deduction on the 1040.  Any remaining amount"),
      heading(5, 13, "is allowed as a medical expense on SchA.  Enter the amount of"),
      heading(5, 15, "any health insurance premiums you paid in 1991 and we'll make"),
      heading(5, 17, "these calculations for you."),
      entry(5, 19, "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS.............",
            slots::wks_sehi_premiums),
      mark(5, 21, "If you don't need this screen to appear again, put an X here",
           forms.skip_sehi_worksheet),
  };
  run_worksheet(page);
}

void run_cg_worksheet() {
  std::vector<fielddef> page = {
      heading(2, 3, "If this capital gain includes a net long term capital gain"),
      heading(2, 4, "(held over one year) as calculated on your Sch D, it will"),
      heading(2, 5, " be taxed at a maximum rate of 28%."),
      heading(2, 7, "For the purpose of making this calculation, please indicate"),
      heading(2, 8, "the amount of your NET LONG TERM CAPITAL GAIN included"),
      entry(2, 9, "in this total, if any (Sch D, line 16):", slots::wks_cg_net_long_term_gain),
  };
  run_worksheet(page);
}
