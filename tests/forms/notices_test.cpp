// The notices the page editor shows for the checks on schedule lines: the medical and job
// expense notices with the amounts they compute, and the earned income credit notice for the
// children's table.
#include <gtest/gtest.h>

#include <vector>

#include "calc/calc.h"
#include "forms/forms.h"
#include "layouts/page_table.h"
#include "platform/platform.h"
#include "screen/win.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

using namespace slots;

fielddef line(int16_t row, const char* label, slot_ref s, int16_t width) {
  return {1, row, label, record_text(s), width, 2, 0, 0, 7, static_cast<int16_t>(s.size)};
}

// A small schedule page: medical expenses, job expenses (two lines), the first child's name.
std::vector<fielddef> schedule_page() {
  return {line(3, "Medical", scha_medical, 10), line(5, "Employee", scha_employee_expenses, 10),
          line(7, "Other job", scha_misc2_amount, 10), line(9, "Child", eic_child1_name1, 19),
          fielddef{}};
}

TEST(Notices, MedicalExpensesShowTheAllowableDeduction) {
  headless_start(3);
  slot_set(f1040_wages, "20000");
  std::vector<fielddef> page = schedule_page();
  type("3000<Enter>");
  EXPECT_EQ(run_page(page.data(), 0), keys_exhausted_status);
  // 33x6 at column 15, row 2; 7 1/2% of 20,000 is 1,500.
  EXPECT_TRUE(screen_shows(16, 3, "ALLOWABLE DEDUCTION for medical"));
  EXPECT_TRUE(screen_shows(16, 4, "expense is your actual expense"));
  EXPECT_TRUE(screen_shows(16, 5, "less 7 1/2% of your AGI, or"));
  EXPECT_TRUE(screen_shows(26, 6, "      1500"));
  EXPECT_TRUE(screen_shows(22, 7, "< PRESS ANY KEY >"));
  EXPECT_EQ(bell_count(), 0);
  EXPECT_TRUE(cursor_hidden());
  EXPECT_EQ(slot_str(scha_medical), "      3000");

  // One key closes it and editing goes on with the next line.
  headless_start(3);
  slot_set(f1040_wages, "20000");
  page = schedule_page();
  type("3000<Enter><Down>");
  run_page(page.data(), 0);
  EXPECT_EQ(forms.current_field, 1);
  EXPECT_EQ(winstack.depth, 0);
  EXPECT_EQ(headless_keys_left(), 0);
}

TEST(Notices, MedicalExpensesWithSelfEmployedHealthInsurance) {
  headless_start(3);
  // A quarter of 2,000 premiums is deducted on the 1040; the other 1,500 joins medical expenses.
  slot_set(f1040_wages, "20000");
  slot_set(f1040_business_income, "10000");
  slot_set(wks_sehi_premiums, "2000");
  std::vector<fielddef> page = schedule_page();
  type("3000<Enter>a");
  run_page(page.data(), 0);
  // Half the self-employment tax of 1,413 is 707: AGI 30,000 - 500 - 707 = 28,793, floor
  // 2,159: 1,500 + 3,000 - 2,159 is allowed.
  EXPECT_TRUE(screen_shows(26, 6, "      2341"));
  EXPECT_TRUE(screen_shows(10, 10, "You have self-employed health insurance premiums"));
  EXPECT_TRUE(screen_shows(10, 15, "allowed as a deduction on the 1040.  The amount is:"));
  EXPECT_TRUE(screen_shows(20, 17, "      1500"));
  EXPECT_TRUE(screen_shows(10, 19, "report and tax return calculations."));
  EXPECT_EQ(static_cast<uint8_t>(cell_char(8, 8)), 0xDA);
  EXPECT_EQ(bell_count(), 1);
  EXPECT_TRUE(cursor_hidden());

  headless_start(3);
  slot_set(f1040_wages, "20000");
  slot_set(f1040_business_income, "10000");
  slot_set(wks_sehi_premiums, "2000");
  page = schedule_page();
  type("3000<Enter>a<F1>");
  run_page(page.data(), 0);
  EXPECT_EQ(winstack.depth, 0);
  EXPECT_EQ(forms.current_field, 1);
  EXPECT_FALSE(cursor_hidden());
  EXPECT_EQ(headless_keys_left(), 0);
}

TEST(Notices, JobExpensesShowTheAllowableDeduction) {
  headless_start(3);
  slot_set(f1040_wages, "20000");
  slot_set(scha_employee_expenses, "600");
  std::vector<fielddef> page = schedule_page();
  forms.resume_field = 2;
  type("100<Enter>");
  run_page(page.data(), 1);
  // 38x7 at column 10, row 1, moved down to row 2 for its border; 2% of 20,000 is 400.
  EXPECT_TRUE(screen_shows(11, 3, "ALLOWABLE DEDUCTION for most job"));
  EXPECT_TRUE(screen_shows(11, 5, "less 2% of your AGI, or"));
  EXPECT_TRUE(screen_shows(24, 6, "       300"));
  EXPECT_TRUE(screen_shows(22, 8, "< PRESS ANY KEY >"));
  EXPECT_EQ(bell_count(), 0);
  EXPECT_TRUE(cursor_hidden());
  EXPECT_EQ(slot_str(scha_misc2_amount), "       100");
}

TEST(Notices, ChildTableWhileMarriedFilingSeparately) {
  headless_start(3);
  slot_set(f1040_status_separate, "x");
  std::vector<fielddef> page = schedule_page();
  forms.resume_field = 3;
  type("Al<Enter>");
  run_page(page.data(), 1);
  EXPECT_TRUE(screen_shows(11, 3, "You cannot claim the earned income"));
  EXPECT_TRUE(screen_shows(11, 6, "see if you qualify as head of household."));
  EXPECT_TRUE(screen_shows(22, 8, "< PRESS ANY KEY >"));
  EXPECT_EQ(bell_count(), 1);
  EXPECT_FALSE(cursor_hidden());  // this notice leaves the cursor alone
}

}  // namespace
