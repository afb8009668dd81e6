// Regular income tax: tax-table brackets below 50,000 and the rate schedules by filing status.
#include <gtest/gtest.h>

#include "calc/filing_status.h"
#include "calc_fixture.h"
#include "support/test_session.h"

namespace {

using IncomeTax = ReturnTest;

TEST_F(IncomeTax, TableBracketMidpoints) {
  struct bracket_case {
    double x, expected;
  };
  const bracket_case small[] = {{0, 1}, {4, 1}, {5, 13}, {14, 13}, {15, 20}, {24, 20}};
  for (const bracket_case& c : small) EXPECT_EQ(table_income_small(c.x), c.expected) << c.x;
  const bracket_case by25[] = {{25, 37.5f},     {2310, 2312.5f}, {2349, 2337.5f},   {2350, 2362.5f},
                               {2375, 2387.5f}, {2999, 2987.5f}, {2324.6f, 2337.5f}};
  for (const bracket_case& c : by25) EXPECT_EQ(table_income_25(c.x), c.expected) << c.x;
  const bracket_case by50[] = {{3000, 3025},   {30010, 30025},    {30049, 30025},   {30050, 30075},
                               {49999, 49975}, {49999.6f, 50025}, {30049.5f, 30075}};
  for (const bracket_case& c : by50) EXPECT_EQ(table_income_50(c.x), c.expected) << c.x;
}

TEST_F(IncomeTax, TaxByFilingStatus) {
  struct tax_case {
    status_box status;
    double x;
    int32_t tax;
  };
  const tax_case cases[] = {
      // The smallest brackets: representative incomes 1, 13 and 20.
      {single, 0, 0},
      {single, 10, 2},
      {single, 20, 3},
      {single, 24, 3},
      {single, 25, 6},
      {single, 2310, 347},
      {single, 2999, 448},
      {single, 3000, 454},
      {single, 30010, 5619},
      {single, 60000, 14255},
      // The schedule applies to the exact income from 50,000 on.
      {single, 50000, 11212},
      {joint, 49999, 9339},
      {joint, 49999.6f, 9353},
      {joint, 100000, 23751},
      {widow, 100000, 23751},
      {separate, 60000, 14976},
      {separate, 17900, 2692},
      {head, 80000, 18838},
      {head, 28000, 4204},
      // With no status marked the single filer's brackets apply.
      {no_status, 60000, 14255},
      {no_status, 30010, 5619},
  };
  for (const tax_case& c : cases) {
    SetUp();
    set_status(c.status);
    EXPECT_EQ(compute_income_tax(c.x, read_filing_status(rec)), c.tax)
        << "status " << c.status << ", income " << c.x;
  }
}

// Should a second box be marked (a loaded file), the last one in the schedule's order wins:
// single, joint or widow(er), separate, head of household.
TEST_F(IncomeTax, LastMarkedStatusInScheduleOrderWins) {
  set_status(single);
  set_status(head);
  EXPECT_EQ(compute_income_tax(80000, read_filing_status(rec)), 18838);
  SetUp();
  set_status(separate);
  set_status(joint);
  EXPECT_EQ(compute_income_tax(60000, read_filing_status(rec)), 14976);
}

}  // namespace
