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

}  // namespace
