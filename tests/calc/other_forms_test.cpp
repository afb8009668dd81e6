// Form 6251, Schedule SE and Form 2441 of 1992 worked by hand, through the whole computation of a
// return: what Form 6251 adds back, and the wages and earned income the forms take from line 7.
#include "calc/other_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/copied_lines.h"
#include "calc_fixture.h"
#include "support/test_session.h"

namespace {

using namespace slots;
using OtherForms = ReturnTest;

struct form_6251_case {
  const char* what;
  std::vector<std::pair<slot_ref, const char*>> typed;
  double line35, added_back, income, tentative, regular_tax, amt;
};

// Single filers throughout: exemption 30,000 (no phase-out below 112,500), 24%.
TEST_F(OtherForms, Form6251AddsBackWhatTheMinimumTaxDoesNotAllow) {
  const form_6251_case cases[] = {
      // Job expenses 40,000 less 2% of 100,000 = 38,000, taxes 10,000: itemized 48,000, line 35
      // 52,000. Added back 10,000 + 38,000: 100,000, less 30,000, at 24% is 16,800. The regular
      // tax on 49,700 (midpoint 49,725): 3,217.50 + 28% of 28,275 = 11,134.50, 11,135.
      {"taxes and job expenses",
       {{f1040_wages, "100000"},
        {scha_employee_expenses, "40000"},
        {scha_state_local_tax, "10000"}},
       52000,
       48000,
       100000,
       16800,
       11135,
       5665},
      // The same with a foreign tax credit of 1,000: the regular tax it is compared with is
      // 10,135.
      {"a foreign tax credit",
       {{f1040_wages, "100000"},
        {scha_employee_expenses, "40000"},
        {scha_state_local_tax, "10000"},
        {f1040_foreign_tax_credit, "1000"}},
       52000,
       48000,
       100000,
       16800,
       10135,
       6665},
      // Medical 10,000 less 7.5% of 60,000 = 5,500, of which 2.5% of 60,000 = 1,500 lies between
      // the two floors; taxes 20,000: itemized 25,500, line 35 34,500. Added back 1,500 + 20,000:
      // 56,000, less 30,000, 24% = 6,240. Regular tax on 32,200 (midpoint 32,225): 3,217.50 +
      // 28% of 10,775 = 6,234.50, 6,235. Minimum tax 5.
      {"medical between the floors",
       {{f1040_wages, "60000"}, {scha_medical, "10000"}, {scha_state_local_tax, "20000"}},
       34500,
       21500,
       56000,
       6240,
       6235,
       5},
      // A state tax refund of 5,000 on line 10: AGI 105,000, job expenses 40,000 less 2,100 =
      // 37,900, taxes 10,000, line 35 57,100. Added back 10,000 + 37,900 - 5,000: 100,000, 24%
      // of 70,000 = 16,800. Regular tax on 54,800: 11,743.50 + 31% of 2,900 = 12,642.50, 12,643.
      {"a state tax refund",
       {{f1040_wages, "100000"},
        {f1040_state_refunds, "5000"},
        {scha_employee_expenses, "40000"},
        {scha_state_local_tax, "10000"}},
       57100,
       42900,
       100000,
       16800,
       12643,
       4157},
      // The standard deduction: 30,000 less 3,600 = 26,400, with the 3,600 added back 30,000,
      // all of it exempt. No minimum tax.
      // The regular tax on 24,100 (midpoint 24,125): 3,217.50 + 28% of 2,675 = 3,966.50, 3,967.
      {"no minimum tax", {{f1040_wages, "30000"}}, 26400, 3600, 30000, 0, 3967, 0},
  };
  for (const form_6251_case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    mark(f1040_status_single);
    mark(f1040_exempt_self);
    for (const auto& [slot, text] : c.typed) set(slot, text);
    update_return(ses);
    EXPECT_EQ(other_forms.amt_line35, c.line35);
    EXPECT_EQ(other_forms.amt_added_back, c.added_back);
    EXPECT_EQ(other_forms.amt_income, c.income);
    EXPECT_EQ(other_forms.amt_tentative, c.tentative);
    EXPECT_EQ(other_forms.amt_regular_tax, c.regular_tax);
    EXPECT_EQ(other_forms.amt, c.amt);
    // Line 29 follows the form: empty where there is no minimum tax.
    EXPECT_EQ(text_of(f1040_amt), c.amt > 0 ? amt(static_cast<long long>(c.amt)) : "");
  }
}

// Without a spouse Schedule SE's wages follow line 7: wages 18,000 and business income 42,000
// give net earnings 38,787, 12.4% of the 37,500 left under 55,500 (4,650) and 2.9% of 38,787
// (1,124.82): 5,774.82, 5,775 on line 28, where without the wages it would be 5,934. Typed over,
// the line stands; emptied, it follows line 7 again.
TEST_F(OtherForms, ScheduleSEWagesFollowLine7WithoutASpouse) {
  mark(f1040_status_single);
  set(f1040_wages, "18000");
  set(f1040_business_income, "42000");
  update_return(ses);
  EXPECT_EQ(text_of(sse_wages_you), amt(18000));
  EXPECT_EQ(text_of(f1040_se_tax), amt(5775));

  set(sse_wages_you, "0");
  note_line_typed(rec, slot_ptr(sse_wages_you));
  update_return(ses);
  EXPECT_EQ(text_of(f1040_se_tax), amt(5934));  // 38,787 x 15.3% = 5,934.41

  set(sse_wages_you, "");
  note_line_typed(rec, slot_ptr(sse_wages_you));
  set(f1040_wages, "60000");  // above the base: only Medicare, 1,124.82
  update_return(ses);
  EXPECT_EQ(text_of(sse_wages_you), amt(60000));
  EXPECT_EQ(text_of(f1040_se_tax), amt(1125));

  // On a joint return line 7 holds both spouses' wages: the copy empties, each types their own.
  mark(f1040_status_joint);
  set(f1040_status_single, "");
  update_return(ses);
  EXPECT_EQ(text_of(sse_wages_you), "");
  EXPECT_TRUE(other_forms.joint);
  EXPECT_EQ(text_of(f1040_se_tax), amt(5934));
}

// Form 2441's earned income follows line 7 and the net earnings from self-employment less half
// their tax. Single, one person, 2,000 of expenses: wages 50,000 give 20% of 2,000 = 400; wages
// 1,000 and business income 1,500 give 1,000 + 1,500 - 106 (half of 1,385.25 x 15.3% = 211.94,
// 212) = 2,394, 30% of 2,000 = 600 limited to the tax. On a joint return the spouse's earned
// income left empty gives 0, and the form says why.
TEST_F(OtherForms, Form2441EarnedIncomeFollowsTheWagesWithoutASpouse) {
  mark(f1040_status_single);
  set(f1040_wages, "50000");
  set(f2441_qualifying_persons, "1");
  set(f2441_expenses, "2000");
  update_return(ses);
  EXPECT_EQ(text_of(f2441_earned_income_you), amt(50000));
  EXPECT_EQ(text_of(f1040_child_care_credit), amt(400));

  set(f1040_wages, "1000");
  set(f1040_business_income, "1500");
  update_return(ses);
  EXPECT_EQ(text_of(f2441_earned_income_you), amt(2394));
  EXPECT_EQ(other_forms.care_expenses, 2000);

  SetUp();
  mark(f1040_status_joint);
  set(f1040_wages, "50000");
  set(f2441_qualifying_persons, "1");
  set(f2441_expenses, "2000");
  set(f2441_earned_income_you, "30000");
  update_return(ses);
  EXPECT_EQ(text_of(f1040_child_care_credit), "");
  EXPECT_TRUE(other_forms.care_spouse_earned_missing);
  other_forms_texts(other_forms);
  EXPECT_EQ(std::string(other_forms.care_note),
            "Credit 0: type your spouse's earned income on line 4.");
  set(f2441_earned_income_spouse, "20000");
  update_return(ses);
  EXPECT_EQ(text_of(f1040_child_care_credit), amt(400));
  EXPECT_FALSE(other_forms.care_spouse_earned_missing);
}

// Schedule SE of one filer without wages, business income only: 92.35% of it, nothing below
// $400; 12.4% up to the 55,500 social security base and 2.9% up to the 130,200 Medicare base,
// each filer's tax rounded to whole dollars.
TEST_F(OtherForms, ScheduleSEBelowAndAboveItsFloorAndBases) {
  const struct {
    const char* what;
    const char* business;
    double earnings, tax;
  } cases[] = {
      // 432 x 92.35% = 398.95: below the floor, no tax.
      {"below the $400 floor", "432", 398.95, 0},
      // 434 x 92.35% = 400.80, at 15.3% = 61.32.
      {"just above the floor", "434", 400, 61},
      // 50,000 x 92.35% = 46,175, all under both bases: 15.3% = 7,064.78.
      {"under both bases", "50000", 46175, 7065},
      // 100,000 x 92.35% = 92,350: 12.4% of 55,500 = 6,882 and 2.9% of 92,350 = 2,678.15.
      {"above the social security base", "100000", 92350, 9560},
      // 200,000 x 92.35% = 184,700: 6,882 and 2.9% of 130,200 = 3,775.80.
      {"above the Medicare base", "200000", 184700, 10658},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    mark(f1040_status_single);
    set(f1040_business_income, c.business);
    update_return(ses);
    EXPECT_NEAR(other_forms.se_earnings_you, c.earnings, 1.0);
    EXPECT_EQ(other_forms.se_tax_you, c.tax);
    EXPECT_EQ(text_of(f1040_se_tax), c.tax > 0 ? amt(static_cast<long long>(c.tax)) : "");
  }
}

// A joint return: each spouse's own net earnings, floor and bases, and line 28 the sum. Business
// income 60,000 of which 20,000 the spouse's: 40,000 x 92.35% = 36,940 at 15.3% = 5,651.82 and
// 18,470 at 15.3% = 2,825.91; 5,652 + 2,826 = 8,478. With the spouse's part 300 (277.05, under
// the floor) only yours is taxed: 59,700 x 92.35% = 55,133 (55,132.95), 15.3% = 8,435.35.
TEST_F(OtherForms, ScheduleSEOfBothSpouses) {
  mark(f1040_status_joint);
  set(f1040_business_income, "60000");
  set(sse_spouse_net_earnings, "20000");
  update_return(ses);
  EXPECT_EQ(other_forms.se_tax_you, 5652);
  EXPECT_EQ(other_forms.se_tax_spouse, 2826);
  EXPECT_EQ(text_of(f1040_se_tax), amt(8478));

  set(sse_spouse_net_earnings, "300");
  update_return(ses);
  EXPECT_EQ(other_forms.se_tax_spouse, 0);
  EXPECT_EQ(other_forms.se_tax_you, 8435);
  EXPECT_EQ(text_of(f1040_se_tax), amt(8435));
}

// Form 2441's rate: 30% up to an AGI of 10,000, one point less for each 2,000 or part of it
// above, never below 20%. Single, wages only, one person, 1,000 of expenses (under the 2,400
// limit and the tax).
TEST_F(OtherForms, Form2441RateStepsWithTheIncome) {
  const struct {
    const char* wages;
    int rate;
  } cases[] = {{"9000", 30},  {"10000", 30}, {"10001", 29}, {"12000", 29}, {"12001", 28},
               {"27999", 21}, {"28000", 21}, {"28001", 20}, {"60000", 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wages);
    SetUp();
    mark(f1040_status_single);
    set(f1040_wages, c.wages);
    set(f2441_qualifying_persons, "1");
    set(f2441_expenses, "1000");
    update_return(ses);
    EXPECT_EQ(other_forms.care_rate, c.rate);
    EXPECT_EQ(other_forms.care_credit, 10 * c.rate);
  }
  // Two persons: expenses up to 4,800; 6,000 at 20% is 960. One person: 2,400 at 20% is 480.
  SetUp();
  mark(f1040_status_single);
  set(f1040_wages, "60000");
  set(f2441_expenses, "6000");
  set(f2441_qualifying_persons, "2");
  update_return(ses);
  EXPECT_EQ(other_forms.care_expenses, 4800);
  EXPECT_EQ(text_of(f1040_child_care_credit), amt(960));
  set(f2441_qualifying_persons, "1");
  update_return(ses);
  EXPECT_EQ(text_of(f1040_child_care_credit), amt(480));
}

// Form 6251's exemption: 30,000 single (40,000 joint, 20,000 separate), less a quarter of the
// minimum tax income above 112,500 (150,000, 75,000), never below 0. Wages only and the standard
// deduction: the minimum tax income is the wages.
TEST_F(OtherForms, Form6251ExemptionAndItsPhaseOut) {
  const struct {
    status_box status;
    const char* wages;
    double exemption;
  } cases[] = {
      {single, "100000", 30000},  {single, "112500", 30000},  {single, "150000", 20625},
      {single, "232496", 1},      {single, "232500", 0},      {single, "300000", 0},
      {joint, "150000", 40000},   {joint, "200000", 27500},   {joint, "310000", 0},
      {separate, "75000", 20000}, {separate, "95000", 15000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.wages) + " status " + std::to_string(c.status));
    SetUp();
    set_status(c.status);
    set(f1040_wages, c.wages);
    update_return(ses);
    EXPECT_EQ(other_forms.amt_exemption, c.exemption);
  }
}

// The exemptions' phase-out on line 36: 2% for each 2,500 (or part) of AGI above 105,250 single,
// and all of it once AGI is more than 122,500 above that: one step at 2,500 above (46 off), two
// at 4,750 above (92 off). At exactly 122,500 above, 49 steps take 98%: 2% of 2,300 is 46 left;
// a dollar more takes it all.
TEST_F(OtherForms, ExemptionPhaseOutAtExactlyItsEnd) {
  const struct {
    const char* wages;
    double exemption;
  } cases[] = {{"105250", 2300}, {"107750", 2254}, {"110000", 2208},
               {"227749", 46},   {"227750", 46},   {"227751", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wages);
    SetUp();
    mark(f1040_status_single);
    mark(f1040_exempt_self);
    set(f1040_wages, c.wages);
    update_return(ses);
    EXPECT_NEAR(calc.exemption_amount, c.exemption, 0.01);
  }
}

}  // namespace
