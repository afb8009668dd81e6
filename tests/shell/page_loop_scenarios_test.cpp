// The page loop driven as a user drives it: scripted keys through run_page_loop, then a look at
// the screen, the record and where the cursor is.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calc/calc.h"
#include "forms/forms.h"
#include "platform/platform.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "support/files_support.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

const std::string to_page3 = "<PgDn><PgDn>";
const std::string to_page7 = repeat("<PgDn>", 6);
// Page 1 from its first field to the PEC boxes (field 10) and the filing statuses (field 15).
const std::string to_pec_yes = repeat("<Enter>", 8);
const std::string to_single = repeat("<Enter>", 12);

TEST(PageLoop, TypedAmountIsNormalisedAndTheCursorMovesOn) {
  EXPECT_EQ(run(to_page3 + "1500.6<Enter>"), keys_exhausted_status);
  EXPECT_EQ(slot_str(slots::f1040_wages), "      1501");
  EXPECT_TRUE(screen_shows(68, 3, "      1501"));
  EXPECT_EQ(forms.current_page, 2);
  EXPECT_EQ(forms.current_field, 2);
  EXPECT_EQ(cursor_col(), 68);
  EXPECT_EQ(cursor_row(), 5);
  EXPECT_EQ(bell_count(), 0);
}

// Typing over an amount replaces it; a cursor or editing key first edits it in place. A text
// field keeps overwriting from its first cell.
TEST(PageLoop, TypingOverAnAmountReplacesIt) {
  struct retype_case {
    const char* keys;
    const char* wages;
  } cases[] = {
      {"46000<Enter>", "     46000"},
      {"7<Enter>", "         7"},
      {"<End><BS><BS><BS>123<Enter>", "     45123"},
      {"<Ins>1<Enter>", "     45000"},  // insert at the first cell: "1     45000" is too long
      {"<Enter>", "     45000"},
  };
  for (const retype_case& c : cases) {
    headless_start(3);
    slot_set(slots::f1040_wages, "     45000");
    type(to_page3 + c.keys);
    run_loop();
    EXPECT_EQ(slot_str(slots::f1040_wages), c.wages) << c.keys;
  }
  headless_start(3);
  slot_set(slots::f1040_first_name, "JOHN");
  type("X<Enter>");
  run_loop();
  EXPECT_EQ(slot_str(slots::f1040_first_name), "XOHN");
}

TEST(PageLoop, NotAValidNumberKeepsTheFieldCurrent) {
  run(to_page3 + "15,00<Enter>");
  // The notice is up: 20x4 at column 10, row 10, border in the field's colour.
  EXPECT_TRUE(screen_shows(11, 11, "Not a valid number."));
  EXPECT_TRUE(screen_shows(12, 13, "< PRESS ANY KEY >"));
  EXPECT_EQ(static_cast<uint8_t>(cell_char(9, 9)), 0xDA);
  EXPECT_EQ(cell_attr(9, 9), 0x70);
  EXPECT_EQ(cell_attr(11, 11), 0x70);
  EXPECT_EQ(bell_count(), 1);
  EXPECT_TRUE(cursor_hidden());

  // One key closes it, an extended one whole: the Esc after it reaches the line editor.
  run(to_page3 + "15,00<Enter><Down><Esc>");
  EXPECT_EQ(slot_str(slots::f1040_wages), "15,00");
  EXPECT_EQ(forms.current_field, 1);
  EXPECT_TRUE(screen_shows(3, 4, "EXIT TO DOS?"));
  EXPECT_TRUE(screen_shows(68, 3, "15,00     "));
}

TEST(PageLoop, EscNeverRunsTheCheck) {
  run(to_page3 + "10,00<Esc>n");
  EXPECT_EQ(slot_str(slots::f1040_wages), "10,00");
  EXPECT_EQ(forms.current_field, 1);
  EXPECT_EQ(bell_count(), 1);  // the exit question's bell only
  EXPECT_EQ(winstack.depth, 0);
  // Left again with another key, the entry is looked at.
  run(to_page3 + "10,00<Esc>n<Enter>");
  EXPECT_TRUE(screen_shows(11, 11, "Not a valid number."));
}

TEST(PageLoop, YesAndNoBothMarkedIsRefusedUntilOneIsCleared) {
  run(to_pec_yes + "x<Enter>x<Enter>");
  EXPECT_TRUE(screen_shows(19, 5, "You entered yes AND no"));
  EXPECT_TRUE(screen_shows(19, 6, "Presidential Election Campaign: you"));
  EXPECT_TRUE(screen_shows(31, 8, "< PRESS ANY KEY >"));
  EXPECT_EQ(cell_attr(17, 3), 0x07);  // border in normal_attr
  EXPECT_EQ(bell_count(), 1);

  // Up still moves after the notice; Enter does not; clearing the yes box lets it move on.
  run(to_pec_yes + "x<Enter>x<Enter>k<Up>k<Enter>k");
  EXPECT_EQ(forms.current_field, 10);
  EXPECT_EQ(bell_count(), 3);
  run(to_pec_yes + "x<Enter>x<Enter>k<Up>k<Enter>k <Enter><Enter>");
  EXPECT_EQ(forms.current_field, 12);
  EXPECT_EQ(bell_count(), 3);

  // Every other field left, on any page, gives the notice and then takes the cursor to the
  // pair's first box; amounts are not normalised on the way. From the pair's own boxes the page
  // keys still turn the page.
  headless_start(3);
  slot_set(slots::f1040_pec_spouse_yes, "x");
  slot_set(slots::f1040_pec_spouse_no, "X");
  forms.current_page = 2;
  type("1500.6<Enter>k");
  run_loop();
  EXPECT_EQ(bell_count(), 1);
  EXPECT_EQ(slot_str(slots::f1040_wages), "1500.6");
  EXPECT_EQ(forms.current_page, 0);
  EXPECT_EQ(forms.current_field, 12);
  headless_start(3);
  slot_set(slots::f1040_pec_spouse_yes, "x");
  slot_set(slots::f1040_pec_spouse_no, "X");
  forms.current_page = 2;
  type("1500.6<Enter>k<PgDn>k");
  run_loop();
  EXPECT_EQ(bell_count(), 2);
  EXPECT_EQ(forms.current_page, 1);
  EXPECT_EQ(forms.current_field, 1);
}

TEST(PageLoop, TwoFilingStatusesAreRefusedOnTheStatusBoxesOnly) {
  run(to_single + "x<Enter>x<Down>");
  EXPECT_TRUE(screen_shows(16, 17, "You entered TWO filing statuses"));
  EXPECT_TRUE(screen_shows(17, 18, "< PRESS ANY KEY >"));
  // Leaving either marked box gives the notice; leaving another field does not.
  run(to_single + "x<Enter>x<Down>k<Up>k<Up>k<Up>");
  EXPECT_EQ(bell_count(), 3);
  EXPECT_EQ(forms.current_field, 12);
}

TEST(PageLoop, SpouseExemptionWithSingleIsRefused) {
  run(to_single + "x<PgDn><Enter>x<Enter>");
  EXPECT_EQ(forms.current_page, 1);
  EXPECT_EQ(forms.current_field, 3);
  EXPECT_TRUE(screen_shows(19, 5, "Can't claim exemption for spouse"));
  EXPECT_TRUE(screen_shows(19, 6, "if your filing status is single or"));
  EXPECT_TRUE(screen_shows(19, 7, "married filing separately."));
  EXPECT_TRUE(screen_shows(26, 9, "< PRESS ANY KEY >"));
}

TEST(PageLoop, DependentBoxWithOwnExemptionIsRefused) {
  run("<PgDn>x<PgDn><PgDn><PgDn>" + repeat("<Enter>", 5) + "x<Enter>");
  EXPECT_EQ(forms.current_page, 4);
  EXPECT_TRUE(screen_shows(16, 8, "If someone else can claim you as a"));
  EXPECT_TRUE(screen_shows(16, 11, "box or change the EXEMPTIONS box at 6a"));
  EXPECT_TRUE(screen_shows(26, 13, "< PRESS ANY KEY >"));
  // Without 6a the worksheet is asked for: the page comes back on the field after 27b.
  run(repeat("<PgDn>", 4) + repeat("<Enter>", 5) + "x<Enter><Esc>");
  EXPECT_EQ(forms.current_field, 7);
  EXPECT_EQ(bell_count(), 1);
  // Not while its mark says so.
  headless_start(3);
  std::strcpy(forms.skip_dep_worksheet, "x");
  type(repeat("<PgDn>", 4) + repeat("<Enter>", 5) + "x<Enter>");
  run_loop();
  EXPECT_EQ(forms.current_field, 7);
  EXPECT_EQ(bell_count(), 0);
}

TEST(PageLoop, CapitalLossBeyondTheLimitIsRefused) {
  const std::string to_line13 = to_page3 + repeat("<Enter>", 7);
  run(to_line13 + "-2500<Enter>-600<Enter>");
  // 48x11 asked for at row 20: moved up so that its bottom border is on row 25.
  EXPECT_TRUE(screen_shows(11, 15, "Your capital loss exceeds the maximum allowed."));
  EXPECT_TRUE(screen_shows(25, 24, "< PRESS ANY KEY >"));
  EXPECT_EQ(static_cast<uint8_t>(cell_char(9, 25)), 0xC0);
  EXPECT_EQ(bell_count(), 1);
  EXPECT_EQ(slot_str(slots::f1040_capital_gain), "     -2500");
  // The status line is back when it closes, and line 14 is current again.
  run(to_line13 + "-2500<Enter>-600<Enter>k");
  EXPECT_EQ(forms.current_field, 11);
  EXPECT_TRUE(screen_shows(60, 25, "FILE:"));
}

TEST(PageLoop, WorksheetAfterALineResumesOnTheNextField) {
  run(to_page3 + repeat("<Enter>", 6) + "500<Enter><Esc>");  // line 12
  EXPECT_EQ(slot_str(slots::f1040_business_income), "       500");
  EXPECT_EQ(forms.current_field, 10);
  EXPECT_EQ(bell_count(), 1);
  run(repeat("<PgDn>", 3) + repeat("<Enter>", 3) + "700<Enter><Esc>");  // line 21a
  EXPECT_EQ(slot_str(slots::f1040_ss_benefits), "       700");
  EXPECT_EQ(forms.current_field, 5);
  EXPECT_EQ(bell_count(), 1);
}

TEST(PageLoop, GainAboveThe28PercentBracketAsksForTheWorksheet) {
  const std::string to_line13 = to_page3 + repeat("<Enter>", 7);
  headless_start(3);
  slot_set(slots::f1040_wages, "200000");
  slot_set(slots::f1040_status_single, "x");
  type(to_line13 + "5000<Enter><Esc>");
  run_loop();
  // The page editor's bell and the page loop's; back on line 14.
  EXPECT_EQ(bell_count(), 2);
  EXPECT_EQ(forms.current_field, 11);
  EXPECT_EQ(slot_str(slots::f1040_capital_gain), "      5000");
  // Left with Up: no worksheet, the line above is current.
  headless_start(3);
  slot_set(slots::f1040_wages, "200000");
  slot_set(slots::f1040_status_single, "x");
  type(to_line13 + "5000<Up>");
  run_loop();
  EXPECT_EQ(bell_count(), 0);
  EXPECT_EQ(forms.current_field, 9);
  EXPECT_TRUE(screen_shows(68, 16, "      5000"));
}

TEST(PageLoop, LowIncomeWithAChildPointsAtScheduleEic) {
  // Wages on page 3, then line 45 left at 0 on page 7 after the payment lines recomputed.
  const std::string script = "<Enter>" + repeat("<PgDn>", 4) + repeat("<Enter>", 4);
  headless_start(3);
  slot_set(slots::f1040_children_home, "1");
  slot_set(slots::f1040_status_head, "x");
  type("<PgDn><PgDn>21250" + script);
  run_loop();
  EXPECT_TRUE(screen_shows(11, 3, "The facts on your return indicate"));
  EXPECT_TRUE(screen_shows(11, 6, "on Sch EIC from field above. "));
  EXPECT_TRUE(screen_shows(22, 8, "< PRESS ANY KEY >"));
  EXPECT_EQ(bell_count(), 1);
  EXPECT_FALSE(cursor_hidden());
  // One dollar more: no notice, the cursor goes on to line 46.
  headless_start(3);
  slot_set(slots::f1040_children_home, "1");
  slot_set(slots::f1040_status_head, "x");
  type("<PgDn><PgDn>21251" + script);
  run_loop();
  EXPECT_EQ(bell_count(), 0);
  EXPECT_EQ(forms.current_page, 6);
  EXPECT_EQ(forms.current_field, 7);
}

TEST(PageLoop, PaymentLineUpdatesTheRefundAtOnce) {
  run(to_page7 + "750<Enter>");
  EXPECT_TRUE(screen_shows(45, 17, "       750"));
  EXPECT_EQ(cell_attr(45, 17), 0x70);
}

TEST(PageLoop, PagesFormARing) {
  // PgUp on page 1 stays on page 1.
  run("<Enter><PgUp>");
  EXPECT_EQ(forms.current_page, 0);
  EXPECT_EQ(forms.current_field, 1);
  // Forward from page 1 to page 7 and on to page 1.
  run(to_page7);
  EXPECT_EQ(forms.current_page, 6);
  EXPECT_TRUE(screen_shows(1, 1, "PAYMENTS"));
  EXPECT_EQ(forms.current_field, 1);
  run(to_page7 + "<PgDn>");
  EXPECT_EQ(forms.current_page, 0);
  EXPECT_TRUE(screen_shows(23, 2, "1992 ESTIMATED TAX CALCULATOR"));
  // Down on the last field of page 7 also turns to page 1.
  run(to_page7 + repeat("<Down>", 14));
  EXPECT_EQ(forms.current_page, 0);
  EXPECT_EQ(forms.current_field, 1);
  // Backwards: a page reached with PgUp or Up is entered at its first field.
  run(to_page7 + "<Enter><Enter><PgUp>");
  EXPECT_EQ(forms.current_page, 5);
  EXPECT_EQ(forms.current_field, 1);
  run(to_page3 + "<Up>");
  EXPECT_EQ(forms.current_page, 1);
  EXPECT_EQ(forms.current_field, 1);
  run(to_page7 + repeat("<PgUp>", 7));
  EXPECT_EQ(forms.current_page, 0);
  EXPECT_EQ(forms.current_field, 1);
}

TEST(PageLoop, DetoursComeBackToTheSameField) {
  struct detour {
    const char* name;
    std::string script;
    int page, field;
  } cases[] = {
      {"report", to_page3 + "<Enter><Enter><F1>k", 2, 4},
      {"file menu", to_page3 + "<Enter><F5><Esc>", 2, 2},
      {"schedule B interest", to_page3 + "<Enter><F2><Esc>", 2, 2},
      {"schedule B dividends", to_page3 + "<Enter><Enter><Enter><F2><Esc>", 2, 5},
      {"schedule A", repeat("<PgDn>", 4) + "<F2><Esc>", 4, 0},
      {"IRA worksheet", repeat("<PgDn>", 3) + repeat("<Enter>", 6) + "<F2><Esc>", 3, 8},
      {"schedule EIC", to_page7 + "<Enter><Enter><Enter><F2><Esc>", 6, 5},
  };
  for (const detour& d : cases) {
    SCOPED_TRACE(d.name);
    run(d.script);
    EXPECT_EQ(forms.current_page, d.page);
    EXPECT_EQ(forms.current_field, d.field);
    EXPECT_EQ(winstack.depth, 0);
  }
}

TEST(PageLoop, F2OnAFieldThatIsNoLineDoesNothing) {
  run("<F2>J<Enter>");
  EXPECT_EQ(bell_count(), 0);
  EXPECT_EQ(winstack.depth, 0);
  EXPECT_EQ(slot_str(slots::f1040_first_name), "J");
}

TEST(PageLoop, NotIncludedNoticeForALineWhoseFormIsMissing) {
  const std::string to_line13 = to_page3 + repeat("<Enter>", 7);
  run(to_line13 + "<F2>");
  // 44x6 at column 20, row 8: its press-any-key line at column 12 of row 6.
  EXPECT_TRUE(screen_shows(31, 13, "<  PRESS ANY KEY  > "));
  EXPECT_TRUE(screen_shows(21, 9, "ORVEX does not work out the form behind"));
  EXPECT_EQ(static_cast<uint8_t>(cell_char(19, 7)), 0xDA);
  EXPECT_EQ(static_cast<uint8_t>(cell_char(64, 14)), 0xD9);
  EXPECT_EQ(cell_attr(30, 9), 0x70);
  EXPECT_NE(screen_text(20, 9, 44), std::string(44, ' '));
  EXPECT_TRUE(cursor_hidden());
  run(to_line13 + "<F2><F2>");
  EXPECT_EQ(forms.current_field, 10);
  EXPECT_EQ(winstack.depth, 0);
  EXPECT_FALSE(cursor_hidden());
  EXPECT_EQ(headless_keys_left(), 0);
}

TEST(PageLoop, ExitQuestionAnsweredNoKeepsPageAndField) {
  for (const char* answer : {"n", "N", " ", "<Enter>", "<F1>", "<Down>"}) {
    SCOPED_TRACE(answer);
    EXPECT_EQ(run(to_page3 + "<Enter><Enter><Esc>" + answer), keys_exhausted_status);
    EXPECT_EQ(forms.current_page, 2);
    EXPECT_EQ(forms.current_field, 4);
    EXPECT_EQ(winstack.depth, 0);
    EXPECT_EQ(bell_count(), 1);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  run(to_page3 + "<Esc>");
  EXPECT_TRUE(screen_shows(3, 4, "EXIT TO DOS?"));
  EXPECT_EQ(static_cast<uint8_t>(cell_char(1, 2)), 0xDA);
  EXPECT_EQ(static_cast<uint8_t>(cell_char(18, 6)), 0xD9);
}

TEST(PageLoop, ExitScreenEndsTheProgramWithStatusZero) {
  for (const char* answer : {"<Esc>", "Y", "y"}) {
    SCOPED_TRACE(answer);
    EXPECT_EQ(run(to_page3 + "<Esc>" + std::string(answer) + "<F1>"), 0);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  // What stays on the screen: the title row in inverse and the boxed panel, nothing else.
  run("<Esc><Esc><Enter>");
  EXPECT_EQ(cell_attr(1, 1), 0x70);
  EXPECT_NE(screen_text(24, 1, 10), std::string(10, ' '));
  EXPECT_EQ(screen_row(2), std::string(80, ' '));
  EXPECT_EQ(static_cast<uint8_t>(cell_char(6, 3)), 0xDA);
  EXPECT_EQ(static_cast<uint8_t>(cell_char(73, 3)), 0xBF);
  EXPECT_EQ(static_cast<uint8_t>(cell_char(6, 5)), 0xC3);
  EXPECT_EQ(static_cast<uint8_t>(cell_char(6, 12)), 0xC0);
  EXPECT_EQ(static_cast<uint8_t>(cell_char(73, 12)), 0xD9);
  for (int r = 4; r <= 11; ++r) {
    EXPECT_EQ(static_cast<uint8_t>(cell_char(74, r)), ' ') << r;
    EXPECT_EQ(cell_attr(8, r), 0x07);
  }
  for (int r = 13; r <= 25; ++r) EXPECT_EQ(screen_row(r), std::string(80, ' ')) << r;
}

// Every figure a page shows is current when the page is drawn. Married filing jointly, six
// exemptions (13,800) and the standard deduction (6,000), 4,000 withheld: wages of 40,000 leave
// 20,200 taxable, tax 3,034 on the midpoint 20,225, a refund of 966; wages of 50,000 leave
// 30,200, tax 4,534 on 30,225, and 534 owed.
TEST(PageLoop, PageSevenShowsTheFiguresOfTheReturnAsItNowIs) {
  struct figures_case {
    const char* name;
    std::string script;
    const char* refund;
    const char* owed;
  } cases[] = {
      {"first visit", to_page7, "       966", "         0"},
      {"wages changed on page 3, then on to page 7",
       to_page7 + "<PgDn><PgDn><PgDn>50000<Enter>" + repeat("<PgDn>", 4), "         0",
       "       534"},
      {"wages changed on page 3, then round the ring",
       to_page3 + "50000<Enter>" + repeat("<PgDn>", 4), "         0", "       534"},
  };
  for (const figures_case& c : cases) {
    SCOPED_TRACE(c.name);
    headless_start(3);
    slot_set(slots::f1040_status_joint, "x");
    slot_set(slots::f1040_exempt_self, "x");
    slot_set(slots::f1040_exempt_spouse, "x");
    slot_set(slots::f1040_children_home, "2");
    slot_set(slots::f1040_children_away, "1");
    slot_set(slots::f1040_other_dependents, "1");
    slot_set(slots::f1040_wages, "     40000");
    slot_set(slots::f1040_withheld, "      4000");
    type(c.script);
    run_loop();
    ASSERT_EQ(forms.current_page, 6);
    EXPECT_TRUE(screen_shows(45, 17, c.refund));
    EXPECT_TRUE(screen_shows(45, 20, c.owed));
  }
}

// F1 offers the 28% capital gain worksheet when leaving line 13 did not: the gain was typed
// before the wages. Single, line 6a, wages 45,900 and a gain of 20,000: taxable income 60,000,
// above the 28% bracket's top of 51,900. With 15,000 of it long-term the tax is 14,019
// (4,200 + 9,819); with the worksheet left empty, 14,255.
TEST(PageLoop, ReportOffersThe28PercentWorksheetWhenItMatters) {
  const std::string worksheet = "NET LONG TERM CAPITAL GAIN";
  struct offer_case {
    const char* name;
    const char* wages;
    const char* gain;
    const char* worksheet_gain;
    std::string script;
    bool offered;  // the worksheet is on screen when the keys run out
    int bells;
  } cases[] = {
      {"gain typed before the wages", "", "20000", "", to_page3 + "45900<Enter><F1>", true, 1},
      {"asked for from a schedule page", "45900", "20000", "", repeat("<PgDn>", 4) + "<F2><F1>",
       true, 1},
      {"the worksheet's gain already given", "45900", "20000", "15000", to_page3 + "<F1>", false,
       0},
      {"not above the bracket", "35900", "20000", "", to_page3 + "<F1>", false, 0},
      {"a loss on line 13", "45900", "-2000", "", to_page3 + "<F1>", false, 0},
      {"offered once: left empty, then F1 again", "45900", "20000", "",
       to_page3 + "<F1><Enter>k<F1>", false, 1},
      {"offered again once line 13 changed", "45900", "20000", "",
       to_page3 + "<F1><Enter>k" + repeat("<Down>", 7) + "20001<Up><F1>", true, 2},
      {"opened on leaving line 13, not again before the report", "45900", "", "",
       to_page3 + repeat("<Enter>", 7) + "20000<Enter><Esc><F1>", false, 2},
  };
  for (const offer_case& c : cases) {
    SCOPED_TRACE(c.name);
    headless_start(3);
    slot_set(slots::f1040_status_single, "x");
    slot_set(slots::f1040_exempt_self, "x");
    slot_set(slots::f1040_wages, c.wages);
    slot_set(slots::f1040_capital_gain, c.gain);
    slot_set(slots::wks_cg_net_long_term_gain, c.worksheet_gain);
    type(c.script);
    run_loop();
    EXPECT_EQ(screen_dump().find(worksheet) != std::string::npos, c.offered) << screen_dump();
    EXPECT_EQ(bell_count(), c.bells);
  }
  // A return loaded afterwards is offered the worksheet afresh, whatever its line 13.
  {
    temp_cwd dir;
    headless_start(3);
    slot_set(slots::f1040_status_single, "x");
    slot_set(slots::f1040_exempt_self, "x");
    slot_set(slots::f1040_wages, "45900");
    slot_set(slots::f1040_capital_gain, "20000");
    put_file("GAIN.tax", std::vector<uint8_t>(rec.taxrec, rec.taxrec + taxrec_size));
    type(to_page3 + "<F1><Enter>k<F5>L<Enter><F1>");
    run_loop();
    EXPECT_NE(screen_dump().find(worksheet), std::string::npos) << screen_dump();
    EXPECT_EQ(bell_count(), 2);
  }
  // The long-term gain typed there reaches the report that follows.
  headless_start(3);
  slot_set(slots::f1040_status_single, "x");
  slot_set(slots::f1040_exempt_self, "x");
  slot_set(slots::f1040_capital_gain, "20000");
  type(to_page3 + "45900<Enter><F1>15000<Enter>");
  run_loop();
  EXPECT_NE(screen_dump().find("     14019"), std::string::npos) << screen_dump();
  EXPECT_EQ(calc.cg28_amount, 15000);
  // Left empty, the report shows the tax without the limit.
  headless_start(3);
  slot_set(slots::f1040_status_single, "x");
  slot_set(slots::f1040_exempt_self, "x");
  slot_set(slots::f1040_capital_gain, "20000");
  type(to_page3 + "45900<Enter><F1><Enter>");
  run_loop();
  EXPECT_NE(screen_dump().find("     14255"), std::string::npos) << screen_dump();
}

}  // namespace
