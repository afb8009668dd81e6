// A yes/no pair marked both ways never strands the user: the notice names the question, and the
// cursor goes to the pair's first box, on whatever page and form it stands.
#include <gtest/gtest.h>

#include <string>

#include "forms/forms.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "screen/win.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

struct pair_case {
  const char* name;
  slot_ref yes, no;
  int start_page;    // the 1040 page the script starts on, at its first field
  std::string keys;  // to the field that is then left with Enter
  int bells;         // rung by notices on the way there
  const char* question;
  // Where the cursor lands: on a 1040 page (`form` empty) or on a page of a schedule whose
  // row `row` holds `form`.
  const char* form;
  int row;
  int page, field;
  // After Esc there (schedules only): the 1040 page and line the user came from.
  int esc_page, esc_field;
};

// F2 on the deductions line gives the notice and, closed, opens Schedule A all the same.
const std::string to_schedule_a = "<F2>k";
// Schedule B's Part III: the foreign account question's YES box is field 4, the trust's 12.
const pair_case cases[] = {
    {"taxpayer's election box, from page 3", slots::f1040_pec_you_yes, slots::f1040_pec_you_no, 2,
     "", 0, "Presidential Election Campaign: you", "", 0, 0, 10, -1, -1},
    {"spouse's election box, from page 7", slots::f1040_pec_spouse_yes, slots::f1040_pec_spouse_no,
     6, "", 0, "Presidential Election Campaign: spouse", "", 0, 0, 12, -1, -1},
    {"election box, from Schedule A", slots::f1040_pec_you_yes, slots::f1040_pec_you_no, 4,
     to_schedule_a, 1, "Presidential Election Campaign: you", "", 0, 0, 10, -1, -1},
    {"foreign account, from a 1040 page", slots::schb_foreign_account_yes,
     slots::schb_foreign_account_no, 2, "", 0, "Schedule B: the foreign account question",
     "PART III", 3, -1, 4, 2, 1},
    {"foreign trust, from Schedule A", slots::schb_foreign_trust_yes, slots::schb_foreign_trust_no,
     4, to_schedule_a, 1, "Schedule B: the foreign trust question", "PART III", 3, -1, 12, 4, 0},
};

void start(const pair_case& c, const std::string& script) {
  headless_start(3);
  slot_set(c.yes, "x");
  slot_set(c.no, "X");
  forms.current_page = static_cast<int16_t>(c.start_page);
  type(c.keys + script);
  run_loop();
}

TEST(YesAndNoPair, TheCursorGoesToThePairsFirstBox) {
  for (const pair_case& c : cases) {
    SCOPED_TRACE(c.name);
    // The notice names the question.
    start(c, "<Enter>");
    EXPECT_TRUE(screen_shows(19, 5, "You entered yes AND no"));
    EXPECT_TRUE(screen_shows(19, 6, c.question));
    EXPECT_EQ(bell_count(), c.bells + 1);
    // Closed, it leaves the cursor on the pair's first box.
    start(c, "<Enter>k");
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(forms.current_field, c.field);
    if (c.page >= 0) {
      EXPECT_EQ(forms.current_page, c.page);
    }
    if (*c.form != '\0') {
      EXPECT_NE(screen_row(c.row).find(c.form), std::string::npos) << screen_dump();
    }
    // Cleared there, it lets the cursor move on.
    start(c, "<Enter>k <Enter>");
    EXPECT_EQ(forms.current_field, c.field + 1);
    EXPECT_EQ(bell_count(), c.bells + 1);
    EXPECT_EQ(winstack.depth, 0);
    if (c.esc_page < 0) continue;
    // Esc on the schedule goes back to the 1040 line it was reached from, as after F2.
    start(c, "<Enter>k <Enter><Esc>");
    EXPECT_EQ(forms.current_page, c.esc_page);
    EXPECT_EQ(forms.current_field, c.esc_field);
    EXPECT_EQ(winstack.depth, 0);
  }
}

TEST(YesAndNoPair, OnOneOfItsBoxesTheCursorStaysAndTheDetoursStillOpen) {
  // Marked both ways on page 1: the NO box stays current.
  headless_start(3);
  type(std::string(8, '\r') + "x<Enter>x<Enter>k");
  run_loop();
  EXPECT_EQ(forms.current_page, 0);
  EXPECT_EQ(forms.current_field, 11);
  // F1 and F5 from another field give the notice, then the report or the file menu as ever,
  // and come back to that field: the return can be looked at and saved. (F2 on a line with a
  // form behind it opens the form after the notice: the cases from Schedule A above.)
  for (const char* detour : {"<F1>kk", "<F5>k<Esc>"}) {
    SCOPED_TRACE(detour);
    headless_start(3);
    slot_set(slots::f1040_pec_you_yes, "x");
    slot_set(slots::f1040_pec_you_no, "x");
    forms.current_page = 2;
    type(detour);
    run_loop();
    EXPECT_EQ(bell_count(), 1);
    EXPECT_EQ(forms.current_page, 2);
    EXPECT_EQ(forms.current_field, 1);
    EXPECT_EQ(winstack.depth, 0);
  }
}

}  // namespace
