// The page editor on the 1040 pages: what it draws (against golden screens written from the page
// layouts), where editing starts, how it moves, the F2 table and the result codes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "forms/forms.h"
#include "layouts/page_table.h"
#include "platform/platform.h"
#include "screen/scr.h"
#include "support/forms_support.h"
#include "support/golden.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

TEST(PageEditor, DrawsEveryPageAsItsGoldenScreen) {
  for (int mode : {3, 7}) {
    for (int p = 0; p < form1040_page_count; ++p) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " page " + std::to_string(p + 1));
      headless_start(mode);
      // No keys: the page is drawn and the first field is being edited when the script runs out.
      EXPECT_EQ(run_page(form1040_pages[p], 0), keys_exhausted_status);
      expect_golden_screen(
          std::string(ORVEX_TEST_DATA) + "/forms/golden/page" + std::to_string(p + 1),
          [mode](char m) {
            return golden_map_attr(m, mode, {0x02, 0x32});
          });
    }
  }
}

TEST(PageEditor, DrawsTheRecordAndTheFileName) {
  headless_start(3);
  slot_set(slots::f1040_first_name, "Ada");
  slot_set(slots::f1040_pec_you_no, "x");
  std::strcpy(rec.cur_file_name, "SMITH.TAX");
  run_page(form1040_pages[0], 0);
  EXPECT_TRUE(screen_shows(22, 4, "Ada                "));
  EXPECT_TRUE(screen_shows(77, 12, "x"));
  EXPECT_TRUE(screen_shows(60, 25, "FILE: SMITH.TAX   "));
}

TEST(PageEditor, ShowsOnlyAsMuchOfATextAsItsBoxHolds) {
  // A loaded record may hold longer texts than a box or no NUL at all in a slot.
  headless_start(3);
  slot_set(slots::f1040_widow_year, "1987654");
  run_page(form1040_pages[0], 0);
  EXPECT_TRUE(screen_shows(51, 24, "19  "));
  headless_start(3);
  std::memset(slot_ptr(slots::f1040_pre85_agreement), 'Z', slots::f1040_pre85_agreement.size);
  run_page(form1040_pages[1], 0);
  EXPECT_TRUE(screen_shows(74, 24, " Z     "));
  EXPECT_TRUE(screen_shows(1, 25, "  <"));
}

struct start_case {
  int page;
  int field;     // first field made current
  int col, row;  // where its box starts
};

TEST(PageEditor, StartsAtTheFirstSelectableField) {
  const start_case cases[] = {{0, 1, 22, 4}, {1, 1, 6, 2},  {2, 1, 68, 3}, {3, 0, 68, 1},
                              {4, 0, 65, 1}, {5, 1, 68, 2}, {6, 1, 68, 3}};
  for (const start_case& c : cases) {
    SCOPED_TRACE(c.page);
    headless_start(3);
    run_page(form1040_pages[c.page], 0);
    EXPECT_EQ(forms.current_field, c.field);
    EXPECT_EQ(cursor_col(), c.col);
    EXPECT_EQ(cursor_row(), c.row);
  }
}

TEST(PageEditor, ResumesAtTheGivenFieldOrTheNextSelectableOne) {
  headless_start(3);
  forms.resume_field = 3;  // a label on page 3: editing starts on line 8b
  run_page(form1040_pages[2], 1);
  EXPECT_EQ(forms.current_field, 4);
  headless_start(3);
  forms.schedule_resume_field = 9;
  run_page(form1040_pages[2], 2);
  EXPECT_EQ(forms.current_field, 9);
  // Past the last selectable field: the first one.
  headless_start(3);
  forms.resume_field = 17;
  run_page(form1040_pages[2], 1);
  EXPECT_EQ(forms.current_field, 1);
}

TEST(PageEditor, MovesOverFieldsThatCannotBeCurrent) {
  headless_start(3);
  type("<Down><Down><Enter>");  // 7 -> 8a -> 8b (over the label) -> 9
  run_page(form1040_pages[2], 0);
  EXPECT_EQ(forms.current_field, 5);
  headless_start(3);
  type("<Up>");
  forms.resume_field = 4;
  run_page(form1040_pages[2], 1);
  EXPECT_EQ(forms.current_field, 2);
  // Page 7: line 45 and the refund line are display entries but can be current.
  headless_start(3);
  forms.resume_field = 4;
  type("<Enter>");
  run_page(form1040_pages[6], 1);
  EXPECT_EQ(forms.current_field, 5);
  headless_start(3);
  forms.resume_field = 10;
  type("<Enter>");
  run_page(form1040_pages[6], 1);
  EXPECT_EQ(forms.current_field, 11);
}

struct code_case {
  const char* name;
  int page;
  int field;  // field to start on
  const char* script;
  int code;
};

TEST(PageEditor, ResultCodes) {
  const code_case cases[] = {
      {"enter past the last field", 2, 16, "<Enter>", 13},
      {"down past the last field", 2, 16, "<Down>", 80},
      {"up above the first field", 2, 1, "<Up>", 72},
      {"up above the first field after a label", 0, 1, "<Up>", 72},
      {"pgup", 2, 7, "<PgUp>", 73},
      {"pgdn", 2, 7, "<PgDn>", 81},
      {"esc", 2, 7, "<Esc>", 27},
      {"f1", 2, 7, "<F1>", 55},
      {"f5", 2, 7, "<F5>", 57},
      {"enter past the last field of page 7", 6, 16, "<Enter>", 13},
  };
  for (const code_case& c : cases) {
    SCOPED_TRACE(c.name);
    headless_start(3);
    forms.resume_field = static_cast<int16_t>(c.field);
    type(c.script);
    EXPECT_EQ(run_page(form1040_pages[c.page], 1), c.code);
    EXPECT_EQ(forms.current_field, c.field);
  }
}

TEST(PageEditor, F2OpensOnlyTheLinesWithAForm) {
  const code_case with_form[] = {
      {"8a", 2, 2, "<F2>", 53},
      {"9", 2, 5, "<F2>", 54},
      {"13", 2, 10, "<F2>", 50},
      {"15", 2, 12, "<F2>", 50},
      {"18", 3, 0, "<F2>", 50},
      {"19", 3, 2, "<F2>", 50},
      {"23a", 3, 8, "<F2>", 105},
      {"deductions", 4, 0, "<F2>", 58},
      {"28", 4, 9, "<F2>", 106},
      {"29", 4, 11, "<F2>", 107},
      {"36", 5, 4, "<F2>", 108},
      {"37", 5, 6, "<F2>", 50},
      {"45", 6, 5, "<F2>", 56},
      // Amount lines without a form of their own say that ORVEX does not work out their form.
      {"7", 2, 1, "<F2>", 50},
      {"8b", 2, 4, "<F2>", 50},
      {"23b", 3, 10, "<F2>", 50},
      {"44", 6, 4, "<F2>", 50},
  };
  for (const code_case& c : with_form) {
    SCOPED_TRACE(c.name);
    headless_start(3);
    forms.resume_field = static_cast<int16_t>(c.field);
    type(c.script);
    EXPECT_EQ(run_page(form1040_pages[c.page], 1), c.code);
  }
  // Fields that are no amount line: F2 does nothing, the same field stays current.
  const code_case without[] = {{"first name", 0, 1, "<F2>", 0},
                               {"other income type", 3, 5, "<F2>", 0},
                               {"refund due (shown only)", 6, 11, "<F2>", 0}};
  for (const code_case& c : without) {
    SCOPED_TRACE(c.name);
    headless_start(3);
    forms.resume_field = static_cast<int16_t>(c.field);
    type(c.script);
    EXPECT_EQ(run_page(form1040_pages[c.page], 1), keys_exhausted_status);
    EXPECT_EQ(forms.current_field, c.field);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  // What F2 does is carried by the descriptor: the same line without a form behind it does
  // nothing, on whatever page it stands.
  headless_start(3);
  std::vector<fielddef> copy(form1040_pages[2], form1040_pages[2] + 20);
  copy[2].f2 = page_none;
  forms.resume_field = 2;
  type("<F2>");
  EXPECT_EQ(run_page(copy.data(), 1), keys_exhausted_status);
  EXPECT_EQ(forms.current_field, 2);
}

TEST(PageEditor, DisplayEntriesCannotBeChanged) {
  headless_start(3);
  slot_set(slots::f1040_eic, "       250");
  forms.resume_field = 5;
  type("99<Del><BS><Up>");
  EXPECT_EQ(run_page(form1040_pages[6], 1), keys_exhausted_status);
  EXPECT_EQ(slot_str(slots::f1040_eic), "       250");
  EXPECT_EQ(forms.current_field, 4);
}

TEST(PageEditor, DeductionsLineKeepsItsTextInItsOwnCell) {
  headless_start(3);
  type("~<Down>");
  run_page(form1040_pages[4], 0);
  EXPECT_EQ(std::string(forms.label_only_text), "~");
  EXPECT_TRUE(screen_shows(64, 1, " ~ "));
  // No other page shows it, though their labels refer to the same text.
  for (int p = 0; p < form1040_page_count; ++p) {
    if (p == 4) continue;
    headless_start(3);
    std::strcpy(forms.label_only_text, "~");
    run_page(form1040_pages[p], 0);
    EXPECT_EQ(screen_dump().find('~'), std::string::npos) << "page " << p + 1;
  }
}

TEST(PageEditor, GivesAttrBack) {
  headless_start(7);
  scrstate.attr = 0x0F;
  type("<PgDn>");
  EXPECT_EQ(run_page(form1040_pages[1], 0), 81);
  EXPECT_EQ(scrstate.attr, 0x0F);
}

TEST(PageEditor, RefusesATableWithoutEndMark) {
  char text[2] = "";
  fielddef f{1, 1, "", fixed_text(text), 1, 2, 0, 0, 7, 2};
  std::vector<fielddef> table(1000, f);
  headless_start(3);
  EXPECT_EQ(run_page(table.data(), 0), 1);
  EXPECT_EQ(headless_keys_left(), 0);
  // 999 descriptors and the end mark are a page.
  table[999] = fielddef{};
  type("<Esc>");
  EXPECT_EQ(run_page(table.data(), 0), 27);
}

}  // namespace
