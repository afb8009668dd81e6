// Largest deductible IRA contributions, from the worksheet answers and the last adjusted gross
// income figured without the IRA deductions.
#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "support/test_session.h"

namespace {

using namespace slots;
using IraLimits = ReturnTest;

TEST_F(IraLimits, MaximaByPlanCoverageAndIncome) {
  struct ira_case {
    status_box status;
    const char* covered;
    double agi_without_ira;
    const char* ira_deduction;
    const char *earned, *spouse_earned;
    double you, spouse, spousal;
  };
  const ira_case cases[] = {
      // Not covered by a plan: up to 2,000 each, whatever the income.
      {joint, "n", 500000, "", "30000", "0", 2000, 0, 2250},
      {single, "N", 0, "", "1500", "", 1500, 0, 0},
      // Covered: room under the limit of the status, in steps of 10, at least 200.
      {single, "y", 30000, "", "5000", "", 1000, 0, 0},
      {single, "Y", 31234, "", "5000", "", 760, 0, 0},
      {single, "y", 34500, "", "5000", "", 200, 0, 0},
      // A deduction already entered does not move the income the limit is measured against.
      {single, "y", 34000, "2000", "5000", "", 200, 0, 0},
      {single, "y", 35000, "", "5000", "", 0, 0, 0},
      {separate, "y", 12000, "", "5000", "5000", 0, 0, 0},
      {separate, "y", 5000, "", "5000", "5000", 1000, 1000, 0},
      {head, "y", 30000, "", "5000", "", 1000, 0, 0},
      {joint, "y", 40000, "", "5000", "100", 2000, 100, 2250},
      {widow, "y", 45000, "", "5000", "", 1000, 0, 0},
      {no_status, "y", 30000, "", "5000", "", 1000, 0, 0},
      // A spouse who earned something and a taxpayer under 250: the spouse's rule wins.
      {joint, "n", 0, "", "100", "1500", 100, 1500, 1750},
      // A loss is no earned income.
      {single, "n", 0, "", "-500", "", 0, 0, 0},
  };
  for (const ira_case& c : cases) {
    SetUp();
    set_status(c.status);
    set(wks_ira_under_70, "y");
    set(wks_ira_covered_by_plan, c.covered);
    set(f1040_ira_deduction, c.ira_deduction);
    set(wks_ira_earned_income, c.earned);
    set(wks_ira_spouse_earned_income, c.spouse_earned);
    calc.agi_without_ira = c.agi_without_ira;
    compute_ira_limits(ses);
    EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(static_cast<long long>(c.you)))
        << c.status << " " << c.covered << " " << c.agi_without_ira;
    EXPECT_EQ(text_of(calc.calc_ira_max_spouse), amt(static_cast<long long>(c.spouse)))
        << c.status << " " << c.covered << " " << c.agi_without_ira;
    EXPECT_EQ(text_of(calc.calc_ira_max_spousal), amt(static_cast<long long>(c.spousal)))
        << c.status << " " << c.covered << " " << c.agi_without_ira;
  }
}

// The maximum is the same before and after the deduction is entered, however often the
// return is computed: the limit is measured against income without the IRA deductions.
TEST_F(IraLimits, TheMaximumDoesNotMoveWhenTheDeductionIsEntered) {
  // Covered single filer, wages 32,750: room 35,000 - 32,750 = 2,250, 2,250 / 10,000 x 2,000 =
  // 450 (a multiple of 10). With 450 deducted the AGI is 32,300, but the limit still uses 32,750.
  mark(f1040_status_single);
  set(f1040_wages, "32750");
  set(wks_ira_under_70, "y");
  set(wks_ira_covered_by_plan, "y");
  set(wks_ira_earned_income, "32750");
  const char* deductions[] = {"", "450", "450", "450"};
  for (const char* d : deductions) {
    set(f1040_ira_deduction, d);
    compute_return(ses);
    compute_ira_limits(ses);
    EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(450)) << "deduction " << d;
    EXPECT_EQ(calc.agi_without_ira, 32750);
  }
  EXPECT_EQ(calc.agi, 32300);

  // Spouse's deduction too, on a joint return: limit 50,000, wages 47,000 give room 3,000 and a
  // maximum of 600 whatever the two deductions are.
  SetUp();
  mark(f1040_status_joint);
  set(f1040_wages, "47000");
  set(wks_ira_under_70, "y");
  set(wks_ira_covered_by_plan, "y");
  set(wks_ira_earned_income, "47000");
  for (const char* d : {"", "600"}) {
    set(f1040_ira_deduction, d);
    set(f1040_spouse_ira_deduction, d);
    compute_return(ses);
    compute_ira_limits(ses);
    EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(600)) << "deductions " << d;
  }

  // Taxable benefits are figured without the deductions as well. Single, wages 30,000, benefits
  // 10,000, no deduction: provisional 30,000 + 5,000 = 35,000, half the excess over 25,000 is
  // 5,000, so the AGI without IRA deductions is 35,000 and nothing is deductible. A deduction
  // of 2,000 would lower the taxable benefits to 4,000 (AGI 32,000) but not that income.
  SetUp();
  mark(f1040_status_single);
  set(f1040_wages, "30000");
  set(f1040_ss_benefits, "10000");
  set(wks_ira_under_70, "y");
  set(wks_ira_covered_by_plan, "y");
  set(wks_ira_earned_income, "30000");
  for (const char* d : {"", "2000"}) {
    set(f1040_ira_deduction, d);
    compute_return(ses);
    compute_ira_limits(ses);
    EXPECT_EQ(calc.agi_without_ira, 35000) << "deduction " << d;
    EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(0)) << "deduction " << d;
  }
  EXPECT_EQ(calc.taxable_ss, 4000);
  EXPECT_EQ(calc.agi, 32000);
}

TEST_F(IraLimits, CompensationCountsOnlyPositiveSelfEmploymentAndOtherIncome) {
  set(wks_ira_under_70, "y");
  set(wks_ira_covered_by_plan, "n");
  set(f1040_wages, "20000");
  set(f1040_business_income, "-5000");
  set(f1040_farm_income, "3000");
  set(wks_ira_other_compensation, "1000");
  compute_ira_limits(ses);
  EXPECT_EQ(text_of(calc.calc_ira_compensation), amt(24000));
  set(f1040_business_income, "500");
  set(wks_ira_other_compensation, "-700");
  compute_ira_limits(ses);
  EXPECT_EQ(text_of(calc.calc_ira_compensation), amt(23500));
}

// Past 70 1/2 nothing is worked out and the worksheet keeps what it showed; without a yes or no
// on plan coverage the maxima keep their values.
TEST_F(IraLimits, UnansweredQuestionsKeepThePreviousMaxima) {
  set(wks_ira_under_70, "y");
  set(wks_ira_covered_by_plan, "n");
  set(wks_ira_earned_income, "1500");
  compute_ira_limits(ses);
  ASSERT_EQ(text_of(calc.calc_ira_max_you), amt(1500));

  set(wks_ira_earned_income, "1800");
  set(wks_ira_under_70, "n");
  compute_ira_limits(ses);
  EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(1500));

  set(wks_ira_under_70, "yes");
  set(wks_ira_covered_by_plan, "");
  compute_ira_limits(ses);
  EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(1500));

  set(wks_ira_covered_by_plan, "no");
  compute_ira_limits(ses);
  EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(1800));
}

}  // namespace
