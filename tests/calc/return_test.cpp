// The computation of the whole return: income, adjustments, deductions, exemptions, tax and
// balance, built from returns set up slot by slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/copied_lines.h"
#include "calc_fixture.h"
#include "support/test_session.h"

namespace {

using namespace slots;
using ComputeReturn = ReturnTest;

TEST_F(ComputeReturn, SingleBoxOnlyShowsTheStandardDeduction) {
  mark(f1040_status_single);
  compute_return(ses);
  for (const char* t : return_display_texts) {
    bool deduction = t == calc.calc_standard_deduction || t == calc.calc_deductions;
    EXPECT_EQ(text_of(t), amt(deduction ? 3600 : 0));
  }
  EXPECT_EQ(text_of(f1040_taxable_interest), "");
  EXPECT_EQ(text_of(f1040_dividends), "");
}

TEST_F(ComputeReturn, TotalIncomeAddsTheFifteenLinesAndFloorsAtZero) {
  const slot_ref lines[] = {
      f1040_wages,         f1040_taxable_interest,       f1040_dividends,
      f1040_state_refunds, f1040_alimony_received,       f1040_business_income,
      f1040_capital_gain,  f1040_cap_gain_distributions, f1040_other_gains,
      f1040_ira_taxable,   f1040_pensions_taxable,       f1040_rents_royalties,
      f1040_farm_income,   f1040_unemployment,           f1040_other_income};
  long long n = 1;
  for (slot_ref s : lines) set(s, std::to_string(n++));
  // Totals of IRA distributions and pensions, exempt interest and benefits are not income here.
  set(f1040_ira_distributions, "1000");
  set(f1040_pensions, "1000");
  set(f1040_exempt_interest, "1000");
  compute_return(ses);
  EXPECT_EQ(calc.total_income, 120);  // 1 + 2 + ... + 15
  EXPECT_EQ(text_of(calc.calc_exempt_interest), amt(1000));

  SetUp();
  set(f1040_wages, "30000");
  set(f1040_business_income, "-40000");
  compute_return(ses);
  EXPECT_EQ(calc.total_income, 0);
  EXPECT_EQ(calc.agi, 0);
}

// Lines 13 and 14 together count as a loss of at most 3,000 (1,500 married filing separately);
// the lines keep what was typed.
TEST_F(ComputeReturn, CapitalLossIsHeldToTheYearlyLimit) {
  struct loss_case {
    status_box status;
    const char *line13, *line14;
    double total_income;  // wages 30,000 plus the gain or the loss that counts
  } cases[] = {
      {single, "-5000", "", 27000},        // -5,000 held to -3,000
      {separate, "-5000", "", 28500},      // held to -1,500
      {single, "-2500", "-600", 27000},    // -3,100 held to -3,000
      {separate, "-1000", "-400", 28600},  // -1,400 is inside the limit
      {joint, "-2000", "500", 28500},      // -1,500 is inside the limit
      {single, "-5000", "2500", 27500},    // -2,500 once the distributions are added
      {single, "-3000", "", 27000},        // the limit itself
      {no_status, "-4000", "", 27000},    {single, "4000", "", 34000},
  };
  for (const loss_case& c : cases) {
    SetUp();
    set_status(c.status);
    set(f1040_wages, "30000");
    set(f1040_capital_gain, c.line13);
    set(f1040_cap_gain_distributions, c.line14);
    compute_return(ses);
    EXPECT_EQ(calc.total_income, c.total_income) << c.line13 << " " << c.line14;
    EXPECT_EQ(text_of(f1040_capital_gain), c.line13);
    EXPECT_EQ(text_of(f1040_cap_gain_distributions), c.line14);
  }
}

TEST_F(ComputeReturn, SelfEmployedHealthInsurance) {
  struct sehi_case {
    const char* business;
    const char* premiums;
    double deduction, excess;
  };
  const sehi_case cases[] = {{"10000", "2000", 500, 1500},
                             {"300", "2000", 300, 1700},
                             {"-500", "2000", 0, 0},
                             {"0", "2000", 0, 0},
                             {"10000", "", 0, 0}};
  for (const sehi_case& c : cases) {
    SetUp();
    set(f1040_business_income, c.business);
    set(wks_sehi_premiums, c.premiums);
    compute_return(ses);
    EXPECT_EQ(calc.sehi_deduction, c.deduction) << c.business << " " << c.premiums;
    EXPECT_EQ(calc.sehi_excess, c.excess) << c.business << " " << c.premiums;
  }
}

TEST_F(ComputeReturn, AdjustmentsIncludeHalfTheSelfEmploymentTax) {
  set(f1040_wages, "50000");
  set(f1040_se_tax, "1001");  // half is 500.5, rounded 501
  set(f1040_ira_deduction, "2000");
  set(f1040_spouse_ira_deduction, "1000");
  set(f1040_keogh_sep, "300");
  set(f1040_early_withdrawal_penalty, "20");
  set(f1040_alimony_paid, "4000");
  compute_return(ses);
  EXPECT_EQ(calc.half_se_tax, 501);
  EXPECT_EQ(text_of(calc.calc_total_adjustments), amt(7821));
  EXPECT_EQ(text_of(calc.calc_agi), amt(42179));
}

TEST_F(ComputeReturn, TaxableSocialSecurity) {
  struct ss_case {
    status_box status;
    const char* lived_with_spouse;  // "yes", "no", "both" or ""
    const char* wages;
    const char* exempt_interest;
    const char* benefits;
    double taxable;
  };
  const ss_case cases[] = {
      {single, "", "30000", "", "10001", 5000},  // e 10,000; h 5,001
      {single, "", "26000", "", "9000", 2750},   // e 5,500
      {joint, "", "26000", "", "9000", 0},       // e -1,500
      {single, "", "60000", "", "9000", 4500},   // limited to half the benefits
      {single, "", "20000", "3000", "9000", 1250},
      {head, "", "26000", "", "9000", 2750},
      {no_status, "", "26000", "", "9000", 2750},
      {separate, "yes", "1000", "", "9000", 2750},
      {separate, "no", "1000", "", "9000", 0},
      // Married filing separately without an answer: base 0, as for one who lived with the
      // spouse. With both boxes marked the later rule (lived apart) wins.
      {separate, "", "1000", "", "9000", 2750},
      {separate, "both", "1000", "", "9000", 0},
      {single, "", "30000", "", "", 0},
  };
  for (const ss_case& c : cases) {
    SetUp();
    set_status(c.status);
    std::string lived = c.lived_with_spouse;
    if (lived == "yes" || lived == "both") mark(wks_ss_lived_with_spouse_yes);
    if (lived == "no" || lived == "both") mark(wks_ss_lived_with_spouse_no);
    set(f1040_wages, c.wages);
    set(f1040_exempt_interest, c.exempt_interest);
    set(f1040_ss_benefits, c.benefits);
    compute_return(ses);
    EXPECT_EQ(calc.taxable_ss, c.taxable)
        << "status " << c.status << " " << lived << " wages " << c.wages;
  }
}

TEST_F(ComputeReturn, SocialSecurityDetailsOfTheTest) {
  mark(f1040_status_single);
  set(f1040_wages, "30000");
  set(f1040_ss_benefits, "10001");
  set(wks_ss_sec911_exclusion, "1000");
  compute_return(ses);
  EXPECT_EQ(calc.half_ss, 5000);
  EXPECT_EQ(calc.modified_income, 31000);
  EXPECT_EQ(calc.provisional_income, 36000);
  EXPECT_EQ(calc.taxable_ss, 5001);  // e × 0.5 = 5,500 is above h = 5,001
  EXPECT_EQ(calc.total_income, 35001);

  // Half of an odd excess is kept as it is, not rounded.
  SetUp();
  mark(f1040_status_single);
  set(f1040_wages, "25001");
  set(f1040_ss_benefits, "2000");
  compute_return(ses);
  EXPECT_EQ(calc.taxable_ss, 500.5f);
}

TEST_F(ComputeReturn, ScheduleBReachesLines8aAnd9OnTheNextRun) {
  set(schb_interest1_amount, "500");
  set(schb_seller_mortgage_amount, "300");
  set(schb_excludable_bond_interest, "300");
  set(schb_dividend1_amount, "700");
  set(schb_dividend5_amount, "800");
  set(schb_capital_gain_distributions, "200");
  set(schb_nontaxable_distributions, "100");
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_taxable_interest), amt(500));
  EXPECT_EQ(text_of(f1040_dividends), amt(1200));
  EXPECT_EQ(text_of(calc.calc_schb_interest_total), amt(800));
  EXPECT_EQ(text_of(calc.calc_schb_dividend_total), amt(1500));
  EXPECT_EQ(calc.total_income, 0);  // this run read the lines before they were copied
  compute_return(ses);
  EXPECT_EQ(calc.total_income, 1700);

  // The lines are copies and follow the schedule: removing the amounts leaves nets of 0
  // (the exclusion and the distributions are still there), and total income loses them on the
  // next run; emptying the schedule empties the lines.
  set(schb_interest1_amount, "");
  set(schb_seller_mortgage_amount, "");
  set(schb_dividend1_amount, "");
  set(schb_dividend5_amount, "");
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_taxable_interest), amt(0));
  EXPECT_EQ(text_of(f1040_dividends), amt(0));
  compute_return(ses);
  EXPECT_EQ(calc.total_income, 0);
  set(schb_excludable_bond_interest, "");
  set(schb_capital_gain_distributions, "");
  set(schb_nontaxable_distributions, "");
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_taxable_interest), "");
  EXPECT_EQ(text_of(f1040_dividends), "");
}

// Lines 8a and 9 follow Schedule B while they hold its copy; a line the user typed over stands
// against a net of 0 or an empty schedule, and a positive net is carried over it again.
TEST_F(ComputeReturn, CopiedLines8aAnd9FollowScheduleBUntilTypedOver) {
  set(schb_interest1_amount, "750");
  compute_return(ses);
  ASSERT_EQ(text_of(f1040_taxable_interest), amt(750));
  set(schb_interest1_amount, "400");
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_taxable_interest), amt(400));
  // Emptying the schedule empties the line, and total income loses it on the next run.
  set(schb_interest1_amount, "");
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_taxable_interest), "");
  compute_return(ses);
  EXPECT_EQ(calc.total_income, 0);

  // Typed over (the page editor says so), the line stands while the net is 0 or empty.
  set(schb_dividend2_amount, "900");
  compute_return(ses);
  ASSERT_EQ(text_of(f1040_dividends), amt(900));
  set(f1040_dividends, "300");
  note_line_typed(rec, slot_ptr(f1040_dividends));
  set(schb_dividend2_amount, "");
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_dividends), "300");
  // A positive net is carried again, and from then on the line follows once more.
  set(schb_dividend2_amount, "200");
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_dividends), amt(200));
  set(schb_dividend2_amount, "");
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_dividends), "");

  // Typing the same amount again still counts as typing over it.
  set(schb_interest1_amount, "500");
  compute_return(ses);
  note_line_typed(rec, slot_ptr(f1040_taxable_interest));
  set(schb_interest1_amount, "");
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_taxable_interest), amt(500));
}

// A loaded return: a line equal to what its source gives counts as copied, any other as typed.
TEST_F(ComputeReturn, LoadedLinesEqualToTheirSourceCountAsCopied) {
  struct load_case {
    const char *interest, *line8a;
    const char* after;  // line 8a once the schedule is emptied and the return computed
  } cases[] = {
      {"750", "       750", ""},            // equal: follows
      {"750", "750", ""},                   // the same amount, not right-justified
      {"750", "       600", "       600"},  // typed
      {"", "", ""},                         // both empty
      {"", "       300", "       300"},     // typed with no schedule
  };
  for (const load_case& c : cases) {
    SetUp();
    set(schb_interest1_amount, c.interest);
    set(f1040_taxable_interest, c.line8a);
    adopt_copied_lines(ses);
    set(schb_interest1_amount, "");
    compute_return(ses);
    EXPECT_EQ(text_of(f1040_taxable_interest), c.after) << c.interest << " / " << c.line8a;
  }
  // A loaded line the program has never written is not taken for a copy of another return's.
  SetUp();
  set(schb_interest1_amount, "600");
  compute_return(ses);
  set(f1040_taxable_interest, "       600");  // another return loaded over this one
  set(schb_interest1_amount, "");
  adopt_copied_lines(ses);
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_taxable_interest), "       600");
}

TEST_F(ComputeReturn, NetScheduleBOfZeroLeavesTheTypedLines) {
  set(f1040_taxable_interest, "  12");
  set(f1040_dividends, "123");
  set(schb_interest2_amount, "100");
  set(schb_excludable_bond_interest, "300");
  set(schb_dividend3_amount, "1000");
  set(schb_capital_gain_distributions, "1200");
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_taxable_interest), "  12");
  EXPECT_EQ(text_of(f1040_dividends), "123");
  EXPECT_EQ(calc.int_net, 0);
  EXPECT_EQ(calc.div_net, 0);
}

TEST_F(ComputeReturn, MedicalAndJobExpenseFloors) {
  mark(f1040_status_single);
  set(f1040_wages, "40000");
  set(scha_medical, "3500");
  set(scha_employee_expenses, "600");
  set(scha_misc2_amount, "400");
  compute_return(ses);
  EXPECT_EQ(text_of(calc.calc_scha_medical_allowed), amt(500));  // floor 3,000
  EXPECT_EQ(text_of(calc.calc_scha_job_allowed), amt(200));      // floor 800

  // Below the floors nothing is allowed.
  set(scha_medical, "2999");
  set(scha_misc2_amount, "199");
  compute_return(ses);
  EXPECT_EQ(calc.itm_medical, 0);
  EXPECT_EQ(calc.itm_job, 0);

  // Health insurance premiums not deducted as an adjustment count as medical expenses.
  SetUp();
  mark(f1040_status_single);
  set(f1040_wages, "30500");
  set(f1040_business_income, "10000");
  set(wks_sehi_premiums, "2000");
  set(scha_medical, "2000");
  compute_return(ses);
  // Schedule SE: 10,000 x 92.35% = 9,235; 12.4% + 2.9% of it = 1,412.96, 1,413 on line 28,
  // half of it 707. AGI 30,500 + 10,000 - 707 - 500 (a quarter of the premiums) = 39,293;
  // the medical floor 7.5% of it 2,947; 2,000 + 1,500 - 2,947 = 553 allowed.
  EXPECT_EQ(text_of(f1040_se_tax), amt(1413));
  EXPECT_EQ(calc.agi, 39293);
  EXPECT_EQ(text_of(calc.calc_sehi_excess), amt(1500));
  EXPECT_EQ(calc.itm_medical, 553);
}

TEST_F(ComputeReturn, ScheduleAGroupTotals) {
  mark(f1040_status_single);
  set(f1040_wages, "20000");
  set(scha_state_local_tax, "1000");
  set(scha_real_estate_tax, "2000");
  set(scha_other_tax_amount, "30");
  set(scha_mortgage_interest, "5000");
  set(scha_other_mortgage_interest, "400");
  set(scha_points, "60");
  set(scha_investment_interest, "7");
  set(scha_gifts_cash, "100");
  set(scha_gifts_other, "20");
  set(scha_gifts_carryover, "3");
  set(scha_casualty_loss, "900");
  set(scha_moving_expenses, "800");
  set(scha_gambling_losses, "50");
  set(scha_other_misc_amount, "5");
  compute_return(ses);
  EXPECT_EQ(text_of(calc.calc_scha_taxes), amt(3030));
  EXPECT_EQ(text_of(calc.calc_scha_interest), amt(5467));
  EXPECT_EQ(text_of(calc.calc_scha_charity), amt(123));
  EXPECT_EQ(text_of(calc.calc_scha_casualty), amt(900));
  EXPECT_EQ(text_of(calc.calc_scha_moving), amt(800));
  EXPECT_EQ(text_of(calc.calc_scha_misc), amt(55));
  EXPECT_EQ(text_of(calc.calc_scha_total), amt(10375));
  EXPECT_EQ(text_of(calc.calc_deductions), amt(10375));  // larger than the standard 3,600
}

TEST_F(ComputeReturn, HighIncomeReductionOfItemizedDeductions) {
  struct reduction_case {
    status_box status;
    const char* wages;
    const char* medical;
    const char* taxes;
    const char* investment_interest;
    double reduction, total;
  };
  const reduction_case cases[] = {
      // Medical above the 15,000 floor is 5,000; s = 25,000, a = 20,000, b = 2,842.5.
      {single, "200000", "20000", "25000", "", 2842.5f, 27157},
      // Threshold 52,625 for married filing separately: b = 221.25.
      {separate, "60000", "", "10000", "", 221.25f, 9779},
      // At the threshold itself there is no reduction.
      {single, "105250", "", "10000", "", 0, 10000},
      // Only deductions the reduction does not touch: s = 0.
      {single, "200000", "", "", "8000", 0, 8000},
      // 80% of the deductions it touches is the smaller limit.
      {single, "400000", "", "1000", "", 800, 200},
  };
  for (const reduction_case& c : cases) {
    SetUp();
    set_status(c.status);
    set(f1040_wages, c.wages);
    set(scha_medical, c.medical);
    set(scha_state_local_tax, c.taxes);
    set(scha_investment_interest, c.investment_interest);
    compute_return(ses);
    EXPECT_EQ(calc.itm_reduction, c.reduction) << c.wages;
    EXPECT_EQ(calc.itm_total, c.total) << c.wages;
  }
}

TEST_F(ComputeReturn, StandardDeductionByStatusAgeAndBlindness) {
  struct sd_case {
    status_box status;
    int boxes;  // how many of you 65, you blind, spouse 65, spouse blind are marked
    double deduction;
  };
  const sd_case cases[] = {{single, 0, 3600}, {single, 2, 5400},    {joint, 2, 7400},
                           {widow, 1, 6700},  {separate, 2, 4400},  {head, 1, 6150},
                           {head, 4, 8850},   {no_status, 0, 3600}, {single, 4, 7200}};
  const slot_ref boxes[] = {f1040_age65_you, f1040_blind_you, f1040_age65_spouse,
                            f1040_blind_spouse};
  for (const sd_case& c : cases) {
    SetUp();
    set_status(c.status);
    for (int i = 0; i < c.boxes; ++i) mark(boxes[i]);
    compute_return(ses);
    EXPECT_EQ(calc.standard_deduction, c.deduction) << c.status << " " << c.boxes;
    EXPECT_EQ(calc.age_blind_count, c.boxes);
  }
}

TEST_F(ComputeReturn, StandardDeductionForADependant) {
  struct dependant_case {
    status_box status;
    const char* wages;
    const char* business;
    const char* se_tax;
    const char* disability;
    bool age65;
    double deduction;
  };
  const dependant_case cases[] = {
      {single, "400", "", "", "", false, 600},       {single, "2000", "", "", "", false, 2000},
      {single, "5000", "", "", "", false, 3600},     {single, "2000", "", "", "", true, 2900},
      {joint, "7000", "", "", "", true, 6700},       {separate, "7000", "", "", "", false, 3000},
      {head, "", "3000", "400", "", false, 2800},    {head, "1000", "", "", "1500", true, 3400},
      {single, "2000", "-1800", "", "", false, 600},
  };
  for (const dependant_case& c : cases) {
    SetUp();
    set_status(c.status);
    mark(f1040_claimed_as_dependent);
    set(f1040_wages, c.wages);
    set(f1040_business_income, c.business);
    set(f1040_se_tax, c.se_tax);
    set(wks_dep_disability_income, c.disability);
    if (c.age65) mark(f1040_age65_you);
    compute_return(ses);
    EXPECT_EQ(calc.standard_deduction, c.deduction) << c.wages << " " << c.business;
  }
}

// A loaded file may hold two filing-status marks. Each status-dependent amount then tests the
// boxes in the order of its own rule, the last marked one winning, so one return can take the
// standard deduction of one status and the brackets or exemption limits of the other.
TEST_F(ComputeReturn, TwoStatusMarksEachRuleTestsInItsOwnOrder) {
  struct two_marks_case {
    status_box first, second;
    double standard;            // one age-65 box
    double dependant_standard;  // claimed as a dependant, wages 1,000, one age-65 box
    double ss_base;
    double exemption_reduction;  // one exemption, agi 140,000
    double top28;
  };
  const two_marks_case cases[] = {
      // Married filing separately without a lived-with-spouse answer matches no rule of the
      // social security base, so the other status decides it.
      {single, separate, 3700, 1700, 25000, 644, 43250},
      {head, joint, 6150, 1700, 32000, 0, 74150},
      {head, separate, 6150, 1700, 25000, 184, 74150},
      {single, widow, 6700, 1700, 25000, 0, 86500},
      {joint, separate, 3700, 1700, 32000, 0, 43250},
      {single, head, 6150, 1900, 25000, 184, 74150},
  };
  for (const two_marks_case& c : cases) {
    SetUp();
    set_status(c.first);
    set_status(c.second);
    mark(f1040_exempt_self);
    mark(f1040_age65_you);
    set(f1040_wages, "140000");
    compute_return(ses);
    EXPECT_EQ(calc.standard_deduction, c.standard) << c.first << "+" << c.second;
    EXPECT_EQ(calc.ss_base, c.ss_base) << c.first << "+" << c.second;
    EXPECT_FLOAT_EQ(calc.exemption_reduction, c.exemption_reduction) << c.first << "+" << c.second;
    EXPECT_EQ(calc.bracket28_top, c.top28) << c.first << "+" << c.second;

    mark(f1040_claimed_as_dependent);
    set(f1040_wages, "1000");
    compute_return(ses);
    EXPECT_EQ(calc.standard_deduction, c.dependant_standard) << c.first << "+" << c.second;
  }
}

TEST_F(ComputeReturn, SpouseItemizesLeavesNoStandardDeduction) {
  mark(f1040_status_separate);
  mark(f1040_separate_itemizes);
  set(f1040_wages, "20000");
  set(scha_gifts_cash, "250");
  compute_return(ses);
  EXPECT_EQ(calc.standard_deduction, 0);
  EXPECT_EQ(text_of(calc.calc_deductions), amt(250));
  EXPECT_EQ(calc.agi_less_deduction, 19750);
}

TEST_F(ComputeReturn, ExemptionsAndTheirPhaseOut) {
  struct exemption_case {
    status_box status;
    const char* children;  // children who lived with you; the Yourself box is always marked
    const char* wages;
    double amount, reduction;
  };
  const exemption_case cases[] = {
      // x = 4,750: 1.9 steps, 2 started, 4%.
      {single, "2", "110000", 6624, 276},
      // x = 2,525: 1.01 steps, a fraction of 0.01 does not start a new step.
      {single, "2", "107775", 6762, 138},
      {separate, "", "140201", 0, 2300},
      {separate, "", "79000", 2254, 46},
      {joint, "1", "157900", 4600, 0},
      {widow, "1", "160400", 4508, 92},
      {head, "", "131551", 2300, 0},
      {head, "", "131576", 2254, 46},
      {no_status, "", "105300", 2254, 46},
      {single, "", "227751", 0, 2300},
  };
  for (const exemption_case& c : cases) {
    SetUp();
    set_status(c.status);
    mark(f1040_exempt_self);
    set(f1040_children_home, c.children);
    // Wages above the agi by the standard deduction are not needed: only agi matters here.
    set(f1040_wages, c.wages);
    compute_return(ses);
    EXPECT_FLOAT_EQ(calc.exemption_amount, c.amount) << c.wages;
    EXPECT_FLOAT_EQ(calc.exemption_reduction, c.reduction) << c.wages;
  }
}

TEST_F(ComputeReturn, ExemptionCountAndTaxableIncome) {
  mark(f1040_status_joint);
  mark(f1040_exempt_self);
  mark(f1040_exempt_spouse);
  set(f1040_children_home, "2");
  set(f1040_children_away, "1");
  set(f1040_other_dependents, "1");
  set(f1040_wages, "50000");
  compute_return(ses);
  EXPECT_EQ(calc.exempt_boxes, 2);
  EXPECT_EQ(calc.exemption_count, 6);
  EXPECT_EQ(text_of(calc.calc_exemption_amount), amt(13800));
  EXPECT_EQ(text_of(calc.calc_taxable_income), amt(30200));  // 50,000 - 6,000 - 13,800
  EXPECT_EQ(text_of(calc.calc_income_tax), amt(4534));       // on the midpoint 30,225

  // Exemptions larger than the income leave no taxable income.
  set(f1040_wages, "9000");
  compute_return(ses);
  EXPECT_EQ(calc.taxable_income, 0);
}

TEST_F(ComputeReturn, CapitalGainTaxedAtNoMoreThan28Percent) {
  struct gain_case {
    const char* wages;
    const char* gain;
    const char* worksheet_gain;
    double taxable, cg28;
    int32_t tax;
  };
  const gain_case cases[] = {
      // o = 45,000, f = 21,450, r = 45,000: 4,200 + 9,819.
      {"45900", "20000", "15000", 60000, 15000, 14019},
      // The gain leaves less than the 15% bracket: r = 21,450, 10,794 + 3,225.
      {"15900", "50000", "50000", 60000, 38550, 14019},
      // Not above the top of the 28% bracket: no limit.
      {"35900", "20000", "15000", 50000, 0, 11212},
      // No gain on the worksheet: no limit.
      {"45900", "20000", "", 60000, 0, 14255},
      // A small gain taxed at 28% rather than 31% saves 3% of itself.
      {"64900", "1000", "1000", 60000, 1000, 14225},
  };
  for (const gain_case& c : cases) {
    SetUp();
    mark(f1040_status_single);
    mark(f1040_exempt_self);
    set(f1040_wages, c.wages);
    set(f1040_capital_gain, c.gain);
    set(wks_cg_net_long_term_gain, c.worksheet_gain);
    compute_return(ses);
    EXPECT_EQ(calc.taxable_income, c.taxable) << c.wages;
    EXPECT_EQ(calc.cg28_amount, c.cg28) << c.wages;
    EXPECT_EQ(calc.income_tax, c.tax) << c.wages;
    EXPECT_EQ(calc.bracket28_top, 51900);
  }
}

// The limit taxes the income without the gain by the tax table: just above the top of the 28%
// bracket the bracket midpoint can make the limited tax a few dollars less than the tax just
// below the top.
TEST_F(ComputeReturn, CapitalGainLimitStartsAboveThe28PercentBracket) {
  mark(f1040_status_single);
  mark(f1040_exempt_self);
  set(f1040_capital_gain, "29971");
  set(wks_cg_net_long_term_gain, "29971");
  set(f1040_wages, "27829");
  compute_return(ses);
  ASSERT_EQ(calc.taxable_income, 51900);
  EXPECT_EQ(calc.cg28_amount, 0);
  EXPECT_EQ(calc.income_tax, 11744);
  set(f1040_wages, "27830");
  compute_return(ses);
  EXPECT_EQ(calc.cg28_amount, 29971);
  EXPECT_EQ(calc.income_tax, 11742);  // 8,391.88 + tax on 21,930 at the midpoint 21,925
}

TEST_F(ComputeReturn, CreditsOtherTaxesPaymentsAndBalance) {
  mark(f1040_status_single);
  mark(f1040_exempt_self);
  set(f1040_wages, "35900");  // taxable income 30,000, tax 5,619
  set(f1040_tax_4970, "100");
  set(f1040_tax_4972, "200");
  set(f1040_child_care_credit, "300");
  set(f1040_elderly_credit, "1");
  set(f1040_foreign_tax_credit, "2");
  set(f1040_credit_3800, "3");
  set(f1040_credit_8396, "4");
  set(f1040_credit_8801, "5");
  set(f1040_other_credit, "6");
  set(f1040_amt, "10");
  set(f1040_recapture_4255, "20");
  set(f1040_recapture_8611, "30");
  set(f1040_recapture_8828, "40");
  set(f1040_tip_ss_tax, "50");
  set(f1040_ira_tax, "60");
  set(f1040_advance_eic, "70");
  set(f1040_withheld, "3000");
  set(f1040_estimated_payments, "400");
  set(f1040_extension_payment, "50");
  set(f1040_excess_ss, "6");
  set(f1040_other_payments, "1");
  set(f1040_penalty, "999");  // stored only
  compute_return(ses);
  EXPECT_EQ(text_of(calc.calc_income_tax), amt(5619));
  EXPECT_EQ(text_of(calc.calc_tax_before_credits), amt(5919));
  EXPECT_EQ(text_of(calc.calc_nonrefundable_credits), amt(321));
  EXPECT_EQ(text_of(calc.calc_total_tax), amt(5878));  // 5,598 + 280
  EXPECT_EQ(text_of(calc.calc_total_payments), amt(3457));
  EXPECT_EQ(text_of(calc.calc_amount_owed), amt(2421));
  EXPECT_EQ(text_of(calc.calc_overpaid), amt(0));
  EXPECT_EQ(text_of(calc.calc_refund), amt(0));
}

TEST_F(ComputeReturn, CreditsLargerThanTheTaxStillAddOtherTaxes) {
  mark(f1040_status_single);
  set(f1040_wages, "30000");
  set(f1040_child_care_credit, "99999");
  set(f1040_amt, "100");
  compute_return(ses);
  EXPECT_EQ(calc.tax_after_credits, 0);
  EXPECT_EQ(calc.total_tax, 100);
}

TEST_F(ComputeReturn, RefundOrAmountOwed) {
  struct balance_case {
    const char* se_tax;  // the whole tax of a return without income
    const char* withheld;
    const char* eic;
    const char* applied;
    double owed, overpaid, refund;
  };
  const balance_case cases[] = {
      {"4000", "5000", "300", "", 0, 1300, 1300},
      {"4000", "5000", "300", "500", 0, 1300, 800},
      {"4000", "5000", "300", "2000", 0, 1300, 0},
      {"4000", "3000", "", "", 1000, 0, 0},
      {"4000", "3700", "300", "", 0, 0, 0},
      // A negative part applied to next year makes no refund.
      {"4000", "3000", "", "-500", 1000, 0, 0},
      {"4000", "5000", "", "-500", 0, 1000, 1000},
      // The part applied to next year is read as typed, not normalised.
      {"0", "1000", "", "1e2", 0, 1000, 900},
  };
  for (const balance_case& c : cases) {
    SetUp();
    set(f1040_se_tax, c.se_tax);
    set(f1040_withheld, c.withheld);
    set(f1040_eic, c.eic);
    set(f1040_refund_applied, c.applied);
    compute_return(ses);
    EXPECT_EQ(calc.amount_owed, c.owed) << c.withheld << " " << c.applied;
    EXPECT_EQ(calc.overpaid, c.overpaid) << c.withheld << " " << c.applied;
    EXPECT_EQ(calc.refund, c.refund) << c.withheld << " " << c.applied;
  }
}

// Amounts too large for 10 characters: record slots get the nearest amount that fits, display
// texts a row of asterisks; nothing is written past a slot.
TEST_F(ComputeReturn, AmountsThatDoNotFitTenCharacters) {
  set(schb_interest1_amount, "9999999999");
  set(schb_interest2_amount, "9999999999");
  set(schb_dividend1_amount, "9999999999");
  set(f1040_business_income, "-999999999");
  set(f1040_other_gains, "-999999999");
  std::vector<uint8_t> before(rec.taxrec, rec.taxrec + taxrec_size);
  compute_return(ses);
  EXPECT_EQ(text_of(f1040_taxable_interest), "9999999999");
  EXPECT_EQ(text_of(f1040_dividends), "9999999999");
  EXPECT_EQ(text_of(calc.calc_schb_interest_total), "**********");
  for (int i = 0; i < taxrec_size; ++i) {
    bool line_8a_or_9 =
        (i >= f1040_taxable_interest.offset && i < f1040_taxable_interest.offset + 11) ||
        (i >= f1040_dividends.offset && i < f1040_dividends.offset + 11);
    if (!line_8a_or_9) {
      ASSERT_EQ(rec.taxrec[i], before[i]) << "record byte " << i;
    }
  }

  SetUp();
  set(schb_interest1_amount, "-999999999");
  set(schb_interest2_amount, "-999999999");
  compute_return(ses);
  EXPECT_EQ(text_of(calc.calc_schb_interest_total), "**********");
  EXPECT_EQ(text_of(f1040_taxable_interest), amt(0));  // net interest is 0, and line 8a a copy
}

// An amount beyond what a double holds to the dollar (a loaded text such as 1e20), held at that
// edge where the computation rounds it to whole dollars, makes every figure worked out from it
// unknown: those show asterisks, never a figure worked out from the edge. Figures that do not
// depend on it stay figures.
TEST_F(ComputeReturn, FiguresWorkedOutFromAHeldAmountShowAsterisks) {
  const std::string stars = "**********";
  struct shown {
    const char* text;
    const char* expected;  // nullptr: asterisks
  };
  struct {
    const char* name;
    std::vector<std::pair<slot_ref, const char*>> entries;
    std::vector<shown> figures;
  } cases[] = {
      // The deduction taken is held where it is rounded: taxable income and the tax are unknown.
      {"Schedule A taxes above the range",
       {{f1040_wages, "3000000000"}, {scha_state_local_tax, "1e20"}},
       {{calc.calc_scha_total, nullptr},
        {calc.calc_deductions, nullptr},
        {calc.calc_taxable_income, nullptr},
        {calc.calc_income_tax, nullptr},
        {calc.calc_total_tax, nullptr},
        {calc.calc_amount_owed, nullptr},
        {calc.calc_refund, nullptr},
        {calc.calc_standard_deduction, "      3600"},
        {calc.calc_exemption_amount, "         0"},
        {calc.calc_exemption_reduction, "      2300"},
        {calc.calc_total_payments, "      1000"}}},
      // The 7.5% and 2% floors of such an income are held where they are rounded.
      {"medical floor above the range",
       {{f1040_wages, "1e20"}, {scha_medical, "3000000000"}},
       {{calc.calc_scha_medical_allowed, nullptr},
        {calc.calc_scha_total, nullptr},
        {calc.calc_taxable_income, nullptr},
        {calc.calc_scha_job_allowed, nullptr},
        {calc.calc_scha_taxes, "         0"},
        {calc.calc_exemption_reduction, "      2300"}}},
      // Half of the benefits is held where it is rounded: the taxable part is unknown.
      {"social security benefits above the range",
       {{f1040_wages, "10000"}, {f1040_ss_benefits, "1e20"}},
       {{calc.calc_taxable_ss, nullptr},
        {calc.calc_total_income, nullptr},
        {calc.calc_agi, nullptr},
        {calc.calc_taxable_income, nullptr},
        {calc.calc_total_tax, nullptr},
        {calc.calc_total_payments, "      1000"},
        {calc.calc_standard_deduction, "      3600"}}},
      // Someone who can be claimed by another: earned income is held where it is rounded.
      {"a dependant's earned income above the range",
       {{f1040_wages, "1e20"}, {f1040_claimed_as_dependent, "X"}},
       {{calc.calc_standard_deduction, nullptr},
        {calc.calc_deductions, nullptr},
        {calc.calc_taxable_income, nullptr},
        {calc.calc_total_payments, "      1000"}}},
  };
  for (const auto& c : cases) {
    SetUp();
    mark(f1040_status_single);
    mark(f1040_exempt_self);
    set(f1040_withheld, "1000");
    for (const auto& [slot, text] : c.entries) set(slot, text);
    compute_return(ses);
    for (const shown& f : c.figures) {
      EXPECT_EQ(text_of(f.text), f.expected ? f.expected : stars)
          << c.name << ": display text " << (f.text - reinterpret_cast<const char*>(&calc));
    }
  }

  // Amounts the boxes hold show every figure, to the dollar. The itemized deductions lose 3% of
  // the income above 105,250, 59,996,842.5, rounded to 59,996,843: 1,440,003,157 is left, and
  // taxable income is 2,000,000,000 less that.
  SetUp();
  mark(f1040_status_single);
  set(f1040_wages, "2000000000");
  set(scha_state_local_tax, "1500000000");
  compute_return(ses);
  EXPECT_EQ(text_of(calc.calc_taxable_income), amt(559996843));
  EXPECT_EQ(text_of(calc.calc_scha_total), amt(1440003157));
  for (const char* text : return_display_texts) EXPECT_NE(text_of(text), stars);
}
}  // namespace
