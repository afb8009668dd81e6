// The forms behind lines 28, 29 and 36 through the page loop: F2 on the line opens its form, the
// form's result is carried back to the line, the line follows the form's sources while it is not
// typed over, stands once typed, and follows again once emptied.
#include <gtest/gtest.h>

#include <string>

#include "calc/calc.h"
#include "forms/forms.h"
#include "screen/win.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

using namespace slots;

// Page 5 from page 1; on it, from the deductions heading down to line 28 and line 29.
const std::string to_page5 = repeat("<PgDn>", 4);
const std::string to_line28 = to_page5 + repeat("<Down>", 7);
const std::string to_line29 = to_line28 + "<Down>";
// Page 6, from line 34 down to line 36.
const std::string to_line36 = repeat("<PgDn>", 5) + "<Down><Down>";
// On Schedule SE, from the spouse's part past the four figures above it to your wages; on
// Form 6251, past lines 1 and 2 to the other adjustments.
const std::string to_se_wages = repeat("<Enter>", 5);
const std::string to_6251_adjustments = repeat("<Enter>", 8);
// Page 3, from line 7 to line 12; leaving it with business income opens the health insurance
// worksheet, which Esc closes.
const std::string line12_from_page5 = "<PgUp><PgUp>" + repeat("<Enter>", 6);

void single_with_business_income() {
  slot_set(f1040_status_single, "X");
  slot_set(f1040_exempt_self, "X");
  slot_set(f1040_business_income, "40000");
}

TEST(LineForms, ScheduleSEFromLine28CarriesTheTaxBack) {
  // 40,000 of business income: 36,940 x 15.3% = 5,652 on line 28 before the schedule is opened,
  // and AGI 40,000 - 2,826 = 37,174.
  run(to_line28 + "<F1>", single_with_business_income);
  EXPECT_TRUE(screen_shows(2, 6, "Adjusted Gross Income.....      37174"));
  run(to_line28, single_with_business_income);
  EXPECT_TRUE(screen_shows(68, 9, "      5652"));

  // F2 opens the schedule with the figures; wages of 50,000 leave 5,500 for social security:
  // 682 + 1,071 = 1,753, carried to line 28 on leaving, back on the same line.
  run(to_line28 + "<F2>", single_with_business_income);
  EXPECT_TRUE(screen_shows(2, 1, "SCHEDULE SE (FORM 1040)"));
  EXPECT_TRUE(screen_shows(53, 10, "     40000"));
  EXPECT_TRUE(screen_shows(53, 12, "     36940"));
  EXPECT_TRUE(screen_shows(53, 20, "      5652"));
  EXPECT_TRUE(screen_shows(53, 22, "      2826"));
  run(to_line28 + "<F2>" + to_se_wages + "50000<Enter>", single_with_business_income);
  EXPECT_TRUE(screen_shows(53, 20, "      1753"));  // the result as soon as the wages are left
  run(to_line28 + "<F2>" + to_se_wages + "50000<Enter><Esc>", single_with_business_income);
  EXPECT_EQ(slot_str(sse_wages_you), "     50000");
  EXPECT_TRUE(screen_shows(68, 9, "      1753"));
  EXPECT_EQ(forms.current_page, 4);
  EXPECT_EQ(forms.current_field, 9);
  EXPECT_EQ(winstack.depth, 0);
}

TEST(LineForms, Line28FollowsLine12UntilTypedOver) {
  // Line 12 down to 10,000: 9,235 x 15.3% = 1,413 on line 28.
  const std::string change_line12 = line12_from_page5 + "10000<Enter><Esc><PgDn><PgDn>";
  run(to_line28 + change_line12, single_with_business_income);
  EXPECT_TRUE(screen_shows(68, 9, "      1413"));

  // Typed over, line 28 stands when line 12 changes; the schedule still shows its own figure.
  run(to_line28 + "900<Enter>" + change_line12, single_with_business_income);
  EXPECT_EQ(slot_str(f1040_se_tax), "       900");
  EXPECT_TRUE(screen_shows(68, 9, "       900"));
  run(to_line28 + "900<Enter>" + change_line12 + repeat("<Down>", 7) + "<F2>",
      single_with_business_income);
  EXPECT_TRUE(screen_shows(53, 20, "      1413"));
  EXPECT_EQ(slot_str(f1040_se_tax), "       900");

  // Emptied, it follows the schedule again.
  run(to_line28 + "900<Enter><Up><Home>" + repeat("<Del>", 10) + "<Enter>" + change_line12,
      single_with_business_income);
  EXPECT_TRUE(screen_shows(68, 9, "      1413"));
}

TEST(LineForms, ScheduleSESplitsAJointReturn) {
  // Joint, 20,000 of business income of which the spouse's part is 10,000, and your wages of
  // 60,000: the spouse pays 1,413, you only Medicare on 9,235 (268): 1,681.
  run(to_line28 + "<F2>10000" + to_se_wages + "60000<Enter><Esc>", [] {
    slot_set(f1040_status_joint, "X");
    slot_set(f1040_business_income, "20000");
  });
  EXPECT_EQ(slot_str(sse_spouse_net_earnings), "     10000");
  EXPECT_TRUE(screen_shows(68, 9, "      1681"));
}

void itemizer_with_large_taxes() {
  slot_set(f1040_status_single, "X");
  slot_set(f1040_exempt_self, "X");
  slot_set(f1040_wages, "200000");
  slot_set(scha_state_local_tax, "60000");
  slot_set(scha_real_estate_tax, "20000");
}

TEST(LineForms, Form6251FromLine29) {
  // Regular tax 33,565; minimum tax income 200,000, exemption 8,125, 24% of 191,875 = 46,050:
  // line 29 holds 12,485 before the form is opened.
  run(to_line29, itemizer_with_large_taxes);
  EXPECT_TRUE(screen_shows(68, 12, "     12485"));
  run(to_line29 + "<F2>", itemizer_with_large_taxes);
  EXPECT_TRUE(screen_shows(2, 1, "FORM 6251"));
  EXPECT_TRUE(screen_shows(67, 15, "    200000"));
  EXPECT_TRUE(screen_shows(67, 22, "     12485"));

  // Other adjustments of 10,000: income 210,000, exemption 30,000 less 24,375 = 5,625, 24% of
  // 204,375 = 49,050, less 33,565: 15,485 on line 29.
  run(to_line29 + "<F2>" + to_6251_adjustments + "10000<Esc>", itemizer_with_large_taxes);
  EXPECT_EQ(slot_str(f6251_other_adjustments), "     10000");
  EXPECT_TRUE(screen_shows(68, 12, "     15485"));
  EXPECT_EQ(forms.current_field, 11);

  // Typed, line 29 stands when the form's entries change.
  run(to_line29 + "100<Enter><Up><F2>" + to_6251_adjustments + "10000<Esc>",
      itemizer_with_large_taxes);
  EXPECT_TRUE(screen_shows(68, 12, "       100"));
}

// Wages reach the forms: without a spouse Schedule SE's wages follow line 7 (18,000 of wages
// and 42,000 of business income give 5,775 on line 28, nothing typed on the schedule, and the
// schedule says where its wages come from); on a joint return the schedule asks for each
// person's own wages in a line of its own.
TEST(LineForms, WagesReachScheduleSEAndItSaysWhere) {
  const auto single_with_wages = [] {
    single_with_business_income();
    slot_set(f1040_wages, "18000");
    slot_set(f1040_business_income, "42000");
  };
  run(to_line28, single_with_wages);
  EXPECT_TRUE(screen_shows(68, 9, "      5775")) << screen_dump();
  run(to_line28 + "<F2>", single_with_wages);
  EXPECT_TRUE(screen_shows(53, 15, "     18000")) << screen_dump();
  EXPECT_TRUE(screen_shows(53, 20, "      5775"));
  EXPECT_TRUE(screen_shows(2, 16, "Your wages follow line 7 until you type over them."));

  run(to_line28 + "<F2>", [] {
    slot_set(f1040_status_joint, "X");
    slot_set(f1040_wages, "50000");
    slot_set(f1040_business_income, "42000");
  });
  EXPECT_TRUE(
      screen_shows(2, 16, "Joint return: line 7 holds both, so type each person's own wages."))
      << screen_dump();
  EXPECT_EQ(slot_str(sse_wages_you), "");
}

void joint_with_a_child() {
  slot_set(f1040_status_joint, "X");
  slot_set(f1040_exempt_self, "X");
  slot_set(f1040_exempt_spouse, "X");
  slot_set(f1040_children_home, "1");
  slot_set(f1040_wages, "43000");
}

TEST(LineForms, Form2441FromLine36) {
  // One child, 5,000 of expenses, earned incomes 40,000 and 3,000, AGI 43,000: 20% of 2,400 =
  // 480 on line 36.
  const std::string form = to_line36 + "<F2>1<Enter>5000<Enter>40000<Enter>3000<Enter>";
  run(form, joint_with_a_child);
  EXPECT_TRUE(screen_shows(2, 1, "FORM 2441"));
  EXPECT_TRUE(screen_shows(67, 10, "      2400"));
  EXPECT_TRUE(screen_shows(67, 15, "        20"));
  EXPECT_TRUE(screen_shows(67, 21, "       480"));
  run(form + "<Esc>", joint_with_a_child);
  EXPECT_TRUE(screen_shows(68, 8, "       480"));
  EXPECT_EQ(forms.current_field, 4);

  // The spouse's earned income down to 1,000: the line follows, 20% of 1,000.
  const std::string spouse_1000 = "<F2>" + repeat("<Enter>", 3) + "1000<Enter><Esc>";
  run(form + "<Esc>" + spouse_1000, joint_with_a_child);
  EXPECT_TRUE(screen_shows(68, 8, "       200"));
  // Typed over, it stands.
  run(form + "<Esc>300<Enter><Up>" + spouse_1000, joint_with_a_child);
  EXPECT_TRUE(screen_shows(68, 8, "       300"));

  // The spouse's earned income left empty: the credit is 0, and the form says why.
  run(to_line36 + "<F2>1<Enter>5000<Enter>40000<Enter>", joint_with_a_child);
  EXPECT_TRUE(screen_shows(2, 9, "Credit 0: type your spouse's earned income on line 4."))
      << screen_dump();
  EXPECT_TRUE(screen_shows(67, 21, "         0"));

  // Married filing separately takes no credit.
  run(form + "<Esc>", [] {
    slot_set(f1040_status_separate, "X");
    slot_set(f1040_wages, "43000");
  });
  EXPECT_TRUE(screen_shows(68, 8, "          "));
  EXPECT_EQ(slot_str(f1040_child_care_credit), "");
}

}  // namespace
