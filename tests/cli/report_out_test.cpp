// The command line's tax report, as text and as JSON, for a return with Schedule A, Schedule B
// and earned-income-credit entries whose figures were worked out by hand.
#include "cli/report_out.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "calc/calc.h"
#include "forms/session.h"
#include "record/taxrec.h"
#include "support/test_session.h"

namespace {

// Head of household with one child, wages 15,000, as the screens save it: Schedule B interest
// 600 less 100 excludable and dividends 400 were already carried to lines 8a and 9.
void enter_return() {
  using namespace slots;
  record_reset(ses);
  calc_reset(ses);
  slot_set(f1040_status_head, "X");
  slot_set(f1040_exempt_self, "X");
  slot_set(f1040_children_home, "1");
  slot_set(f1040_wages, "     15000");
  slot_set(f1040_taxable_interest, "       500");
  slot_set(f1040_dividends, "       400");
  slot_set(schb_interest1_amount, "       600");
  slot_set(schb_excludable_bond_interest, "       100");
  slot_set(schb_dividend1_amount, "       400");
  slot_set(scha_medical, "      2000");
  slot_set(scha_state_local_tax, "       700");
  slot_set(scha_real_estate_tax, "      1500");
  slot_set(scha_mortgage_interest, "      3000");
  slot_set(scha_gifts_cash, "       300");
  slot_set(eic_child1_name1, "ANN");
  slot_set(eic_insurance_paid, "       200");
  slot_set(f1040_withheld, "      1000");
  update_return(ses);
}

// Worked out by hand from the rules of the computation:
//  Income 15,000 + 500 + 400 = 15,900 = AGI (no adjustments).
//  Schedule A: medical 2,000 less the floor 7.5% x 15,900 = 1,192.5, rounded 1,193: 807; taxes
//    700 + 1,500 = 2,200; interest 3,000; gifts 300; total 6,307 (no reduction below 105,250),
//    above the head-of-household standard deduction 5,250, so 6,307 is deducted.
//  Exemptions 2 x 2,300 = 4,600; taxable income 15,900 - 6,307 - 4,600 = 4,993.
//  Tax: bracket midpoint 4,975 x 15% = 746.25, 746.
//  Earned income credit of 1992 law, one child, earned income 15,000 and AGI 15,900 (3,160 and
//    4,060 above 11,840): basic 1,324 - 0.1257 x 3,160 = 926.79 and 1,324 - 0.1257 x 4,060 =
//    813.66, the smaller 814; health insurance 451 - 0.04285 x 3,160 = 315.59 and 277.03, limited
//    to the 200 paid: 200; no child born in 1992. Total 1,014.
//  Refund due: 1,014 + 1,000 withheld - 746 = 1,268. Schedule B shows the totals 600 and 400.
//  Beside the credit the report names the law it was worked out by.
const char* const expected_text =
    "        1992 FEDERAL INCOME TAX REPORT             SCHEDULE A DEDUCTIONS\n"
    "\n"
    " Total Income..............      15900   Allowable medical........        807\n"
    " Total Adjustments.........          0   Taxes paid...............       2200\n"
    " Adjusted Gross Income.....      15900   Interest paid............       3000\n"
    " Deductions................       6307   Charitable contributions.        300\n"
    " Exemption Amount..........       4600   Casualty, theft deduction          0\n"
    " Taxable Income............       4993   Moving expenses..........          0\n"
    " Exempt Interest Income....          0   Allowable job expenses...          0\n"
    " Taxable Amount SS.........          0   Misc itemized deductions.          0\n"
    "\n"
    " INCOME TAX................        746   Total Itemized Deductions       6307\n"
    " Total Tax Before Credits..        746   Deductions reduced by....          0\n"
    " Nonrefundable Credits.....          0   Your Standard Deduction..       5250\n"
    " TOTAL TAX.................        746   Exemption reduced by.....          0\n"
    " Total Payments............       1000\n"
    " Earned Income Credit......       1014   Earned income credit: 1992 law\n"
    " Capital gain amt at 28%...          0             SCHEDULE B REPORT\n"
    "\n"
    " AMOUNT OWED...............          0   Taxable Interest Income..        600\n"
    " REFUND DUE................       1268   Taxable Dividend Income..        400\n";

TEST(CliReport, TextIsTheScreenReportRowForRow) {
  enter_return();
  EXPECT_EQ(report_text(ses), expected_text);
}

TEST(CliReport, JsonNamesEveryAmountOnce) {
  enter_return();
  const nlohmann::ordered_json expected = {
      {"file", "ann.tax"},
      {"earned_income_credit_law", "1992 law"},
      {"total_income", 15900},
      {"total_adjustments", 0},
      {"agi", 15900},
      {"deductions", 6307},
      {"exemption_amount", 4600},
      {"taxable_income", 4993},
      {"exempt_interest", 0},
      {"taxable_social_security", 0},
      {"income_tax", 746},
      {"tax_before_credits", 746},
      {"nonrefundable_credits", 0},
      {"total_tax", 746},
      {"total_payments", 1000},
      {"earned_income_credit", 1014},
      {"capital_gain_at_28", 0},
      {"amount_owed", 0},
      {"refund", 1268},
      {"medical_allowed", 807},
      {"taxes_paid", 2200},
      {"interest_paid", 3000},
      {"charitable_contributions", 300},
      {"casualty_theft_loss", 0},
      {"moving_expenses", 0},
      {"job_expenses_allowed", 0},
      {"misc_itemized", 0},
      {"itemized_total", 6307},
      {"itemized_reduction", 0},
      {"standard_deduction", 5250},
      {"exemption_reduction", 0},
      {"schedule_b_interest", 600},
      {"schedule_b_dividends", 400},
  };
  // Parsed back as the ordered kind, so the order of the members is compared too.
  EXPECT_EQ(nlohmann::ordered_json::parse(report_json(ses, "ann.tax")), expected);
}

// Where the report shows asterisks the JSON report has null, never the figure the 32-bit
// working amounts held; the keys of those amounts are named for the message on standard error.
// Figures whose text needs more than the report's 10 characters are null in the JSON report
// and asterisks in the text; every figure that fits is exact, at billions too. Wages and interest
// of 9,999,999,999 each: total income and the income after them need 11 characters; the tax,
// 3,217.50 + 8,526 + 31% of 19,999,944,498 (6,199,982,794.38), is 6,199,994,538.
TEST(CliReport, JsonHasNullWhereTheReportShowsAsterisks) {
  using namespace slots;
  record_reset(ses);
  calc_reset(ses);
  slot_set(f1040_status_single, "X");
  slot_set(f1040_wages, "9999999999");
  slot_set(f1040_taxable_interest, "9999999999");
  slot_set(f1040_withheld, "1000");
  update_return(ses);
  const nlohmann::json j = nlohmann::json::parse(report_json(ses, "big.tax"));
  for (const char* key : {"total_income", "agi", "taxable_income"})
    EXPECT_TRUE(j.at(key).is_null()) << key;
  EXPECT_EQ(j.at("income_tax"), 6199994538);
  EXPECT_EQ(j.at("total_tax"), 6199994538);
  EXPECT_EQ(j.at("amount_owed"), 6199993538);
  EXPECT_EQ(j.at("total_payments"), 1000);
  EXPECT_EQ(j.at("standard_deduction"), 3600);
  EXPECT_EQ(j.at("exemption_amount"), 0);
  // Every null is an amount the text report shows as asterisks, and the other way round.
  const std::string text = report_text(ses);
  size_t stars = 0;
  for (size_t at = text.find("**********"); at != std::string::npos;
       at = text.find("**********", at + 10)) {
    ++stars;
  }
  size_t nulls = 0;
  for (const auto& [key, value] : j.items()) nulls += value.is_null() ? 1 : 0;
  EXPECT_EQ(nulls, stars);
  EXPECT_EQ(report_unknown_keys(ses), "total_income, agi, taxable_income");

  enter_return();
  EXPECT_EQ(report_unknown_keys(ses), "");
}
}  // namespace
