// Schedules A, B and EIC and the IRA deduction worksheet: their pages against golden screens, the
// schedule loop driven from the 1040 as a user drives it, and figures worked out by hand.
#include "schedules/schedules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "forms/forms.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "screen/win.h"
#include "support/forms_support.h"
#include "support/golden.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

using namespace slots;

// Where each member opens from, how its pages are told apart on screen, and the first entry
// field of every page.
struct page_mark {
  int col, row;
  const char* text;
  int first_field;
};
struct member {
  const char* name;
  const form_def& def;
  const char* golden;  // golden file prefix
  uint8_t label_attr;  // labels and headings in mode 3
  std::string open;    // keys from the start of the program to F2 on the 1040 line
  int page, field;     // that 1040 line
  std::vector<page_mark> pages;
};

const std::string to_page3 = "<PgDn><PgDn>";
const std::string to_page7 = repeat("<PgDn>", 6);

const member members[] = {
    {"Schedule A",
     schedule_a,
     "scha",
     0xE0,
     repeat("<PgDn>", 4) + "<F2>",
     4,
     0,
     {{16, 1, "SCHEDULE A (FORM 1040)        ITEMIZED DEDUCTIONS", 2},
      {6, 1, "_______INTEREST PAID", 1},
      {6, 1, "_______CASUALTY AND THEFT LOSSES", 1}}},
    {"Schedule B",
     schedule_b,
     "schb",
     0xE0,
     to_page3 + "<Down><F2>",
     2,
     2,
     {{15, 1, "SCHEDULE B (FORM 1040) INTEREST AND DIVIDEND INCOME", 3},
      {6, 3, "_______PART II DIVIDEND INCOME", 2},
      {6, 3, "_______PART III FOREIGN ACCOUNTS AND FOREIGN TRUSTS", 4}}},
    {"Schedule EIC",
     schedule_eic,
     "eic",
     0xE0,
     to_page7 + repeat("<Enter>", 3) + "<F2>",
     6,
     5,
     {{1, 1, " SCHEDULE EIC", 3},
      {1, 1, " PART II Information About Your Two Youngest Qualifying Children", 9},
      {1, 1, " PART III Other Information", 4},
      {1, 1, " PART IV FIGURE YOUR EARNED INCOME CREDIT", 5},
      {1, 1, " HEALTH INSURANCE CREDIT", 3},
      {1, 1, " EXTRA CREDIT FOR CHILD BORN IN 1992", 4}}},
    {"IRA worksheet",
     ira_worksheet,
     "ira",
     0x70,
     repeat("<PgDn>", 3) + repeat("<Enter>", 6) + "<F2>",
     3,
     8,
     {{2, 1, "You can set up and make contributions to an IRA", 3},
      {2, 1, "If you are covered by a retirement plan at work", 2}}},
};

// The page of the member on screen, or -1.
int page_shown(const member& m) {
  for (size_t p = 0; p < m.pages.size(); ++p) {
    const page_mark& k = m.pages[p];
    if (screen_text(k.col, k.row, static_cast<int>(std::strlen(k.text))) == k.text)
      return static_cast<int>(p);
  }
  return -1;
}

// Runs the script and expects the member on page `page` at field `field`.
void expect_at(const member& m, const std::string& script, int page, int field) {
  SCOPED_TRACE(script);
  EXPECT_EQ(run(script), keys_exhausted_status);
  EXPECT_EQ(page_shown(m), page) << screen_dump();
  EXPECT_EQ(forms.current_field, field);
}

TEST(SchedulePages, DrawAsTheirGoldenScreensInColourAndMonochrome) {
  for (const member& m : members) {
    for (int mode : {3, 7}) {
      for (int p = 0; p < m.def.page_count; ++p) {
        SCOPED_TRACE(std::string(m.name) + " page " + std::to_string(p + 1) + " mode " +
                     std::to_string(mode));
        headless_start(mode);
        EXPECT_EQ(run_page(m.def.pages[p], entry_first_field), keys_exhausted_status);
        expect_golden_screen(
            std::string(ORVEX_TEST_DATA) + "/schedules/golden/" + m.golden + std::to_string(p + 1),
            [&](char c) {
              return golden_map_attr(c, mode, {m.label_attr, 0x30});
            });
      }
    }
  }
}

// Under the original schedule's credit (orvex --eic 1991) Schedule EIC names 1991, the schedule's
// $21,250 and $11,250, as printed; under 1992 law (above) a year later and 1992's limits.
TEST(SchedulePages, ScheduleEicInTheWordsOfThe1991Schedule) {
  struct law_back {
    ~law_back() { eic_rules = eic_law::year_1992; }
  } back;
  eic_rules = eic_law::schedule;
  for (int p = 0; p < schedule_eic.page_count; ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    headless_start(3);
    EXPECT_EQ(run_page(schedule_eic.pages[p], entry_first_field), keys_exhausted_status);
    expect_golden_screen(
        std::string(ORVEX_TEST_DATA) + "/schedules/golden/eic1991_" + std::to_string(p + 1),
        [&](char c) {
          return golden_map_attr(c, 3, {0xE0, 0x30});
        });
  }
}

TEST(ScheduleLoop, OpensFromItsLineAtItsFirstEntryField) {
  for (const member& m : members) {
    SCOPED_TRACE(m.name);
    expect_at(m, m.open, 0, m.pages[0].first_field);
    EXPECT_EQ(winstack.depth, 0);
  }
  // Line 9 opens Schedule B at Part II.
  expect_at(members[1], to_page3 + repeat("<Down>", 3) + "<F2>", 1, 2);
}

TEST(ScheduleLoop, PageKeysGoRoundTheRingAndBackStopsAtTheFirstPage) {
  for (const member& m : members) {
    SCOPED_TRACE(m.name);
    const int n = m.def.page_count;
    // PgDn past the last page comes round to the first.
    expect_at(m, m.open + repeat("<PgDn>", n), 0, m.pages[0].first_field);
    expect_at(m, m.open + repeat("<PgDn>", n - 1), n - 1, m.pages[n - 1].first_field);
    // PgUp and Up on the first page stay there.
    expect_at(m, m.open + "<PgUp>", 0, m.pages[0].first_field);
    expect_at(m, m.open + "<Up>", 0, m.pages[0].first_field);
    // Up from the first entry of page 2 lands on the first entry of page 1, not its last.
    expect_at(m, m.open + "<PgDn><Up>", 0, m.pages[0].first_field);
    expect_at(m, m.open + repeat("<PgDn>", n - 1) + "<PgUp>", n - 2, m.pages[n - 2].first_field);
  }
}

TEST(ScheduleLoop, EnterPastTheLastEntryTurnsThePage) {
  struct last_page {
    const member& m;
    int entries;     // entry fields on the last page
    int last_field;  // the last of them
  } cases[] = {{members[0], 8, 14}, {members[1], 5, 13}, {members[2], 4, 12}, {members[3], 8, 15}};
  for (const last_page& c : cases) {
    SCOPED_TRACE(c.m.name);
    const int n = c.m.def.page_count;
    const std::string to_last = c.m.open + repeat("<PgDn>", n - 1);
    expect_at(c.m, to_last + repeat("<Enter>", c.entries - 1), n - 1, c.last_field);
    expect_at(c.m, to_last + repeat("<Enter>", c.entries), 0, c.m.pages[0].first_field);
    expect_at(c.m, to_last + repeat("<Down>", c.entries), 0, c.m.pages[0].first_field);
  }
}

TEST(ScheduleLoop, AfterTheReportTheSameFieldOrTheFirstField) {
  struct report_case {
    const member& m;
    std::string to_field;  // from opening, to a field that is not the page's first
    int page, field;       // that field
    int after;             // the field current after F1 and a key
  } cases[] = {
      // A and B resume at the field; EIC and the IRA worksheet start the page again.
      {members[0], "<PgDn><PgDn>" + repeat("<Down>", 5), 2, 11, 11},
      {members[1], "<Down>", 0, 4, 4},
      {members[2], repeat("<PgDn>", 4) + "<Down>", 4, 5, 3},
      {members[3], "<PgDn><Down>", 1, 3, 2},
  };
  for (const report_case& c : cases) {
    SCOPED_TRACE(c.m.name);
    expect_at(c.m, c.m.open + c.to_field, c.page, c.field);
    expect_at(c.m, c.m.open + c.to_field + "<F1>", -1, c.field);
    EXPECT_NE(screen_dump().find("INCOME TAX"), std::string::npos);
    expect_at(c.m, c.m.open + c.to_field + "<F1>k", c.page, c.after);
    EXPECT_EQ(winstack.depth, 0);
  }
}

TEST(ScheduleLoop, EscAndF5LeaveToTheLineThatOpenedIt) {
  for (const member& m : members) {
    SCOPED_TRACE(m.name);
    for (const std::string& leave : {std::string("<Esc>"), std::string("<PgDn><Esc>"),
                                     std::string("<F5><Esc>"), std::string("<PgDn><F5>Q")}) {
      SCOPED_TRACE(leave);
      EXPECT_EQ(run(m.open + leave), keys_exhausted_status);
      EXPECT_EQ(page_shown(m), -1);
      EXPECT_EQ(forms.current_page, m.page);
      EXPECT_EQ(forms.current_field, m.field);
      EXPECT_EQ(winstack.depth, 0);
    }
  }
  // F5 opens the file menu at column 1, row 2 over the schedule page.
  run(members[0].open + "<F5>");
  EXPECT_TRUE(screen_shows(2, 2, "Load a file"));
  EXPECT_EQ(page_shown(members[0]), 0);
}

TEST(ScheduleLoop, F2DoesNothingOnAScheduleField) {
  struct f2_case {
    const member& m;
    int second_field;  // the second entry field of the last page
  } cases[] = {{members[0], 3}, {members[1], 5}, {members[2], 7}, {members[3], 3}};
  for (const f2_case& c : cases) {
    SCOPED_TRACE(c.m.name);
    const int last = c.m.def.page_count - 1;
    expect_at(c.m, c.m.open + "<F2>", 0, c.m.pages[0].first_field);
    EXPECT_EQ(headless_keys_left(), 0);
    expect_at(c.m, c.m.open + repeat("<PgDn>", last) + "<Down><F2>", last, c.second_field);
    EXPECT_EQ(headless_keys_left(), 0);
  }
}

// Schedule A -------------------------------------------------------------------------------

void single_40000() {
  slot_set(f1040_status_single, "x");
  slot_set(f1040_exempt_self, "x");
  slot_set(f1040_wages, "40000");
}

TEST(ScheduleA, ItemizingWinsAgainstTheStandardDeduction) {
  // AGI 40,000. Medical 5,000 less 7.5% (3,000) = 2,000; taxes 1,500 + 1,000 = 2,500; job
  // expenses 1,000 + 500 less 2% (800) = 700. Itemized 5,200 beats the single standard
  // deduction of 3,600. Taxable income 40,000 - 5,200 - 2,300 = 32,500; the $50 bracket's
  // midpoint 32,525 gives 3,217.50 + 11,075 x 28% = 6,318.50, rounded 6,319.
  const std::string script = members[0].open + "5000<Enter>k1500<Enter>1000<Enter>" +
                             "<PgDn><PgDn><Down><Down>1000<Enter><Enter>500<Enter>k<Esc>";
  EXPECT_EQ(run(script, single_40000), keys_exhausted_status);
  EXPECT_EQ(forms.current_page, 4);
  EXPECT_EQ(std::string(calc.calc_scha_medical_allowed), "      2000");
  EXPECT_EQ(std::string(calc.calc_scha_taxes), "      2500");
  EXPECT_EQ(std::string(calc.calc_scha_job_allowed), "       700");
  EXPECT_EQ(std::string(calc.calc_scha_total), "      5200");
  EXPECT_EQ(std::string(calc.calc_deductions), "      5200");
  EXPECT_EQ(std::string(calc.calc_taxable_income), "     32500");
  EXPECT_EQ(std::string(calc.calc_income_tax), "      6319");
  EXPECT_EQ(slot_str(scha_employee_expenses), "      1000");

  // The report shows the same.
  run(script + "<F1>", single_40000);
  EXPECT_TRUE(screen_shows(68, 13, "      5200"));  // Total Itemized Deductions
  EXPECT_TRUE(screen_shows(29, 7, "      5200"));   // Deductions
}

TEST(ScheduleA, TheStandardDeductionWinsAgainstASmallItemizedTotal) {
  // Medical 3,500 less 3,000 = 500; taxes 1,000; job 1,000 less 800 = 200: 1,700 < 3,600.
  // Taxable 40,000 - 3,600 - 2,300 = 34,100; midpoint 34,125: 3,217.50 + 12,675 x 28%
  // = 6,766.50, rounded 6,767.
  const std::string script = members[0].open + "3500<Enter>k1000<Enter>" +
                             "<PgDn><PgDn><Down><Down>1000<Enter><Enter><Enter>k<Esc>";
  run(script, single_40000);
  EXPECT_EQ(std::string(calc.calc_scha_total), "      1700");
  EXPECT_EQ(std::string(calc.calc_deductions), "      3600");
  EXPECT_EQ(std::string(calc.calc_income_tax), "      6767");
}

TEST(ScheduleA, MedicalAndJobExpensePopUpsShowTheAllowedAmounts) {
  run(members[0].open + "5000<Enter>", single_40000);
  EXPECT_TRUE(screen_shows(16, 3, "ALLOWABLE DEDUCTION for medical"));
  EXPECT_TRUE(screen_shows(26, 6, "      2000"));
  // Self-employed health insurance premiums not deducted on the 1040 join medical expenses:
  // business income 10,000 and premiums 2,000 give a 500 adjustment (25%) and 1,500 carried
  // over; Schedule SE takes 1,413 of the business income, half of it (707) an adjustment too:
  // AGI 48,793, floor 3,659: 5,000 + 1,500 - 3,659 = 2,841.
  run(members[0].open + "5000<Enter>k", [] {
    single_40000();
    slot_set(f1040_business_income, "10000");
    slot_set(wks_sehi_premiums, "2000");
  });
  EXPECT_TRUE(screen_shows(10, 10, "You have self-employed health insurance premiums"));
  EXPECT_TRUE(screen_shows(26, 6, "      2841"));
  // The job expense pop-up after the "Amt" of the 2% list.
  run(members[0].open + "<PgDn><PgDn><Down><Down>1000<Enter><Enter>500<Enter>", single_40000);
  EXPECT_TRUE(screen_shows(11, 3, "ALLOWABLE DEDUCTION for most job"));
  EXPECT_TRUE(screen_shows(24, 6, "       700"));
}

// Schedule B -------------------------------------------------------------------------------

TEST(ScheduleB, NetInterestAndDividendsReachLines8aAnd9) {
  // Interest 100 + 200 + 300 = 600 less 150 excludable bond interest: 450 on line 8a.
  // Dividends 1,000 + 500 = 1,500 less 200 capital gain and 100 nontaxable distributions:
  // 1,200 on line 9; the report's dividend total stays 1,500.
  const std::string script = members[1].open + "Bank<Enter>100<Enter>A<Enter>200<Enter>" +
                             "B<Enter>300<Enter>" + repeat("<Enter>", 6) + "150<Enter>" +
                             "X<Enter>1000<Enter>Y<Enter>500<Enter>" + repeat("<Enter>", 6) +
                             "200<Enter>100<Enter><Esc>";
  EXPECT_EQ(run(script), keys_exhausted_status);
  EXPECT_EQ(slot_str(f1040_taxable_interest), "       450");
  EXPECT_EQ(slot_str(f1040_dividends), "      1200");
  EXPECT_EQ(std::string(calc.calc_schb_interest_total), "       600");
  EXPECT_EQ(std::string(calc.calc_schb_dividend_total), "      1500");
  // The 1040 page is redrawn with both lines.
  EXPECT_EQ(forms.current_page, 2);
  EXPECT_EQ(forms.current_field, 2);
  EXPECT_TRUE(screen_shows(68, 5, "       450"));
  EXPECT_TRUE(screen_shows(68, 8, "      1200"));
}

TEST(ScheduleB, ANetOfZeroLeavesTheTypedLineAlone) {
  // Interest 100 less 300 excludable: 0, so line 8a keeps the 77 typed there.
  const std::string script = to_page3 + "<Down>77<Up><Down><F2><Enter>100<Enter>" +
                             repeat("<Enter>", 10) + "300<Enter><Esc>";
  run(script);
  EXPECT_EQ(std::string(calc.calc_schb_interest_total), "       100");
  EXPECT_EQ(slot_str(f1040_taxable_interest), "        77");
  EXPECT_TRUE(screen_shows(68, 5, "        77"));
}

TEST(ScheduleB, YesAndNoOnAForeignQuestionIsRefusedOnEveryFieldExit) {
  const std::string part3 = members[1].open + "<PgUp><PgDn><PgDn>";
  run(part3 + "x<Enter>x<Enter>");
  EXPECT_TRUE(screen_shows(19, 5, "You entered yes AND no"));
  EXPECT_EQ(forms.current_field, 5);  // the NO box stays current
  // Any later field exit brings it again, until one mark goes.
  for (const char* more : {"k<Up>", "k<Up>k<Up>", "k<Up>k<PgDn>"}) {
    run(part3 + "x<Enter>x<Enter>" + more);
    EXPECT_TRUE(screen_shows(19, 5, "You entered yes AND no")) << more;
  }
  run(part3 + "x<Enter>x<Enter>k<BS> <Enter>");
  EXPECT_EQ(forms.current_field, 8);
  EXPECT_EQ(winstack.depth, 0);
}

// Schedule EIC -----------------------------------------------------------------------------

const std::string eic_child = members[2].open + "<PgDn>";  // Part II, first child's name

void single_wages(const char* wages) {
  slot_set(f1040_status_single, "x");
  slot_set(f1040_wages, wages);
}

TEST(ScheduleEic, OneChildReachesLine45ThroughLine20) {
  // Wages 9,000 = AGI, below 11,840: line 4 takes the wages; 17.6% of 9,000 held at 1,324, no
  // premiums so line 16 is 0, a child born in 1992 another 376: 1,700 on line 20 and line 45.
  run(eic_child + "Ann<Enter><Enter>1992<Esc>", [] { single_wages("9000"); });
  EXPECT_EQ(slot_str(eic_wages), "      9000");
  EXPECT_EQ(std::string(calc.calc_eic_line11), "      1324");
  EXPECT_EQ(std::string(calc.calc_eic_line16), "         0");
  EXPECT_EQ(std::string(calc.calc_eic_line19), "       376");
  EXPECT_EQ(std::string(calc.calc_eic_line20), "      1700");
  EXPECT_EQ(slot_str(f1040_eic), "      1700");
  EXPECT_EQ(forms.current_page, 6);
  EXPECT_EQ(forms.current_field, 5);
  EXPECT_TRUE(screen_shows(68, 7, "      1700"));
  // Page 6 shows line 20 after the computation.
  run(eic_child + "Ann<Enter><Enter>1992<Esc><F2>" + repeat("<PgDn>", 5),
      [] { single_wages("9000"); });
  EXPECT_TRUE(screen_shows(66, 19, "      1700"));
}

TEST(ScheduleEic, TwoChildrenOnThePhaseOut) {
  // Earned income = AGI = 15,000, 3,160 above 11,840. The basic credit for two:
  // 1,384 - 0.1314 x 3,160 = 968.78, 969. No child born in 1992, no premiums: 969.
  run(eic_child + "Ann" + repeat("<Enter>", 8) + "Bob<Esc>", [] { single_wages("15000"); });
  EXPECT_EQ(std::string(calc.calc_eic_line8), "       969");
  EXPECT_EQ(std::string(calc.calc_eic_line10), "       969");
  EXPECT_EQ(std::string(calc.calc_eic_line19), "         0");
  EXPECT_EQ(slot_str(f1040_eic), "       969");
}

TEST(ScheduleEic, WhoCountsAsAChildAndWhatLine4Holds) {
  // A one-character name is no child: nothing on line 45.
  run(eic_child + "A<Esc>", [] { single_wages("9000"); });
  EXPECT_EQ(slot_str(f1040_eic), "         0");
  // Line 4 already holding 5,000 is left alone: 5,000 x 0.176 = 880; no premiums, no child born
  // in 1992: 880.
  run(eic_child + "Ann<Esc>", [] {
    single_wages("9000");
    slot_set(eic_wages, "5000");
  });
  EXPECT_EQ(slot_str(eic_wages), "5000");
  EXPECT_EQ(slot_str(f1040_eic), "       880");
  // Married filing separately: the pop-up on the child's name, and no credit.
  auto separate = [] {
    slot_set(f1040_status_separate, "x");
    slot_set(f1040_wages, "9000");
  };
  run(eic_child + "Ann<Enter>", separate);
  EXPECT_TRUE(screen_shows(11, 3, "You cannot claim the earned income"));
  run(eic_child + "Ann<Enter>k<Esc>", separate);
  EXPECT_EQ(std::string(calc.calc_eic_line11), "      1324");
  EXPECT_EQ(slot_str(f1040_eic), "         0");
}

TEST(ScheduleEic, FieldsOnTwoPagesShowOneText) {
  // Line 5 on page 4 is line 2 on page 3; line 12b on page 5 is line 3b on page 3; leaving 12b
  // works out the credit at once.
  const std::string script =
      eic_child + "Ann<PgDn><PgDn><Down><Down>250<Enter><PgDn><Down>90<Enter>";
  run(script + "<PgUp><PgUp>", [] { single_wages("9000"); });
  EXPECT_TRUE(screen_shows(66, 5, "       250"));
  EXPECT_TRUE(screen_shows(66, 14, "        90"));
  run(script, [] { single_wages("9000"); });
  // Earned income 9,250: Table B plateau 428, premiums 90.
  EXPECT_EQ(std::string(calc.calc_eic_line14), "        90");
  EXPECT_EQ(slot_str(eic_nontaxable_amount), "       250");
}

// IRA worksheet ----------------------------------------------------------------------------

TEST(IraWorksheet, MaximaForAnUncoveredAndACoveredFiler) {
  // Not covered, joint, earned income 30,000 and no spouse income: 2,000 for you, 0 for the
  // spouse, 2,250 for a spousal IRA.
  const std::string uncovered = members[3].open + "y<Enter><Enter><Enter>n<Enter>30000<Enter>";
  run(uncovered, [] {
    slot_set(f1040_status_joint, "x");
    slot_set(f1040_wages, "30000");
  });
  EXPECT_TRUE(screen_shows(61, 11, "      2000"));
  EXPECT_TRUE(screen_shows(61, 13, "         0"));
  EXPECT_TRUE(screen_shows(61, 15, "      2250"));
  // Covered, single, AGI 31,234: 35,000 - 31,234 = 3,766 of room; 3,766 / 10,000 x 2,000 =
  // 753.2, 753, raised to the next multiple of ten: 760.
  const std::string covered = members[3].open + "y<Enter><Enter><Enter>y<Enter>5000<Enter>";
  run(covered, [] { single_wages("31234"); });
  EXPECT_TRUE(screen_shows(61, 11, "       760"));
  EXPECT_TRUE(screen_shows(61, 15, "         0"));
  // The compensation shows on screen 1 the next time it is drawn.
  run(covered + "<PgUp>", [] { single_wages("31234"); });
  EXPECT_TRUE(screen_shows(50, 6, "     31234"));
}

TEST(IraWorksheet, FirstOpeningShowsNothingUntilTheAgeQuestionIsAnsweredYes) {
  run(members[3].open, [] { single_wages("31234"); });
  EXPECT_EQ(screen_text(50, 6, 10), std::string(10, ' '));
  // N leaves the texts as they are.
  run(members[3].open + "n<Enter><PgUp>", [] { single_wages("31234"); });
  EXPECT_EQ(screen_text(50, 6, 10), std::string(10, ' '));
}

TEST(IraWorksheet, TheDeductionTypedThereReachesLine23a) {
  // 760 typed on the worksheet is line 23a: AGI 31,234 - 760 = 30,474.
  run(members[3].open + "<PgDn>" + repeat("<Enter>", 6) + "760<Enter><Esc>",
      [] { single_wages("31234"); });
  EXPECT_EQ(slot_str(f1040_ira_deduction), "       760");
  EXPECT_EQ(forms.current_page, 3);
  EXPECT_EQ(forms.current_field, 8);
  EXPECT_TRUE(screen_shows(54, 15, "       760"));
  EXPECT_EQ(std::string(calc.calc_agi), "     30474");
}

// Texts whose record slot is wider than the box ------------------------------------------

TEST(SchedulePages, TextsStayInsideTheirBoxAndTheirSlot) {
  // "Name" of other taxes: 22 cells for a 40-byte slot. A loaded return may hold 39 characters.
  headless_start(3);
  slot_set(scha_other_tax_name, std::string(39, 'N'));
  type(repeat("<Down>", 3) + "<End>zz<Enter>");
  try {
    run_schedule_a(ses, 0);
  } catch (const program_ended&) {
  }
  EXPECT_EQ(screen_text(13, 22, 22), std::string(22, 'N'));
  EXPECT_EQ(screen_text(35, 22, 17), std::string(17, ' '));
  // Edited, the text is what the box holds, its NUL inside the slot, the next slot untouched.
  EXPECT_EQ(slot_str(scha_other_tax_name), std::string(22, 'N'));
  EXPECT_EQ(slot_str(scha_other_tax_amount), "");
  EXPECT_EQ(bell_count(), 2);
}

}  // namespace
