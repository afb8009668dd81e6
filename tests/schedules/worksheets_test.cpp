// The one-screen worksheets, opened the way a user meets them: by leaving their 1040 line in the
// page loop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "forms/forms.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

// Keys from the start of the program to leaving each worksheet's line with an entry that asks for
// it (line 13 needs a taxable income above the 28% bracket, set up by high_income()).
const std::string dep_line = repeat("<PgDn>", 4) + repeat("<Enter>", 5) + "x<Enter>";
const std::string ss_line = repeat("<PgDn>", 3) + repeat("<Enter>", 3) + "100<Enter>";
const std::string sehi_line = repeat("<PgDn>", 2) + repeat("<Enter>", 6) + "500<Enter>";
const std::string cg_line = repeat("<PgDn>", 2) + repeat("<Enter>", 7) + "5000<Enter>";

void high_income() {
  slot_set(slots::f1040_status_single, "x");
  slot_set(slots::f1040_wages, "200000");
}

struct worksheet_case {
  const char* name;
  std::string line;
  void (*setup)();
  int heading_col, heading_row;
  const char* heading;
  // the first entry field: its label's place and text, where the value box begins
  int entry_col, entry_row;
  const char* entry_label;
  int bells;  // the line 13 check rings too
  // where the 1040 page resumes afterwards: the entry after the line
  int page, field;
};

const worksheet_case worksheets[] = {
    {"dependant", dep_line, nullptr, 10, 1,
     "You  checked the box  indicating you can be claimed as", 10, 9,
     "Disability income received............................ ", 1, 4, 7},
    {"social security", ss_line, nullptr, 3, 1,
     "We'll calculate the taxable portion of your social security benefits.", 5, 5,
     "at any time during the year?  YES [", 1, 3, 5},
    {"health insurance", sehi_line, nullptr, 5, 3,
     "Since you were self-employed in 1992, you are allowed", 5, 19,
     "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS.............", 1, 2, 10},
    {"28% capital gain", cg_line, high_income, 2, 3,
     "If this capital gain includes a net long term capital gain", 2, 9,
     "in this total, if any (Sch D, line 16):", 2, 2, 11},
};

TEST(Worksheets, EachOpensAfterItsLineAndResumesOnTheNextEntry) {
  for (const worksheet_case& w : worksheets) {
    SCOPED_TRACE(w.name);
    run(w.line, w.setup);
    EXPECT_TRUE(screen_shows(w.heading_col, w.heading_row, w.heading));
    EXPECT_EQ(cell_attr(w.heading_col, w.heading_row), 0x70);
    const int label_len = static_cast<int>(std::strlen(w.entry_label));
    EXPECT_EQ(screen_text(w.entry_col, w.entry_row, label_len), w.entry_label);
    EXPECT_EQ(cursor_col(), w.entry_col + label_len + 1);
    EXPECT_EQ(cursor_row(), w.entry_row);
    EXPECT_EQ(screen_text(2, 25, 57), status_text);
    EXPECT_TRUE(screen_shows(60, 25, "FILE:"));
    EXPECT_EQ(bell_count(), w.bells);

    run(w.line + "<Esc>", w.setup);
    EXPECT_EQ(forms.current_page, w.page);
    EXPECT_EQ(forms.current_field, w.field);
    EXPECT_EQ(winstack.depth, 0);
  }
}

// Every entry field of the four worksheets: black-on-grey label, one blank in the screen's own
// colour, then a black-on-grey value box of the field's width (2 for the yes/no boxes and the
// suppression marks, 10 for amounts).
TEST(Worksheets, EntryBoxesFollowTheirLabelsAtTheirWidths) {
  struct box {
    int col, row;
    const char* label;
    int width;
  };
  struct {
    const worksheet_case& sheet;
    std::vector<box> boxes;
  } cases[] = {
      {worksheets[0],
       {{10, 9, "Disability income received............................ ", 10},
        {10, 11, "Rental value of a parsonage........................... ", 10},
        {10, 14, "convenience of your employer.......................... ", 10},
        {10, 17, "allowances and subsistence allowances................. ", 10},
        {10, 20, "If you don't need this screen to reappear, put an X here...... ", 2}}},
      {worksheets[1],
       {{5, 5, "at any time during the year?  YES [", 2},
        {43, 5, "]  NO [", 2},
        {5, 9, "Code Sec 135 exclusion.................... ", 10},
        {5, 13, "Code Sec 911 exclusion.................... ", 10},
        {5, 17, "Code Sec 931 exclusion.................... ", 10},
        {5, 21, "Code Sec 933 exclusion.................... ", 10},
        {5, 23, "If you don't need this screen to appear again, place an X here ", 2}}},
      {worksheets[2],
       {{5, 19, "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS.............", 10},
        {5, 21, "If you don't need this screen to appear again, put an X here", 2}}},
      {worksheets[3], {{2, 9, "in this total, if any (Sch D, line 16):", 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet.name);
    run(c.sheet.line, c.sheet.setup);
    for (const box& b : c.boxes) {
      SCOPED_TRACE(b.label);
      const int len = static_cast<int>(std::strlen(b.label));
      const int start = b.col + len + 1, end = start + b.width;
      EXPECT_EQ(screen_text(b.col, b.row, len), b.label);
      EXPECT_EQ(cell_attr(b.col, b.row), 0x70);
      EXPECT_EQ(cell_attr(start - 1, b.row), 0x07);
      for (int col = start; col < end; ++col) EXPECT_EQ(cell_attr(col, b.row), 0x70) << col;
      EXPECT_EQ(screen_text(start, b.row, b.width), std::string(b.width, ' '));
      // Past the box: the screen's own colour, or the next label (the NO box's "]").
      EXPECT_TRUE(cell_attr(end, b.row) == 0x07 || cell_char(end, b.row) == ']');
    }
  }
}

TEST(Worksheets, EveryPageKeyLeavesAfterAComputation) {
  // Single, wages 30,000 and benefits 10,001: 5,000 of the benefits are taxable, which only a
  // computation on the way out of the worksheet can have worked out.
  auto setup = [] {
    slot_set(slots::f1040_status_single, "x");
    slot_set(slots::f1040_wages, "30000");
  };
  const std::string line = repeat("<PgDn>", 3) + repeat("<Enter>", 3) + "10001<Enter>";
  for (const char* leave :
       {"<Esc>", "<PgUp>", "<PgDn>", "<Up>", "<Enter><Enter><Enter><Enter><Enter><Enter><Enter>",
        "<Down><Down><Down><Down><Down><Down><Down>", "<F5><Esc>"}) {
    SCOPED_TRACE(leave);
    run(line + leave, setup);
    EXPECT_EQ(forms.current_page, 3);
    EXPECT_EQ(forms.current_field, 5);
    EXPECT_EQ(static_cast<int>(calc.taxable_ss), 5000);
    EXPECT_EQ(winstack.depth, 0);
  }
}

TEST(Worksheets, EntriesLandInTheRecord) {
  run(ss_line + "x<Enter><Enter>1234.4<Enter>" + "<Esc>");
  EXPECT_EQ(slot_str(slots::wks_ss_lived_with_spouse_yes), "x");
  EXPECT_EQ(slot_str(slots::wks_ss_sec135_exclusion), "      1234");
  // Leaving by Esc checks the amount as any other key does.
  run(dep_line + "<Down><Down><Down>77<Esc>");
  EXPECT_EQ(slot_str(slots::wks_dep_military_allowances), "        77");
  run(cg_line + "15000<Enter>", high_income);
  EXPECT_EQ(slot_str(slots::wks_cg_net_long_term_gain), "     15000");
}

TEST(Worksheets, SuppressionMarkKeepsTheWorksheetAway) {
  struct {
    const char* name;
    std::string line;
    int downs_to_mark;
    char* mark;
  } cases[] = {
      {"dependant", dep_line, 4, forms.skip_dep_worksheet},
      {"social security", ss_line, 6, forms.skip_ss_worksheet},
      {"health insurance", sehi_line, 1, forms.skip_sehi_worksheet},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string to_mark = c.line + repeat("<Down>", c.downs_to_mark);
    // Leaving the line again after the worksheet closed: without the mark it comes back...
    run(to_mark + "<Esc><Up><Enter>");
    EXPECT_EQ(bell_count(), 2);
    // ...with an X in the mark it does not, for the rest of the run.
    run(to_mark + "X<Esc><Up><Enter>");
    EXPECT_EQ(bell_count(), 1);
    EXPECT_STREQ(c.mark, "X");
    EXPECT_EQ(winstack.depth, 0);
  }
  // The 28% capital gain worksheet has no mark: it comes back each time.
  run(cg_line + "<Esc><Up><Enter>", high_income);
  EXPECT_EQ(bell_count(), 4);
}

TEST(Worksheets, F1ShowsTheReportAndComesBackToTheSameField) {
  // Business income 10,000 and premiums of 2,000 typed on the worksheet: a quarter of them,
  // 500, and half the self-employment tax of 1,413 (707) are the adjustments the report shows,
  // so it includes what was just typed.
  const std::string line = repeat("<PgDn>", 2) + repeat("<Enter>", 6) + "10000<Enter>";
  run(line + "2000<F1>");
  EXPECT_TRUE(screen_shows(9, 2, "1992 FEDERAL INCOME TAX REPORT"));
  EXPECT_TRUE(screen_shows(2, 5, "Total Adjustments........."));
  EXPECT_TRUE(screen_shows(29, 5, "      1207"));

  run(line + "2000<F1>k");
  EXPECT_TRUE(screen_shows(5, 3, "Since you were self-"));
  EXPECT_EQ(forms.current_field, 8);
  EXPECT_EQ(cursor_row(), 19);
  EXPECT_EQ(slot_str(slots::wks_sehi_premiums), "      2000");

  // On the social security worksheet, from its fourth entry.
  run(ss_line + "<Down><Down><Down><F1>k");
  EXPECT_EQ(forms.current_field, 11);
  EXPECT_EQ(cursor_row(), 13);
  EXPECT_TRUE(screen_shows(3, 1, "We'll cal"));
  EXPECT_EQ(winstack.depth, 0);
}

TEST(Worksheets, F2ChangesNothing) {
  run(cg_line + "<F2>7<Enter>", high_income);
  EXPECT_EQ(slot_str(slots::wks_cg_net_long_term_gain), "         7");
  EXPECT_EQ(forms.current_page, 2);
  EXPECT_EQ(forms.current_field, 11);
}

}  // namespace
