// The screens and the batch compute one law: each return below is typed as a user types it on
// the forms (the 1040 lines, Schedule SE, Form 2441, Schedule A) and given to the batch as a
// TAXSIM row, and both give the figures worked out by hand here.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc.h"
#include "calc/copied_lines.h"
#include "cli/taxsim.h"
#include "forms/session.h"
#include "record/taxrec.h"
#include "support/test_session.h"

namespace {

using namespace slots;

struct same_return_case {
  const char* name;
  // The return as typed on the screens.
  std::vector<std::pair<slot_ref, const char*>> typed;
  // The same return as a batch row of the header below.
  const char* row;
  // Worked by hand: line 28, adjusted gross income, taxable income, line 36, line 29, the
  // earned income credit, the income tax after credits (with the minimum tax, less the earned
  // income credit) and the payroll taxes (with the self-employment tax).
  double se_tax, agi, taxable, child_care, amt, eic, income_tax, fica;
};

constexpr const char* header =
    "taxsimid,year,mstat,depx,age1,age2,pwages,swages,psemp,ssemp,childcare,proptax,otheritem,"
    "idtl\n";

// Columns of the batch's output row (idtl 2).
enum out_column {
  out_fiitax = 3,
  out_fica = 5,
  out_agi = 10,
  out_taxable = 18,
  out_child_care = 24,
  out_eic = 25,
  out_amt = 27
};

std::vector<double> batch_figures(const std::string& row) {
  std::istringstream in(std::string(header) + row + "\n");
  std::ostringstream out, err;
  EXPECT_EQ(batch_run(in, "in.csv", out, err, {}), 0) << err.str();
  std::istringstream lines(out.str());
  std::string line;
  std::getline(lines, line);  // the header
  std::getline(lines, line);
  std::vector<double> f;
  std::istringstream fields(line);
  for (std::string x; std::getline(fields, x, ',');) f.push_back(std::stod(x));
  return f;
}

double line(slot_ref s) {
  return amount_value(slot_text(s));
}

const same_return_case cases[] = {
    // Business income 40,000: 36,940 x 15.3% = 5,651.82, 5,652; half 2,826 off: AGI 37,174.
    // Taxable 37,174 - 3,600 - 2,300 = 31,274, midpoint 31,275: 3,217.5 + 9,825 x 28% = 5,968.5,
    // 5,969.
    {"self-employed below the wage base",
     {{f1040_status_single, "X"}, {f1040_exempt_self, "X"}, {f1040_business_income, "40000"}},
     "1,1992,1,0,0,0,0,0,40000,0,0,0,0,2",
     5652,
     37174,
     31274,
     0,
     0,
     0,
     5969,
     5652},
    // Wages 50,000 and business income 40,000: social security only on 55,500 - 50,000 = 5,500
    // (682), Medicare on all 36,940 (1,071.26): 1,753; half 877. AGI 89,123, taxable 83,223:
    // 11,743.5 + 31,323 x 31% = 21,453.63, 21,454. Payroll 7,650 on the wages and 1,753.
    {"self-employed with wages above the wage base",
     {{f1040_status_single, "X"},
      {f1040_exempt_self, "X"},
      {f1040_wages, "50000"},
      {f1040_business_income, "40000"},
      {sse_wages_you, "50000"}},
     "2,1992,1,0,0,0,50000,0,40000,0,0,0,0,2",
     1753,
     89123,
     83223,
     0,
     0,
     0,
     21454,
     9403},
    // Business income 433: 433 x 92.35% = 399.88, under 400: no self-employment tax.
    {"self-employed below $400",
     {{f1040_status_single, "X"}, {f1040_exempt_self, "X"}, {f1040_business_income, "433"}},
     "3,1992,1,0,0,0,0,0,433,0,0,0,0,2",
     0,
     433,
     0,
     0,
     0,
     0,
     0,
     0},
    // Joint, both on a schedule with 10,000 each: the spouse's 9,235 x 15.3% = 1,412.96, 1,413;
    // your wages of 60,000 leave you no social security part: 9,235 x 2.9% = 267.82, 268. SE tax
    // 1,681, half 841. AGI 80,000 - 841 = 79,159; taxable 79,159 - 6,000 - 4,600 = 68,559:
    // 5,370 + 32,759 x 28% = 14,542.52, 14,543. Payroll on the wages 6,882 + 1,740, and 1,681.
    {"joint, both spouses self-employed",
     {{f1040_status_joint, "X"},
      {f1040_exempt_self, "X"},
      {f1040_exempt_spouse, "X"},
      {f1040_wages, "60000"},
      {f1040_business_income, "20000"},
      {sse_spouse_net_earnings, "10000"},
      {sse_wages_you, "60000"}},
     "4,1992,2,0,0,0,60000,0,10000,10000,0,0,0,2",
     1681,
     79159,
     68559,
     0,
     0,
     0,
     14543,
     10303},
    // Head of household, a child of 4, wages 10,000 (AGI at most 10,000: 30%): 30% of 2,000 is
    // 600, but the tax on taxable 10,000 - 5,250 - 4,600 = 150 is only 24: the credit is 24.
    // Earned income credit 17.6% of 10,000 held at 1,324 (no child born in 1992).
    {"child care at 30%, limited to the tax",
     {{f1040_status_head, "X"},
      {f1040_exempt_self, "X"},
      {f1040_children_home, "1"},
      {f1040_wages, "10000"},
      {eic_child1_name1, "CHILD 1"},
      {eic_child1_birth_year, "1988"},
      {f2441_qualifying_persons, "1"},
      {f2441_expenses, "2000"},
      {f2441_earned_income_you, "10000"}},
     "5,1992,1,1,4,0,10000,0,0,0,2000,0,0,2",
     0,
     10000,
     150,
     24,
     0,
     1324,
     -1324,
     1530},
    // Two children, AGI 20,001: five steps of 2,000 above 10,000 and part of a sixth, 24%: 24%
    // of 4,800 = 1,152, under the tax of 1,181 (taxable 20,001 - 5,250 - 6,900 = 7,851).
    // Earned income credit on 20,001 with two children: 1,384 - 0.1314 x 8,161 = 311.64, 312.
    // 1,181 - 1,152 - 312 = -283.
    {"child care at 24%",
     {{f1040_status_head, "X"},
      {f1040_exempt_self, "X"},
      {f1040_children_home, "2"},
      {f1040_wages, "20001"},
      {eic_child1_name1, "CHILD 1"},
      {eic_child1_birth_year, "1988"},
      {eic_child2_name1, "CHILD 2"},
      {eic_child2_birth_year, "1984"},
      {f2441_qualifying_persons, "2"},
      {f2441_expenses, "6000"},
      {f2441_earned_income_you, "20001"}},
     "6,1992,1,2,4,8,20001,0,0,0,6000,0,0,2",
     0,
     20001,
     7851,
     1152,
     0,
     312,
     -283,
     3060},
    // Joint, AGI 43,000 (over 28,000: 20%): 20% of 2,400 (one child), under the spouse's 3,000
    // of earnings: 480. Taxable 43,000 - 6,000 - 6,900 = 30,100, tax 4,519: 4,039.
    {"child care at 20% on a joint return",
     {{f1040_status_joint, "X"},
      {f1040_exempt_self, "X"},
      {f1040_exempt_spouse, "X"},
      {f1040_children_home, "1"},
      {f1040_wages, "43000"},
      {eic_child1_name1, "CHILD 1"},
      {eic_child1_birth_year, "1986"},
      {f2441_qualifying_persons, "1"},
      {f2441_expenses, "5000"},
      {f2441_earned_income_you, "40000"},
      {f2441_earned_income_spouse, "3000"}},
     "7,1992,2,1,6,0,40000,3000,0,0,5000,0,0,2",
     0,
     43000,
     30100,
     480,
     0,
     0,
     4039,
     6579},
    // Married filing separately: no credit. Taxable 20,000 - 3,000 - 4,600 = 12,400, midpoint
    // 12,425: 1,864.
    {"child care married filing separately",
     {{f1040_status_separate, "X"},
      {f1040_exempt_self, "X"},
      {wks_ss_lived_with_spouse_yes, "X"},
      {f1040_children_home, "1"},
      {f1040_wages, "20000"},
      {eic_child1_name1, "CHILD 1"},
      {eic_child1_birth_year, "1987"},
      {f2441_qualifying_persons, "1"},
      {f2441_expenses, "2000"},
      {f2441_earned_income_you, "20000"}},
     "8,1992,6,1,5,0,20000,0,0,0,2000,0,0,2",
     0,
     20000,
     12400,
     0,
     0,
     0,
     1864,
     3060},
    // Single, wages 200,000, state taxes 60,000 and property taxes 20,000: itemized 80,000 less
    // 3% of 94,750 (2,843) = 77,157; exemption 2,300 less 38 x 2% = 552. Taxable 122,291:
    // 11,743.5 + 70,391 x 31% = 33,564.71, 33,565. Minimum tax income 122,843 + 80,000 - 2,843 =
    // 200,000; exemption 30,000 less a quarter of 87,500 = 8,125; 24% of 191,875 = 46,050:
    // minimum tax 12,485. Payroll 6,882 + 2.9% of 130,200.
    {"minimum tax of an itemizer with large taxes",
     {{f1040_status_single, "X"},
      {f1040_exempt_self, "X"},
      {f1040_wages, "200000"},
      {scha_state_local_tax, "60000"},
      {scha_real_estate_tax, "20000"}},
     "9,1992,1,0,0,0,200000,0,0,0,0,20000,60000,2",
     0,
     200000,
     122291,
     0,
     12485,
     0,
     46050,
     10658},
    // The same married filing separately: reduction 3% of 147,375 = 4,421, itemized 75,579, no
    // exemption left (121,050 above 78,950). Taxable 124,421: 34,946. Minimum tax income 200,000
    // plus a quarter of the 45,000 above 155,000 = 211,250; no exemption; 24% = 50,700: minimum
    // tax 15,754.
    {"minimum tax married filing separately",
     {{f1040_status_separate, "X"},
      {f1040_exempt_self, "X"},
      {wks_ss_lived_with_spouse_yes, "X"},
      {f1040_wages, "200000"},
      {scha_state_local_tax, "60000"},
      {scha_real_estate_tax, "20000"}},
     "10,1992,6,0,0,0,200000,0,0,0,0,20000,60000,2",
     0,
     200000,
     124421,
     0,
     15754,
     0,
     50700,
     10658},
};

TEST(SameFigures, TheScreensAndTheBatchComputeTheSameReturns) {
  for (const same_return_case& c : cases) {
    SCOPED_TRACE(c.name);
    // The screens: a new return typed in, brought up to date as the report does.
    record_reset(ses);
    calc_reset(ses);
    for (const auto& [slot, text] : c.typed) slot_set(slot, text);
    update_return(ses);
    const double screens_income_tax =
        amount_round(calc.tax_after_credits) + line(f1040_amt) - amount_round(calc.eic);
    EXPECT_EQ(line(f1040_se_tax), c.se_tax);
    EXPECT_EQ(amount_round(calc.agi), c.agi);
    EXPECT_EQ(amount_round(calc.taxable_income), c.taxable);
    EXPECT_EQ(line(f1040_child_care_credit), c.child_care);
    EXPECT_EQ(line(f1040_amt), c.amt);
    EXPECT_EQ(amount_round(calc.eic), c.eic);
    EXPECT_EQ(screens_income_tax, c.income_tax);

    // The batch.
    const std::vector<double> f = batch_figures(c.row);
    ASSERT_GT(f.size(), static_cast<size_t>(out_amt));
    EXPECT_EQ(f[out_agi], c.agi);
    EXPECT_EQ(f[out_taxable], c.taxable);
    EXPECT_EQ(f[out_child_care], c.child_care);
    EXPECT_EQ(f[out_amt], c.amt);
    EXPECT_EQ(f[out_eic], c.eic);
    EXPECT_EQ(f[out_fiitax], c.income_tax);
    EXPECT_EQ(f[out_fica], c.fica);
  }
}

}  // namespace
