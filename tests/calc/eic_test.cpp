// Earned income credit: the three credit tables and Part IV of Schedule EIC carried to line 45.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/copied_lines.h"
#include "calc_fixture.h"
#include "support/test_session.h"

namespace {

using namespace slots;
// The original schedule's tables (orvex --eic 1991), worked out from the printed tables.
class EarnedIncomeCredit : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    eic_rules = eic_law::schedule;
  }
  void TearDown() override { eic_rules = eic_law::year_1992; }
};
using CreditOf1992Law = ReturnTest;

enum children { none, one_child, two_children, second_only, second_initial };

void name_children(children k) {
  if (k == one_child || k == two_children || k == second_initial) set(eic_child1_name1, "Ann");
  if (k == two_children || k == second_only) set(eic_child2_name1, "Bob");
  if (k == second_initial) set(eic_child2_name1, "B");
}

TEST_F(EarnedIncomeCredit, CreditTables) {
  struct table_case {
    children kids;
    bool child_care;
    double x;
    double a, b, c;
  };
  const table_case cases[] = {
      // Below 7,100: the $50 bracket midpoint times the rate.
      {one_child, false, 5000, 839, 302, 251},
      {two_children, false, 5000, 869, 302, 251},
      {one_child, false, 1, 4, 2, 1},
      // Plateaus and the first steps.
      // 7,099 is still in the 7,050 bracket below the plateau.
      {one_child, false, 7099, 1181, 425, 354},
      {two_children, false, 7099, 1223, 425, 354},
      {one_child, false, 7100, 1192, 428, 357},
      {one_child, false, 9000, 1192, 428, 357},
      {two_children, false, 9000, 1235, 428, 357},
      {one_child, false, 11250, 1189, 427, 356},
      {two_children, false, 11299, 1232, 427, 356},
      {one_child, false, 11300, 1183, 425, 354},
      {one_child, false, 11350, 1177, 423, 353},
      {one_child, false, 11400, 1172, 421, 351},
      // Phase-out to the nearest dollar: these brackets end in .4975, .49625 and .49875.
      {one_child, false, 14250, 831, 299, 249},
      {one_child, false, 14299, 831, 299, 249},
      {one_child, false, 14700, 778, 279, 233},
      {one_child, false, 15050, 736, 264, 220},
      {one_child, false, 18550, 319, 115, 95},
      {two_children, false, 15000, 769, 267, 222},
      // The one bracket the printed table gives one dollar more.
      {two_children, false, 12549, 1078, 374, 311},
      {two_children, false, 12550, 1072, 372, 310},
      {two_children, false, 12599, 1072, 372, 310},
      {two_children, false, 12600, 1065, 369, 308},
      {one_child, false, 12575, 1034, 372, 310},
      // The last bracket would give a negative credit: there is none.
      {one_child, false, 21200, 2, 1, 1},
      {one_child, false, 21250, 0, 0, 0},
      {two_children, false, 21250, 0, 0, 0},
      {one_child, false, 21251, 0, 0, 0},
      {one_child, false, 0, 0, 0, 0},
      {one_child, false, -500, 0, 0, 0},
      // Who counts: Table A needs child 1, and child 2 either named or empty.
      {none, false, 9000, 0, 0, 0},
      {second_only, false, 9000, 0, 428, 357},
      {second_initial, false, 9000, 0, 428, 357},
      {one_child, true, 9000, 1192, 428, 0},
  };
  for (const table_case& c : cases) {
    SetUp();
    name_children(c.kids);
    if (c.child_care) mark(eic_child_care_box);
    EXPECT_EQ(eic_table_a(rec, c.x), c.a) << "children " << c.kids << ", income " << c.x;
    EXPECT_EQ(eic_table_b(rec, c.x), c.b) << "children " << c.kids << ", income " << c.x;
    EXPECT_EQ(eic_table_c(rec, c.x), c.c) << "children " << c.kids << ", income " << c.x;
  }
}

struct part_iv {
  double line7, line8, line10, line11, line13, line14, line15, line16, line17, line18, line19,
      line20;
};

void expect_part_iv(const part_iv& e) {
  const std::pair<const char*, double> shown[] = {
      {calc.calc_eic_line7, e.line7},   {calc.calc_eic_line8, e.line8},
      {calc.calc_eic_line10, e.line10}, {calc.calc_eic_line11, e.line11},
      {calc.calc_eic_line13, e.line13}, {calc.calc_eic_line14, e.line14},
      {calc.calc_eic_line15, e.line15}, {calc.calc_eic_line16, e.line16},
      {calc.calc_eic_line17, e.line17}, {calc.calc_eic_line18, e.line18},
      {calc.calc_eic_line19, e.line19}, {calc.calc_eic_line20, e.line20},
  };
  int line[] = {7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(text_of(shown[i].first), amt(static_cast<long long>(shown[i].second)))
        << "line " << line[i];
  }
  EXPECT_EQ(text_of(f1040_eic), amt(static_cast<long long>(e.line20)));
}

TEST_F(EarnedIncomeCredit, OneChildBelowTheIncomeTest) {
  mark(f1040_status_single);
  name_children(one_child);
  set(f1040_wages, "      9000");
  compute_eic(ses);
  EXPECT_EQ(text_of(eic_wages), "      9000");  // taken from line 7 of the 1040
  expect_part_iv({9000, 1192, 0, 1192, 428, 0, 0, 0, 357, 0, 357, 1549});
}

TEST_F(EarnedIncomeCredit, TheSmallerOfTheCreditsOnEarnedIncomeAndOnAgi) {
  mark(f1040_status_head);
  name_children(one_child);
  set(f1040_wages, "9000");
  set(f1040_taxable_interest, "6000");
  set(eic_insurance_paid, "500");
  compute_eic(ses);
  expect_part_iv({9000, 1192, 742, 742, 428, 428, 267, 267, 357, 222, 222, 1231});

  // Earned income above agi: the credit on earned income is the smaller one.
  SetUp();
  mark(f1040_status_joint);
  name_children(two_children);
  set(f1040_wages, "15000");
  set(f1040_alimony_paid, "3000");  // agi 12,000
  set(eic_insurance_paid, "200");
  compute_eic(ses);
  expect_part_iv({15000, 769, 1139, 769, 267, 200, 395, 200, 222, 329, 222, 1191});
}

TEST_F(EarnedIncomeCredit, EarnedIncomeAddsNontaxableAndSelfEmploymentIncome) {
  mark(f1040_status_single);
  name_children(one_child);
  set(f1040_wages, "3000");
  set(eic_wages, "4000");  // an entry of its own is kept
  set(eic_nontaxable_amount, "2000");
  set(eic_se_earned_income, "1000");
  compute_eic(ses);
  EXPECT_EQ(text_of(eic_wages), "4000");
  EXPECT_EQ(text_of(calc.calc_eic_line7), amt(7000));
  EXPECT_EQ(text_of(calc.calc_eic_line8), amt(1173));  // 7,025 × 0.167
}

TEST_F(EarnedIncomeCredit, MarriedFilingSeparatelyGetsNoCredit) {
  mark(f1040_status_separate);
  name_children(one_child);
  set(f1040_wages, "9000");
  set(f1040_eic, "1549");
  compute_eic(ses);
  expect_part_iv({9000, 1192, 0, 1192, 428, 0, 0, 0, 357, 0, 357, 0});

  // Only the second child named: married filing separately computes nothing at all.
  SetUp();
  mark(f1040_status_separate);
  name_children(second_only);
  set(f1040_wages, "9000");
  compute_eic(ses);
  EXPECT_EQ(text_of(eic_wages), "");
  expect_part_iv({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST_F(EarnedIncomeCredit, WithoutAChildNoLineShowsACredit) {
  mark(f1040_status_single);
  name_children(one_child);
  set(f1040_wages, "9000");
  compute_eic(ses);
  ASSERT_EQ(text_of(f1040_eic), amt(1549));

  set(eic_child1_name1, "A");  // one character is no name
  compute_eic(ses);
  expect_part_iv({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST_F(EarnedIncomeCredit, NegativePremiumsGiveNoNegativeCredit) {
  mark(f1040_status_single);
  name_children(one_child);
  set(f1040_wages, "9000");
  set(eic_insurance_paid, "-300");
  compute_eic(ses);
  EXPECT_EQ(calc.eic_line14, 0);
  EXPECT_EQ(text_of(f1040_eic), amt(1549));
}

TEST_F(EarnedIncomeCredit, CreditReachesTheBalanceOnTheNextRun) {
  mark(f1040_status_single);
  name_children(one_child);
  set(f1040_wages, "9000");
  set(f1040_withheld, "500");
  compute_eic(ses);
  compute_return(ses);
  EXPECT_EQ(calc.eic, 1549);
  EXPECT_EQ(text_of(calc.calc_eic), amt(1549));
  // Tax on 5,400 of taxable income is 814 on the midpoint 5,425.
  EXPECT_EQ(text_of(calc.calc_total_tax), amt(814));
  EXPECT_EQ(text_of(calc.calc_overpaid), amt(1235));
}

// The extra credit (Table C) is for a child born in 1991: a listed child with 1991 (or 91) as
// year of birth, or none typed. Single, one child, wages 9,000 = AGI below 11,250: basic 1,192,
// no premiums, extra 357 (plateau) when it applies. Two children: basic 1,235.
TEST_F(EarnedIncomeCredit, ExtraCreditOnlyForAChildBornIn1991) {
  struct birth_case {
    children kids;
    const char *year1, *year2;
    double line19, line20;
  } cases[] = {
      {one_child, "1991", "", 357, 1549},
      {one_child, "", "", 357, 1549},
      {one_child, "  91", "", 357, 1549},
      {one_child, "1990", "", 0, 1192},
      {one_child, "1992", "", 0, 1192},
      {one_child, "1991", "1985", 357, 1549},  // the year of a child not listed counts for nothing
      {two_children, "1985", "1991", 357, 1592},
      {two_children, "1985", "", 357, 1592},
      {two_children, "1985", "1988", 0, 1235},
      // Only the second child named: Table A gives nothing, Table C goes by the second child.
      {second_only, "1991", "1987", 0, 0},
      {second_only, "1987", "1991", 357, 357},
  };
  for (const birth_case& c : cases) {
    SetUp();
    mark(f1040_status_single);
    name_children(c.kids);
    set(eic_child1_birth_year, c.year1);
    set(eic_child2_birth_year, c.year2);
    set(f1040_wages, "9000");
    compute_eic(ses);
    EXPECT_EQ(calc.eic_line19, c.line19) << c.year1 << " " << c.year2;
    EXPECT_EQ(text_of(f1040_eic), amt(static_cast<long long>(c.line20)))
        << c.year1 << " " << c.year2;
  }
}

// Line 4 is a copy of the wages and follows them, to empty included; typed over, it stands (a
// line reading 0 takes the wages again). One child, single: credit on 9,000 is 1,549, on 10,000
// it is the same plateau, so the line itself is what is looked at.
TEST_F(EarnedIncomeCredit, Line4FollowsTheWagesUntilTypedOver) {
  mark(f1040_status_single);
  name_children(one_child);
  set(f1040_wages, "      9000");
  compute_eic(ses);
  ASSERT_EQ(text_of(eic_wages), "      9000");
  set(f1040_wages, "     30000");
  compute_eic(ses);
  EXPECT_EQ(text_of(eic_wages), "     30000");
  EXPECT_EQ(text_of(f1040_eic), amt(0));  // 30,000 is above 21,250: no credit
  set(f1040_wages, "");
  compute_eic(ses);
  EXPECT_EQ(text_of(eic_wages), "");

  set(f1040_wages, "      9000");
  compute_eic(ses);
  set(eic_wages, "      8000");
  note_line_typed(rec, slot_ptr(eic_wages));
  set(f1040_wages, "     12000");
  compute_eic(ses);
  EXPECT_EQ(text_of(eic_wages), "      8000");
  // Typed to 0, the line takes the wages again and follows them from then on.
  set(eic_wages, "         0");
  note_line_typed(rec, slot_ptr(eic_wages));
  compute_eic(ses);
  EXPECT_EQ(text_of(eic_wages), "     12000");
  set(f1040_wages, "      9500");
  compute_eic(ses);
  EXPECT_EQ(text_of(eic_wages), "      9500");
}

// Line 4 takes the 1040 wages as they are; a text without room for its NUL in 10 characters
// (from a damaged file) gives the nearest amount that fits.
TEST_F(EarnedIncomeCredit, WagesCopiedToLine4NeverOverrunIt) {
  name_children(one_child);
  set(f1040_wages, " 1500.6");
  compute_eic(ses);
  EXPECT_EQ(text_of(eic_wages), " 1500.6");

  SetUp();
  name_children(one_child);
  std::memcpy(slot_ptr(f1040_wages), "99999999999", 11);  // no NUL in the slot
  uint8_t next = rec.taxrec[eic_wages.offset + eic_wages.size];
  compute_eic(ses);
  EXPECT_EQ(text_of(eic_wages), "9999999999");
  EXPECT_EQ(rec.taxrec[eic_wages.offset + eic_wages.size], next);
  EXPECT_EQ(text_of(f1040_eic), amt(0));
}

// An adjusted gross income worked out from an amount held at the edge of what a double holds to
// the dollar (a loaded text of 1e20): the
// lines of the credit on that income, and the credit, are unknown and show asterisks, line 45
// and the balance of the return too; the lines on earned income alone stay figures.
TEST_F(EarnedIncomeCredit, UnknownAgiGivesAnUnknownCredit) {
  mark(f1040_status_single);
  name_children(one_child);
  set(f1040_wages, "9000");
  set(f1040_ss_benefits, "1e20");
  update_return(ses);
  const std::string stars = "**********";
  EXPECT_EQ(text_of(calc.calc_eic_line7), amt(9000));
  EXPECT_EQ(text_of(calc.calc_eic_line8), amt(1192));
  EXPECT_EQ(text_of(calc.calc_eic_line13), amt(428));
  for (const char* line :
       {calc.calc_eic_line10, calc.calc_eic_line11, calc.calc_eic_line15, calc.calc_eic_line16,
        calc.calc_eic_line18, calc.calc_eic_line19, calc.calc_eic_line20, calc.calc_eic,
        calc.calc_refund, calc.calc_amount_owed}) {
    EXPECT_EQ(text_of(line), stars);
  }
  EXPECT_EQ(text_of(f1040_eic), stars);

  // Married filing separately gets no credit whatever the income: line 20 is a known 0.
  SetUp();
  mark(f1040_status_separate);
  name_children(one_child);
  set(f1040_wages, "9000");
  set(f1040_ss_benefits, "1e20");
  compute_eic(ses);
  EXPECT_EQ(text_of(calc.calc_eic_line20), amt(0));
  EXPECT_EQ(text_of(calc.calc_eic_line10), stars);
}

// The credit of 1992 law: 17.6% or 18.4% of earnings up to 7,520 (at most 1,324 or 1,384), 6%
// for health insurance (at most 451, and no more than the premiums), 5% for a child born in 1992
// (at most 376, not with the child care credit); from 11,840 each less 12.57% or 13.14%,
// 4.285% and 3.57% of the income above, on earned income and on AGI, the smaller taken.
TEST_F(CreditOf1992Law, WorkedOutFromItsRates) {
  struct law_case {
    const char* what;
    children kids;
    const char* birth_year;  // of the last child named
    bool child_care;
    const char *wages, *interest, *premiums;
    part_iv lines;
  };
  const law_case cases[] = {
      {"plateau, a child born in 1992",
       one_child,
       "1992",
       false,
       "9000",
       "",
       "",
       {9000, 1324, 0, 1324, 451, 0, 0, 0, 376, 0, 376, 1700}},
      {"premiums paid",
       one_child,
       "1992",
       false,
       "9000",
       "",
       "500",
       {9000, 1324, 0, 1324, 451, 451, 0, 451, 376, 0, 376, 2151}},
      {"with the child care credit",
       one_child,
       "1992",
       true,
       "9000",
       "",
       "",
       {9000, 1324, 0, 1324, 451, 0, 0, 0, 0, 0, 0, 1324}},
      {"a child born in 1991",
       one_child,
       "1991",
       false,
       "9000",
       "",
       "",
       {9000, 1324, 0, 1324, 451, 0, 0, 0, 0, 0, 0, 1324}},
      // 1,324 - 1,025.71 = 298.29; 451 - 349.66 = 101.34; 376 - 291.31 = 84.69.
      {"phase-out",
       one_child,
       "1992",
       false,
       "20000",
       "",
       "500",
       {20000, 298, 298, 298, 101, 101, 101, 101, 85, 85, 85, 484}},
      {"two children below the ceiling",
       two_children,
       "1992",
       false,
       "5000",
       "",
       "",
       {5000, 920, 0, 920, 300, 0, 0, 0, 250, 0, 250, 1170}},
      {"the end of the phase-out",
       one_child,
       "1992",
       false,
       "22370",
       "",
       "500",
       {22370, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // AGI 15,000: 1,324 - 397.21 = 926.79; 451 - 135.41 = 315.59.
      {"the smaller credit on AGI",
       one_child,
       "1991",
       false,
       "9000",
       "6000",
       "500",
       {9000, 1324, 927, 927, 451, 451, 316, 316, 0, 0, 0, 1243}},
  };
  for (const law_case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    mark(f1040_status_head);
    name_children(c.kids);
    set(c.kids == two_children ? eic_child2_birth_year : eic_child1_birth_year, c.birth_year);
    if (c.child_care) mark(eic_child_care_box);
    set(f1040_wages, c.wages);
    set(f1040_taxable_interest, c.interest);
    set(eic_insurance_paid, c.premiums);
    compute_eic(ses);
    expect_part_iv(c.lines);
  }
}

// The households of a head of household with 11,000 or 16,000 of wages under each law, worked
// by hand. 1992 law: one child 17.6% of the wages up to 1,324, two 18.4% up to 1,384, a child
// born in 1992 another 376; from 11,840 less 12.57% (13.14%, 3.57%) of the excess. The 1991
// schedule: plateau 1,192 (two children 1,235) and 357 for a child born in 1991, below 11,250;
// at 16,000 the bracket's midpoint 16,025, 4,775 above 11,250: 1,192.38 - 0.1193 x 4,775 =
// 622.72 and 357 - 0.0357 x 4,775 = 186.53, to the nearest dollar 623 and 187.
TEST_F(ReturnTest, TheCreditUnderBothLaws) {
  struct household {
    const char* what;
    children kids;
    const char* birth_year;  // of the first child (a second one was born in 1988)
    const char* wages;
    long long credit_1992, credit_1991;
  };
  const household cases[] = {
      {"one child born in 1991", one_child, "1991", "11000", 1324, 1192 + 357},
      {"one child born in 1992", one_child, "1992", "11000", 1324 + 376, 1192},
      {"two children", two_children, "1985", "11000", 1384, 1235},
      // 1,324 - 0.1257 x 4,160 = 801.09; 1,384 - 0.1314 x 4,160 = 837.38.
      {"one child in the phase-out", one_child, "1991", "16000", 801, 623 + 187},
      // 1,235.22 - 0.1236 x 4,775 = 645.03.
      {"two children in the phase-out", two_children, "1985", "16000", 837, 645},
  };
  for (const household& h : cases) {
    for (const eic_law credit : {eic_law::year_1992, eic_law::schedule}) {
      SCOPED_TRACE(std::string(h.what) + ", " + eic_law_name(credit));
      SetUp();
      eic_rules = credit;
      mark(f1040_status_head);
      name_children(h.kids);
      set(eic_child1_birth_year, h.birth_year);
      if (h.kids == two_children) set(eic_child2_birth_year, "1988");
      set(f1040_wages, h.wages);
      update_return(ses);
      const long long expected = credit == eic_law::year_1992 ? h.credit_1992 : h.credit_1991;
      EXPECT_EQ(text_of(f1040_eic), amt(expected));
      EXPECT_EQ(calc.eic, expected);
    }
  }
  eic_rules = eic_law::year_1992;
}

}  // namespace
