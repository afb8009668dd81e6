// Corners of the screens a new user runs into, each through the page loop and checked against
// the whole screen image it leaves: the explanation window inside the report's frame, F2 on a
// line whose form is not worked out, an emptied copied line, and the save name refused with
// its reason.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "calc/calc.h"
#include "forms/forms.h"
#include "layouts/page_table.h"
#include "screen/win.h"
#include "support/files_support.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

using namespace slots;

// The screen's characters against tests/shell/golden/NAME.txt; a difference writes the screen
// as shown to NAME.actual beside it.
void expect_screen_image(const std::string& name) {
  const std::string base = std::string(ORVEX_TEST_DATA) + "/shell/golden/" + name;
  std::ifstream in(base + ".txt", std::ios::binary);
  const std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string shown = screen_dump();
  if (shown == want) return;
  std::ofstream(base + ".actual", std::ios::binary) << shown;
  ADD_FAILURE() << "the screen differs from " << base << ".txt; as shown it is in " << base
                << ".actual:\n"
                << shown;
}

// The keys that reach the 1040 line whose box is `line`: PgDn to its page, then Enter over the
// entries before it.
std::string to_line(slot_ref line) {
  for (int p = 0; p < form1040_page_count; ++p) {
    int before = 0;
    for (const fielddef* f = form1040_pages[p]; f->column != 0; ++f) {
      if (f->text == record_text(line)) return repeat("<PgDn>", p) + repeat("<Enter>", before);
      if (is_selectable(*f)) ++before;
    }
  }
  ADD_FAILURE() << "no 1040 line holds the slot at " << line.offset;
  return "";
}

void wages_30000() {
  slot_set(f1040_status_single, "X");
  slot_set(f1040_wages, "     30000");
}

TEST(RoughCorners, TheExplanationStaysInsideTheReportsFrame) {
  // F1, Down to the first figure, Enter: its explanation, and nothing of the report's frame or
  // of the page below shows through it.
  run("<F1><Down><Enter>", wages_30000);
  expect_screen_image("explanation_in_report");
  // Esc gives back the report as it was.
  run("<F1><Down><Enter><Esc>", wages_30000);
  expect_screen_image("report_after_explanation");
}

TEST(RoughCorners, F2OnALineWithoutAFormSaysSo) {
  // Lines 12 and 25 (and every amount line without a form of its own) answer F2 as line 37 does.
  for (slot_ref line :
       {f1040_business_income, f1040_early_withdrawal_penalty, f1040_wages, f1040_elderly_credit}) {
    SCOPED_TRACE(line.offset);
    run(to_line(line) + "<F2>");
    EXPECT_TRUE(screen_shows(21, 9, "ORVEX does not work out the form behind"));
    EXPECT_TRUE(screen_shows(21, 10, "this line. Work it out on paper and"));
  }
  run(to_line(f1040_early_withdrawal_penalty) + "<F2>");
  expect_screen_image("f2_on_line_25");
  // A key closes it and the line is current again, ready for its amount.
  run(to_line(f1040_early_withdrawal_penalty) + "<F2>k150<Enter>");
  EXPECT_EQ(slot_str(f1040_early_withdrawal_penalty), "       150");
  EXPECT_EQ(winstack.depth, 0);
  // Text lines and the lines ORVEX works out itself keep F2 silent.
  run(to_line(f1040_occupation) + "<F2>");
  EXPECT_EQ(winstack.depth, 0);
}

TEST(RoughCorners, AnEmptiedCopiedLineShowsItsFormsFigureAtOnce) {
  // Line 28 typed over, then emptied: Schedule SE's tax on 20,000 of business income shows in
  // it as soon as it is left, without the report in between.
  const auto business = [] {
    slot_set(f1040_status_single, "X");
    slot_set(f1040_business_income, "     20000");
  };
  run(to_line(f1040_se_tax) + "100<Enter><Up>\x15<Enter>", business);
  EXPECT_EQ(slot_str(f1040_se_tax), "      2826");
  expect_screen_image("emptied_line_28");
  // Line 36 the same way, from Form 2441: one child, 2,000 of care, earned income and AGI of
  // 30,000, so 20% of 2,000.
  const auto care = [] {
    wages_30000();
    slot_set(f1040_exempt_self, "X");
    slot_set(f1040_children_home, "1");
    slot_set(f2441_qualifying_persons, "1");
    slot_set(f2441_expenses, "2000");
    slot_set(f2441_earned_income_you, "30000");
  };
  run(to_line(f1040_child_care_credit) + "50<Enter><Up>\x15<Enter>", care);
  EXPECT_EQ(slot_str(f1040_child_care_credit), "       400");
  EXPECT_TRUE(screen_shows(68, 8, "       400"));
}

TEST(RoughCorners, TheSaveNameRefusalSaysWhy) {
  temp_cwd dir;
  run("<F5>Stoolongname<Enter>");
  EXPECT_TRUE(dir_names().empty());
  expect_screen_image("save_name_too_long");
}

}  // namespace
