// The tax report: every label and amount at its place, with amounts worked out by hand from the
// rules of the computation, and the screen beneath given back when a key closes it.
#include <gtest/gtest.h>

#include <string>

#include "calc/calc.h"
#include "calc/report_table.h"
#include "layouts/page_table.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "schedules/schedules.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

// Screen position of a report line: the main window's interior begins at column 1, row 2.
struct line_at {
  int col;
  int row;  // row inside the main window
  const char* label;
  long amount;
};

std::string amount_text(long v) {
  std::string s = std::to_string(v);
  return std::string(s.size() < 10 ? 10 - s.size() : 0, ' ') + s;
}

bool run_report() {
  try {
    show_tax_report(ses);
    return true;
  } catch (const program_ended&) {
    return false;
  }
}

// A single filer with income high enough for every reduction and the 28% limit, Schedule A and
// Schedule B figures, and payments above the tax.
void enter_high_income_return() {
  slot_set(slots::f1040_status_single, "X");
  slot_set(slots::f1040_exempt_self, "X");
  slot_set(slots::f1040_children_home, "1");
  slot_set(slots::f1040_wages, "150000");
  slot_set(slots::f1040_exempt_interest, "400");
  slot_set(slots::f1040_capital_gain, "20000");
  slot_set(slots::wks_cg_net_long_term_gain, "15000");
  slot_set(slots::f1040_ss_benefits, "10000");
  slot_set(slots::f1040_ira_deduction, "2000");
  slot_set(slots::f1040_se_tax, "2000");
  slot_set(slots::f1040_tax_4970, "100");
  slot_set(slots::f1040_foreign_tax_credit, "500");
  slot_set(slots::f1040_child_care_credit, "300");
  slot_set(slots::f1040_withheld, "45000");
  slot_set(slots::f1040_estimated_payments, "1000");
  slot_set(slots::schb_interest1_amount, "2000");
  slot_set(slots::schb_excludable_bond_interest, "500");
  slot_set(slots::schb_dividend1_amount, "3000");
  slot_set(slots::schb_capital_gain_distributions, "200");
  slot_set(slots::scha_medical, "20000");
  slot_set(slots::scha_state_local_tax, "5000");
  slot_set(slots::scha_real_estate_tax, "3000");
  slot_set(slots::scha_mortgage_interest, "10000");
  slot_set(slots::scha_investment_interest, "1000");
  slot_set(slots::scha_gifts_cash, "2500");
  slot_set(slots::scha_casualty_loss, "700");
  slot_set(slots::scha_moving_expenses, "1200");
  slot_set(slots::scha_employee_expenses, "4000");
  slot_set(slots::scha_misc2_amount, "500");
  slot_set(slots::scha_other_misc_amount, "300");
  slot_set(slots::scha_gambling_losses, "200");
}

// Worked out by hand for the return above:
//  Schedule B: interest 2,000 less 500 excludable puts 1,500 on line 8a; dividends 3,000 less
//    200 distributions put 2,800 on line 9 (both count from the report's second run on).
//  Income 150,000 + 1,500 + 2,800 + 20,000 = 174,300; adjustments IRA 2,000 + half SE tax 1,000.
//  Social security: 174,300 - 3,000 + 400 exempt interest + 5,000 half benefits - 25,000 base =
//    151,700 over; half of it exceeds half the benefits, so 5,000 is taxable.
//  Total income 179,300; AGI 176,300.
//  Schedule A: medical 20,000 - 13,223 (7.5%) = 6,777; taxes 8,000; interest 11,000; gifts
//    2,500; casualty 700; moving 1,200; job 4,500 - 3,526 (2%) = 974; misc 500; total 31,651.
//    Reduction: (176,300 - 105,250) x 3% = 2,131.5 (below 80% of the 22,974 not protected),
//    shown as 2,132; itemized 29,519 beats the standard 3,600.
//  Exemptions 2 x 2,300 = 4,600, phased out by 29 steps (71,050 / 2,500 = 28.42 up) x 2% = 58%:
//    reduction 2,668, amount 1,932. Taxable income 176,300 - 29,519 - 1,932 = 144,849.
//  Tax 40,558 (31% above 51,900); with the 28% limit on the 15,000 long-term gain:
//    15,000 x 28% + tax on 129,849 (35,908) = 40,108. Plus 100 (4970) = 40,208; credits 800;
//    plus SE tax 2,000 gives 41,408. Payments 46,000: overpaid 4,592, nothing owed.
const line_at high_income_lines[] = {
    {2, 3, "Total Income..............", 179300}, {2, 4, "Total Adjustments.........", 3000},
    {2, 5, "Adjusted Gross Income.....", 176300}, {2, 6, "Deductions................", 29519},
    {2, 7, "Exemption Amount..........", 1932},   {2, 8, "Taxable Income............", 144849},
    {2, 9, "Exempt Interest Income....", 400},    {2, 10, "Taxable Amount SS.........", 5000},
    {2, 12, "INCOME TAX................", 40108}, {2, 13, "Total Tax Before Credits..", 40208},
    {2, 14, "Nonrefundable Credits.....", 800},   {2, 15, "TOTAL TAX.................", 41408},
    {2, 16, "Total Payments............", 46000}, {2, 17, "Earned Income Credit......", 0},
    {2, 18, "Capital gain amt at 28%...", 15000}, {2, 20, "AMOUNT OWED...............", 0},
    {2, 21, "REFUND DUE................", 4592},  {42, 3, "Allowable medical........", 6777},
    {42, 4, "Taxes paid...............", 8000},   {42, 5, "Interest paid............", 11000},
    {42, 6, "Charitable contributions.", 2500},   {42, 7, "Casualty, theft deduction", 700},
    {42, 8, "Moving expenses..........", 1200},   {42, 9, "Allowable job expenses...", 974},
    {42, 10, "Misc itemized deductions.", 500},   {42, 12, "Total Itemized Deductions", 29519},
    {42, 13, "Deductions reduced by....", 2132},  {42, 14, "Your Standard Deduction..", 3600},
    {42, 15, "Exemption reduced by.....", 2668},  {42, 20, "Taxable Interest Income..", 2000},
    {42, 21, "Taxable Dividend Income..", 3000},
};

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override { headless_start(3); }
};

TEST_F(ReportTest, ShowsEveryLabelAndAmountAtItsPlace) {
  enter_high_income_return();
  EXPECT_FALSE(run_report());  // no key: the report stays up
  for (const line_at& l : high_income_lines) {
    int row = l.row + 1;
    int amount_col = l.col == 2 ? 29 : 68;
    EXPECT_TRUE(screen_shows(l.col, row, l.label));
    EXPECT_EQ(screen_text(amount_col, row, 10), amount_text(l.amount)) << l.label;
    EXPECT_EQ(cell_attr(amount_col, row), 0x07) << l.label;
  }
  EXPECT_TRUE(screen_shows(9, 2, "1992 FEDERAL INCOME TAX REPORT"));
  EXPECT_TRUE(screen_shows(52, 2, "SCHEDULE A DEDUCTIONS"));
  EXPECT_TRUE(screen_shows(52, 19, "SCHEDULE B REPORT"));
  for (int row : {3, 12, 20}) EXPECT_EQ(screen_row(row), std::string(80, ' ')) << row;
  for (int row = 17; row <= 20; ++row) {
    if (row == 19) continue;
    const std::string beside_the_credit = "Earned income credit: 1992 law";
    EXPECT_EQ(screen_text(42, row, 39),
              row == 18 ? beside_the_credit + std::string(39 - beside_the_credit.size(), ' ')
                        : std::string(39, ' '))
        << row;
  }
  // The top bar in reverse video, the bottom bar framed on rows 23 to 25.
  EXPECT_EQ(cell_attr(1, 1), 0x70);
  EXPECT_EQ(cell_attr(80, 1), 0x70);
  // The top bar names the maker as the exit screen's top bar does, from column 24.
  EXPECT_TRUE(screen_shows(24, 1, "A program of the ORVEX desk-tools group "));
  EXPECT_TRUE(screen_shows(11, 24, "<< PRESS ANY KEY TO EXIT (Press B for Business Report) >>"));
  EXPECT_EQ(cell_char(1, 23), '\xDA');
  EXPECT_EQ(cell_char(80, 25), '\xD9');
  EXPECT_EQ(cell_char(1, 24), '\xB3');
  // Schedule B's totals reached the 1040 lines.
  EXPECT_EQ(slot_text(slots::f1040_taxable_interest), "      1500");
  EXPECT_EQ(slot_text(slots::f1040_dividends), "      2800");
}

TEST_F(ReportTest, EarnedIncomeCreditAndAmountOwed) {
  // Single with one qualifying child and wages of 9,000: the credit of 1992 law is 17.6% of 9,000
  // held at 1,324 (no premiums, no child born in 1992). Taxable income 9,000 - 3,600 - 2,300 =
  // 3,100; tax on the bracket midpoint 3,125 is 469; with 2,000 of minimum tax the total is
  // 2,469, so 1,145 is owed after the credit.
  slot_set(slots::f1040_status_single, "X");
  slot_set(slots::f1040_exempt_self, "X");
  slot_set(slots::f1040_wages, "9000");
  slot_set(slots::f1040_amt, "2000");
  slot_set(slots::eic_child1_name1, "JO");
  EXPECT_FALSE(run_report());
  const line_at lines[] = {
      {2, 8, "Taxable Income............", 3100},  {2, 12, "INCOME TAX................", 469},
      {2, 15, "TOTAL TAX.................", 2469}, {2, 17, "Earned Income Credit......", 1324},
      {2, 20, "AMOUNT OWED...............", 1145}, {2, 21, "REFUND DUE................", 0},
  };
  for (const line_at& l : lines) {
    EXPECT_EQ(screen_text(29, l.row + 1, 10), amount_text(l.amount)) << l.label;
  }
  EXPECT_EQ(slot_text(slots::f1040_eic), "      1324");
}

// The largest wages a box holds show to the dollar, and so does every figure worked out from them:
// taxable income 9,999,999,999 - 3,600, and the tax 3,217.50 + 8,526 + 31% of 9,999,944,499
// (3,099,982,794.69) = 3,099,994,538.19.
TEST_F(ReportTest, TheLargestWagesShowToTheDollar) {
  slot_set(slots::f1040_status_single, "X");
  slot_set(slots::f1040_wages, "9999999999");
  slot_set(slots::f1040_withheld, "1000");
  EXPECT_FALSE(run_report());
  const line_at lines[] = {
      {2, 3, "Total Income..............", 9999999999},
      {2, 8, "Taxable Income............", 9999996399},
      {2, 12, "INCOME TAX................", 3099994538},
      {2, 13, "Total Tax Before Credits..", 3099994538},
      {2, 15, "TOTAL TAX.................", 3099994538},
      {2, 16, "Total Payments............", 1000},
      {2, 20, "AMOUNT OWED...............", 3099993538},
  };
  for (const line_at& l : lines) {
    EXPECT_EQ(screen_text(29, l.row + 1, 10), amount_text(l.amount)) << l.label;
  }
}

// Figures whose text needs more than 10 characters show as asterisks: wages and interest of
// 9,999,999,999 each make total income, the adjusted gross income and taxable income too long,
// while the tax (6,199,994,538), the standard deduction and the payments stay figures.
TEST_F(ReportTest, FiguresTooLongForTheReportShowAsterisks) {
  slot_set(slots::f1040_status_single, "X");
  slot_set(slots::f1040_wages, "9999999999");
  slot_set(slots::f1040_taxable_interest, "9999999999");
  slot_set(slots::f1040_withheld, "1000");
  EXPECT_FALSE(run_report());
  for (int row : {3, 5, 8}) EXPECT_TRUE(screen_shows(29, row + 1, "**********")) << row;
  EXPECT_EQ(screen_text(29, 12 + 1, 10), amount_text(6199994538));
  EXPECT_TRUE(screen_shows(29, 16 + 1, amount_text(1000)));
  EXPECT_TRUE(screen_shows(68, 14 + 1, amount_text(3600)));
}

TEST_F(ReportTest, AnyKeyClosesItAndThePageComesBack) {
  for (int row = 1; row <= 25; ++row) scr_print_at(1, static_cast<int16_t>(row), "page text");
  scr_set_cursor(5, 7);
  std::string before = screen_dump();
  int open_before = winstack.depth;
  struct {
    const char* name;
    void (*press)();
  } closers[] = {
      {"B", [] { keys("B"); }},
      {"Esc", [] { keys("\x1b"); }},
      {"F1, scan code and all", [] { key(scan_f1); }},
  };
  for (const auto& c : closers) {
    c.press();
    EXPECT_TRUE(run_report()) << c.name;
    EXPECT_EQ(screen_dump(), before) << c.name;
    EXPECT_EQ(winstack.depth, open_before) << c.name;
    EXPECT_EQ(headless_keys_left(), 0) << c.name;
    EXPECT_EQ(cursor_col(), 5) << c.name;
    EXPECT_EQ(cursor_row(), 7) << c.name;
  }
}

TEST_F(ReportTest, EmptyReturnStillShowsAllAmounts) {
  slot_set(slots::f1040_status_single, "X");
  EXPECT_FALSE(run_report());
  for (const line_at& l : high_income_lines) {
    int amount_col = l.col == 2 ? 29 : 68;
    long expected = (std::string(l.label).rfind("Deductions....", 0) == 0 ||
                     std::string(l.label).rfind("Your Standard", 0) == 0)
                        ? 3600
                        : 0;
    EXPECT_EQ(screen_text(amount_col, l.row + 1, 10), amount_text(expected)) << l.label;
  }
}

// Single, wages 26,710: taxable income 26,710 - 3,600 - 2,300 = 20,810.
void enter_single_return() {
  slot_set(slots::f1040_status_single, "X");
  slot_set(slots::f1040_exempt_self, "X");
  slot_set(slots::f1040_wages, "26710");
}

// The highlight on a report row: its label and its amount in reverse video.
bool highlighted(int col, int row) {
  const int amount_col = col == 2 ? 29 : 68;
  return cell_attr(col, row) == 0x70 && cell_attr(amount_col + 9, row) == 0x70;
}

// The screen row of the explanation window that shows text from its first column, or 0.
int explanation_row(std::string_view text) {
  for (int row = 3; row <= 23; ++row)
    if (screen_text(3, row, static_cast<int>(text.size())) == text) return row;
  return 0;
}

TEST_F(ReportTest, DownAndUpMoveAHighlightOverTheFigures) {
  enter_single_return();
  key(scan_down);
  EXPECT_FALSE(run_report());
  EXPECT_TRUE(highlighted(2, 4)) << "the first Down highlights Total Income";
  EXPECT_FALSE(highlighted(2, 5));

  headless_start(3);
  enter_single_return();
  key(scan_down);
  key(scan_down);
  key(scan_down);
  key(scan_up);
  EXPECT_FALSE(run_report());
  EXPECT_FALSE(highlighted(2, 4));
  EXPECT_TRUE(highlighted(2, 5)) << "Total Adjustments";
  EXPECT_FALSE(highlighted(2, 6));

  // From the last figure of the left block Down goes on to the right block.
  headless_start(3);
  enter_single_return();
  for (int i = 0; i < 18; ++i) key(scan_down);
  EXPECT_FALSE(run_report());
  EXPECT_TRUE(highlighted(42, 4)) << "Allowable medical";
  EXPECT_FALSE(highlighted(2, 22));
}

TEST_F(ReportTest, AnyOtherKeyStillLeavesWithAFigureHighlighted) {
  enter_single_return();
  key(scan_down);
  keys("x");
  EXPECT_TRUE(run_report());
  EXPECT_EQ(headless_keys_left(), 0);
}

// Shows the report of the single return afresh after the keys of `script`: v Down, ^ Up, e Enter,
// x Esc, anything else as typed. Answers whether the report was left.
bool report_after(std::string_view script) {
  headless_start(3);
  enter_single_return();
  for (char c : script) {
    if (c == 'v')
      key(scan_down);
    else if (c == '^')
      key(scan_up);
    else if (c == 'e')
      keys("\r");
    else if (c == 'x')
      keys("\x1b");
    else
      keys(std::string(1, c));
  }
  return run_report();
}

TEST_F(ReportTest, ExplanationsOpenTwoLevelsDeepAndEscGoesBackOneStepAtATime) {
  const std::string taxable = "vvvvvve";  // the sixth figure, Taxable Income, explained
  EXPECT_FALSE(report_after(taxable));
  ASSERT_EQ(explanation_row("Taxable Income"), 3) << screen_dump();
  EXPECT_TRUE(screen_shows(73, 3, "20,810"));
  const int agi_row = explanation_row("  + Adjusted Gross Income");
  ASSERT_GT(agi_row, 3) << screen_dump();
  EXPECT_TRUE(screen_shows(73, agi_row, "26,710"));
  EXPECT_TRUE(screen_shows(3, agi_row + 1, "  - Deductions"));
  EXPECT_TRUE(screen_shows(3, agi_row + 2, "  - Exemption Amount"));
  EXPECT_NE(cell_attr(5, agi_row), 0x70);

  // Down highlights the first term that is a figure; Enter opens its explanation over this one.
  EXPECT_FALSE(report_after(taxable + "v"));
  EXPECT_EQ(cell_attr(5, agi_row), 0x70);
  EXPECT_FALSE(report_after(taxable + "ve"));
  EXPECT_EQ(explanation_row("Adjusted Gross Income"), 3) << screen_dump();
  EXPECT_NE(explanation_row("  + Total Income"), 0) << screen_dump();

  // Esc: back to the taxable income, its term still highlighted; Esc again: the report, with
  // Taxable Income highlighted; then any key leaves.
  EXPECT_FALSE(report_after(taxable + "vex"));
  EXPECT_EQ(explanation_row("Taxable Income"), 3) << screen_dump();
  EXPECT_EQ(cell_attr(5, agi_row), 0x70);
  EXPECT_FALSE(report_after(taxable + "vexx"));
  EXPECT_TRUE(screen_shows(2, 9, "Taxable Income............"));
  EXPECT_TRUE(highlighted(2, 9));
  EXPECT_TRUE(report_after(taxable + "vexxx"));
  EXPECT_EQ(headless_keys_left(), 0);
}

TEST_F(ReportTest, DisplayLinesOfThePagesExplainTheirFigures) {
  EXPECT_EQ(figure_shown_by(calc_text(&calc_state::calc_amount_owed)),
            static_cast<int>(figure::amount_owed));
  EXPECT_EQ(figure_shown_by(calc_text(&calc_state::calc_refund)), static_cast<int>(figure::refund));
  EXPECT_EQ(figure_shown_by(calc_text(&calc_state::calc_eic_line20)), -1);
  // The amount owed of the single return: its tax of 3,124, nothing paid.
  enter_single_return();
  for (int row = 1; row <= 25; ++row) scr_print_at(1, static_cast<int16_t>(row), "page text");
  const std::string before = screen_dump();
  keys("\x1b");
  show_figure_explanation(ses, figure_shown_by(calc_text(&calc_state::calc_amount_owed)));
  EXPECT_EQ(screen_dump(), before);
  try {
    show_figure_explanation(ses, static_cast<int>(figure::amount_owed));
  } catch (const program_ended&) {
  }
  EXPECT_EQ(explanation_row("AMOUNT OWED"), 3) << screen_dump();
  EXPECT_TRUE(screen_shows(73, 3, " 3,124"));
  EXPECT_NE(explanation_row("  + TOTAL TAX"), 0) << screen_dump();
}

}  // namespace
