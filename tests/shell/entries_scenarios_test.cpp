// Entries as a user makes them through the page loop: copied lines that follow their source until
// typed over, check boxes that take only an X, and numbers outside the amount list refused.
#include <gtest/gtest.h>

#include <vector>

#include "calc/calc.h"
#include "forms/forms.h"
#include "platform/platform.h"
#include "screen/win.h"
#include "support/files_support.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

using namespace slots;

const std::string to_page3 = repeat("<PgDn>", 2);
const std::string to_page7 = repeat("<PgDn>", 6);
// On page 3, from line 7 to line 8a; F2 there opens Schedule B at its first field (the payer of
// seller-financed interest), three Enters from the first interest amount.
const std::string schedule_b_interest1 = "<Enter><F2>" + repeat("<Enter>", 3);
// On page 7, from line 43 to line 45, then F2 to Schedule EIC and its page 4, whose first field
// is line 4.
const std::string eic_line4 = repeat("<Enter>", 3) + "<F2>" + repeat("<PgDn>", 3);

void one_child_single() {
  slot_set(f1040_status_single, "X");
  slot_set(eic_child1_name1, "Ann");
}

TEST(CopiedLines, Line8aFollowsScheduleBWhenItIsCleared) {
  // 750 of interest on Schedule B reaches line 8a when the schedule is left.
  run(to_page3 + schedule_b_interest1 + "750<Enter><Esc>");
  EXPECT_EQ(slot_str(f1040_taxable_interest), "       750");
  EXPECT_TRUE(screen_shows(68, 5, "       750"));

  // Cleared on the schedule, the line follows to empty, and the report's total income loses it.
  run(to_page3 + schedule_b_interest1 + "750<Enter><Esc>" + "<F2>" + repeat("<Enter>", 3) +
      "<Home>" + repeat("<Del>", 10) + "<Enter><Esc><F1>");
  EXPECT_EQ(slot_str(schb_interest1_amount), "");
  EXPECT_EQ(slot_str(f1040_taxable_interest), "");
  EXPECT_EQ(calc.total_income, 0);

  // Down to 100 of interest and 100 excludable: the net is 0 and so is the line.
  run(to_page3 + schedule_b_interest1 + "750<Enter><Esc>" + "<F2>" + repeat("<Enter>", 3) + "100" +
      repeat("<Enter>", 9) + "100<Enter><Esc>");
  EXPECT_EQ(slot_str(schb_excludable_bond_interest), "       100");
  EXPECT_EQ(slot_str(f1040_taxable_interest), "         0");
}

TEST(CopiedLines, ATypedLine8aStands) {
  // Typed with no Schedule B, the line stands through the report's computation.
  run(to_page3 + "<Enter>300<Enter><F1>");
  EXPECT_EQ(slot_str(f1040_taxable_interest), "       300");
  EXPECT_EQ(calc.total_income, 300);
  // Schedule B emptied (the line follows to empty), then the interest typed on line 8a after
  // all, and a payer's name noted on the schedule: the typed amount stands.
  run(to_page3 + schedule_b_interest1 + "750<Enter><Esc>" + "<F2>" + repeat("<Enter>", 3) +
      "<Home>" + repeat("<Del>", 10) + "<Enter><Esc>" + "500<Enter><Up><F2><Enter><Enter>" +
      "FIRST BANK<Enter><Esc><F1>");
  EXPECT_EQ(slot_str(schb_interest1_name), "FIRST BANK");
  EXPECT_EQ(slot_str(f1040_taxable_interest), "       500");
  EXPECT_EQ(calc.total_income, 500);

  // Typing over the copy counts even when the same amount is typed: 100 of interest less 100
  // excludable copies 0 to the line; 0 typed there again stands when the schedule is emptied.
  run(to_page3 + schedule_b_interest1 + "100" + repeat("<Enter>", 9) + "100<Enter><Esc>" +
      "0<Enter><Up><F2>" + repeat("<Enter>", 3) + "<Home>" + repeat("<Del>", 10) +
      repeat("<Enter>", 9) + "<Home>" + repeat("<Del>", 10) + "<Enter><Esc>");
  EXPECT_EQ(slot_str(schb_excludable_bond_interest), "");
  EXPECT_EQ(slot_str(f1040_taxable_interest), "         0");
}

// A return file: 750 of Schedule B interest, the excludable interest and line 8a as given.
std::vector<uint8_t> return_with_line8a(const char* line8a, const char* excludable) {
  record_state kept = rec;
  record_reset(ses);
  slot_set(schb_interest1_amount, "       750");
  slot_set(schb_excludable_bond_interest, excludable);
  slot_set(f1040_taxable_interest, line8a);
  std::vector<uint8_t> bytes(rec.taxrec, rec.taxrec + taxrec_size);
  rec = kept;
  return bytes;
}

TEST(CopiedLines, ALoadedLineEqualToItsSourceFollowsIt) {
  // Every page is drawn with the return up to date, so a typed line meets a net above 0 as soon
  // as the return is loaded; the second return's net is 0 (all of it excludable), and its line
  // 8a stands.
  struct load_case {
    const char* line8a;
    const char* excludable;
    const char* after;  // once Schedule B's amount is cleared
  } cases[] = {{"       750", "", ""}, {"       600", "       750", "       600"}};
  for (const load_case& c : cases) {
    temp_cwd dir;
    put_file("a.tax", return_with_line8a(c.line8a, c.excludable));
    // Loaded from the file menu onto page 1; then page 3, line 8a, Schedule B, amount cleared.
    run("<F5>L<Enter>" + to_page3 + schedule_b_interest1 + "<Home>" + repeat("<Del>", 10) +
        "<Enter><Esc>");
    EXPECT_EQ(slot_str(schb_interest1_amount), "");
    EXPECT_EQ(slot_str(f1040_taxable_interest), c.after) << c.line8a;
  }
}

TEST(CopiedLines, ScheduleEicLine4FollowsTheWagesUntilTypedOver) {
  // One child, wages 9,000: line 4 takes the wages and the credit is 1,324. The wages changed
  // to 30,000 on page 3: line 4 follows, and above 22,370 there is no credit.
  run(to_page3 + "9000<Enter><F1>k" + "<Up>30000<Enter><F1>", one_child_single);
  EXPECT_EQ(slot_str(eic_wages), "     30000");
  EXPECT_EQ(slot_str(f1040_eic), "         0");

  // Line 4 typed as 6,000 on Schedule EIC stands when the wages change to 10,000 (AGI below
  // 11,840, so only earned income counts). On 6,000: 6,000 x 17.6% = 1,056. Had the line
  // followed the wages, 10,000 would give the ceiling 1,324.
  run(to_page3 + "9000<Enter>" + repeat("<PgDn>", 4) + eic_line4 + "6000<Enter><Esc>" +
          repeat("<PgUp>", 4) + "10000<Enter><F1>",
      one_child_single);
  EXPECT_EQ(slot_str(f1040_wages), "     10000");
  EXPECT_EQ(slot_str(eic_wages), "      6000");
  EXPECT_EQ(slot_str(f1040_eic), "      1056");
}

TEST(Computation, ACapitalLossLeftPastTheNoticeIsHeldToTheLimit) {
  // Wages 30,000 and a loss of 5,000 on line 13 (seven fields down page 3): the notice, then
  // PgDn leaves the line as typed (the notice shows once more as it goes). The report counts
  // 3,000 of the loss: total income 27,000.
  run(to_page3 + "30000" + repeat("<Enter>", 7) + "-5000<Enter>k<PgDn>k<F1>");
  EXPECT_EQ(slot_str(f1040_capital_gain), "     -5000");
  EXPECT_EQ(calc.total_income, 27000);
  // Married filing separately: 1,500 of it.
  run(to_page3 + "30000" + repeat("<Enter>", 7) + "-5000<Enter>k<PgDn>k<F1>",
      [] { slot_set(f1040_status_separate, "X"); });
  EXPECT_EQ(calc.total_income, 28500);
}

TEST(Computation, TheIraMaximumIsTheSameOnEveryVisitOfTheWorksheet) {
  // Covered single filer, wages 32,750: room 35,000 - 32,750 = 2,250, maximum 2,250 / 10,000 x
  // 2,000 = 450. Line 23a is six fields down page 4; F2 there opens the worksheet.
  const std::string to_worksheet = repeat("<PgDn>", 3) + repeat("<Enter>", 6) + "<F2>";
  const std::string first_visit = to_worksheet + "y" + repeat("<Enter>", 3) +
                                  "y<Enter>32750<Enter><Enter>" + repeat("<Enter>", 3) +
                                  "450<Enter><Esc>";
  // Each later visit leaves the age answer and the plan answer again, which works the maxima
  // out anew (after 450 is deducted the AGI is 32,300; the maximum must stay 450).
  const std::string again = "<F2><Enter><PgDn><Enter>";
  for (int visits = 2; visits <= 3; ++visits) {
    run(first_visit + repeat(again + "<Esc>", visits - 2) + again, [] {
      slot_set(f1040_status_single, "X");
      slot_set(f1040_wages, "     32750");
    });
    SCOPED_TRACE(visits);
    EXPECT_EQ(slot_str(f1040_ira_deduction), "       450");
    EXPECT_EQ(std::string(calc.calc_ira_max_you), "       450");
    EXPECT_NE(screen_row(11).find("       450"), std::string::npos) << screen_dump();
  }
}

TEST(CheckBoxes, AnythingButXIsRefusedWithANotice) {
  // The Single box, twelve fields down page 1.
  const std::string to_single = repeat("<Enter>", 12);
  for (const char* typed : {"y", "1", "-"}) {
    run(to_single + typed + "<Enter>");
    SCOPED_TRACE(typed);
    EXPECT_TRUE(screen_shows(19, 11, "Mark the box with X, or leave it blank."));
    EXPECT_TRUE(screen_shows(30, 12, "< PRESS ANY KEY >"));
    EXPECT_EQ(static_cast<uint8_t>(cell_char(17, 9)), 0xDA);
    EXPECT_EQ(cell_attr(17, 9), 0x07);  // border in normal_attr, as the other refusals
    EXPECT_EQ(bell_count(), 1);
    EXPECT_TRUE(cursor_hidden());
    EXPECT_EQ(slot_str(f1040_status_single), typed);
  }
  // A key closes it; the box stays current and keeps the text until corrected with an X (or
  // cleared), then the cursor moves on to the next box.
  run(to_single + "y<Enter>k");
  EXPECT_EQ(forms.current_field, 15);
  EXPECT_EQ(slot_str(f1040_status_single), "y");
  EXPECT_EQ(winstack.depth, 0);
  run(to_single + "y<Enter>k<Enter>");
  EXPECT_TRUE(screen_shows(19, 11, "Mark the box with X, or leave it blank."));
  EXPECT_EQ(bell_count(), 2);
  run(to_single + "y<Enter>kX<Enter>");
  EXPECT_EQ(forms.current_field, 17);
  EXPECT_EQ(slot_str(f1040_status_single), "X");
  run(to_single + "y<Enter>k<Del><Enter>");
  EXPECT_EQ(forms.current_field, 17);
  EXPECT_EQ(slot_str(f1040_status_single), "");
  EXPECT_EQ(bell_count(), 1);
}

TEST(Numbers, ACountOrTheAmountAppliedThatIsNoNumberIsRefused) {
  // Page 2, "Number of children ... who lived with you": 32 fields down.
  run("<PgDn>" + repeat("<Enter>", 32) + "a<Enter>");
  EXPECT_TRUE(screen_shows(11, 11, "Not a valid number."));
  EXPECT_EQ(slot_str(f1040_children_home), "a");
  run("<PgDn>" + repeat("<Enter>", 32) + "a<Enter>k2<Enter>");
  EXPECT_EQ(slot_str(f1040_children_home), "2");
  EXPECT_EQ(forms.current_field, 37);

  // Page 7, the amount to apply to next year's tax: "1,00" is no number, and is not read as 1;
  // "1,000" is a thousand.
  run(to_page7 + repeat("<Enter>", 9) + "1,00<Enter>");
  EXPECT_TRUE(screen_shows(11, 11, "Not a valid number."));
  EXPECT_EQ(slot_str(f1040_refund_applied), "1,00");
  EXPECT_EQ(forms.current_field, 12);
  run(to_page7 + repeat("<Enter>", 9) + "1,000<Enter>");
  EXPECT_EQ(slot_str(f1040_refund_applied), "1000");
}

}  // namespace
