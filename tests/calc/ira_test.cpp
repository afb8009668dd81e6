// Largest deductible IRA contributions, from the worksheet answers and the last adjusted gross
// income.
#include <gtest/gtest.h>

#include "calc_fixture.h"

namespace {

using namespace slots;
using IraLimits = ReturnTest;

TEST_F(IraLimits, MaximaByPlanCoverageAndIncome) {
  struct ira_case {
    status_box status;
    const char* covered;
    float agi;
    const char* ira_deduction;
    const char *earned, *spouse_earned;
    float you, spouse, spousal;
  };
  const ira_case cases[] = {
      // Not covered by a plan: up to 2,000 each, whatever the income.
      {joint, "n", 500000, "", "30000", "0", 2000, 0, 2250},
      {single, "N", 0, "", "1500", "", 1500, 0, 0},
      // Covered: room under the limit of the status, in steps of 10, at least 200.
      {single, "y", 30000, "", "5000", "", 1000, 0, 0},
      {single, "Y", 31234, "", "5000", "", 760, 0, 0},
      {single, "y", 34500, "", "5000", "", 200, 0, 0},
      {single, "y", 36000, "2000", "5000", "", 200, 0, 0},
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
    calc.agi = c.agi;
    compute_ira_limits();
    EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(static_cast<long long>(c.you)))
        << c.status << " " << c.covered << " " << c.agi;
    EXPECT_EQ(text_of(calc.calc_ira_max_spouse), amt(static_cast<long long>(c.spouse)))
        << c.status << " " << c.covered << " " << c.agi;
    EXPECT_EQ(text_of(calc.calc_ira_max_spousal), amt(static_cast<long long>(c.spousal)))
        << c.status << " " << c.covered << " " << c.agi;
  }
}

TEST_F(IraLimits, CompensationCountsOnlyPositiveSelfEmploymentAndOtherIncome) {
  set(wks_ira_under_70, "y");
  set(wks_ira_covered_by_plan, "n");
  set(f1040_wages, "20000");
  set(f1040_business_income, "-5000");
  set(f1040_farm_income, "3000");
  set(wks_ira_other_compensation, "1000");
  compute_ira_limits();
  EXPECT_EQ(text_of(calc.calc_ira_compensation), amt(24000));
  set(f1040_business_income, "500");
  set(wks_ira_other_compensation, "-700");
  compute_ira_limits();
  EXPECT_EQ(text_of(calc.calc_ira_compensation), amt(23500));
}

// Past 70 1/2 nothing is worked out and the worksheet keeps what it showed; without a yes or no
// on plan coverage the maxima keep their values.
TEST_F(IraLimits, UnansweredQuestionsKeepThePreviousMaxima) {
  set(wks_ira_under_70, "y");
  set(wks_ira_covered_by_plan, "n");
  set(wks_ira_earned_income, "1500");
  compute_ira_limits();
  ASSERT_EQ(text_of(calc.calc_ira_max_you), amt(1500));

  set(wks_ira_earned_income, "1800");
  set(wks_ira_under_70, "n");
  compute_ira_limits();
  EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(1500));

  set(wks_ira_under_70, "yes");
  set(wks_ira_covered_by_plan, "");
  compute_ira_limits();
  EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(1500));

  set(wks_ira_covered_by_plan, "no");
  compute_ira_limits();
  EXPECT_EQ(text_of(calc.calc_ira_max_you), amt(1800));
}

}  // namespace
