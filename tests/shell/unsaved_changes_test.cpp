// Unsaved changes are never lost unasked: the asterisk after "FILE:", the second exit question,
// the load question and Ctrl-C on every page, driven through the real page loop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "screen/win.h"
#include "support/files_support.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

const std::string to_page3 = "<PgDn><PgDn>";
const std::string type_wages = to_page3 + "500<Enter>";  // leaves the cursor on line 8a
const std::string leave_question = "CHANGES NOT SAVED - LEAVE ANYWAY? (Y/N)";
const std::string load_question = "CHANGES NOT SAVED - LOAD ANYWAY? (Y/N)";

// A return file whose wages are 9999.
void put_return(const std::string& name) {
  std::vector<uint8_t> bytes(taxrec_size, 0);
  std::memcpy(bytes.data() + slots::f1040_wages.offset, "      9999", 10);
  put_file(name, bytes);
}

TEST(UnsavedChanges, LeavingAsksAgainOnlyWhileChangesAreUnsaved) {
  const std::string detours = to_page3 + "<Enter><F2><Esc><F1>k<PgDn><Enter><Enter><PgUp>";
  struct exit_case {
    const char* name;
    std::string script;
    int status;
  } cases[] = {
      {"nothing typed", "<Esc>y", 0},
      {"moving, the report and a schedule mark nothing", detours + "<Esc>y", 0},
      {"a letter typed and rubbed out", "a<BS><Enter><Esc>y", 0},
      {"typed, then yes twice", type_wages + "<Esc>yY", 0},
      {"typed, Esc then yes", type_wages + "<Esc><Esc>y", 0},
      {"typed, then no", type_wages + "<Esc>yn", keys_exhausted_status},
      {"typed, then Esc", type_wages + "<Esc>y<Esc>", keys_exhausted_status},
      {"typed, then another key", type_wages + "<Esc>y<Enter>", keys_exhausted_status},
      {"Ctrl-C, yes twice", type_wages + "\x03yy", 0},
      {"Ctrl-C, no", type_wages + "\x03n", keys_exhausted_status},
      {"Ctrl-C with nothing unsaved", "\x03y", 0},
  };
  for (const exit_case& c : cases) {
    SCOPED_TRACE(c.name);
    // After leaving, a key closes the exit screen.
    EXPECT_EQ(run(c.script + (c.status == 0 ? "k" : "")), c.status);
    EXPECT_EQ(headless_keys_left(), 0);
    if (c.status == 0) continue;
    // Back on the page as it was: line 8a of page 3, the typed wages kept, no window left.
    EXPECT_EQ(forms.current_page, 2);
    EXPECT_EQ(forms.current_field, 2);
    EXPECT_EQ(slot_str(slots::f1040_wages), "       500");
    EXPECT_EQ(winstack.depth, 0);
    EXPECT_TRUE(screen_shows(1, 1, "INCOME"));
  }
  // The second question, in the first one's style: a box at column 1, row 3, after a bell.
  run(type_wages + "<Esc>y");
  EXPECT_TRUE(screen_shows(3, 4, leave_question));
  EXPECT_EQ(static_cast<uint8_t>(cell_char(1, 2)), 0xDA);
  EXPECT_EQ(static_cast<uint8_t>(cell_char(45, 6)), 0xD9);
  EXPECT_EQ(cell_attr(3, 4), 0x70);
  EXPECT_EQ(bell_count(), 2);
  // Ctrl-C asks the first question, as Esc does.
  run(type_wages + "\x03");
  EXPECT_TRUE(screen_shows(3, 4, "EXIT TO DOS?"));
}

TEST(UnsavedChanges, CtrlCAsksOnSchedulesAndWorksheetsAndComesBack) {
  struct form_case {
    const char* name;
    std::string open;    // F2 on the 1040 line
    std::string typing;  // a typed entry on the form's first page
    int line_page, line_field;
  } cases[] = {
      {"Schedule A", repeat("<PgDn>", 4) + "<F2>", "<Enter>7<Enter>", 4, 0},
      {"IRA worksheet", repeat("<PgDn>", 3) + repeat("<Enter>", 6) + "<F2>", "y<Enter>", 3, 8},
  };
  for (const form_case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string typed = c.open + c.typing;
    // Ctrl-C, then no: the same field of the same page of the form, as it was.
    EXPECT_EQ(run(typed), keys_exhausted_status);
    const int16_t field = forms.current_field;
    const std::string page = screen_dump();
    for (const char* no : {"\x03n", "\x03y<Esc>"}) {
      EXPECT_EQ(run(typed + no), keys_exhausted_status) << no;
      EXPECT_EQ(forms.current_field, field) << no;
      EXPECT_EQ(screen_dump(), page) << no;
      EXPECT_EQ(winstack.depth, 0) << no;
    }
    // Esc afterwards still leaves the form for the 1040 line it was opened from.
    run(typed + "\x03n<Esc>");
    EXPECT_EQ(forms.current_page, c.line_page);
    EXPECT_EQ(forms.current_field, c.line_field);
    // Yes twice ends the program from inside the form (a key closes the exit screen); with
    // nothing typed, yes once.
    EXPECT_EQ(run(typed + "\x03yyk"), 0);
    EXPECT_EQ(run(c.open + "\x03yk"), 0);
  }
}

TEST(UnsavedChanges, AsteriskFollowsTheFileNameOnEveryPage) {
  temp_cwd dir;
  // A new return: right after "FILE:" once a typed entry changed it, on every page.
  run(type_wages);
  EXPECT_TRUE(screen_shows(60, 25, "FILE: * "));
  for (int page = 0; page < form1040_page_count; ++page) {
    run(type_wages + repeat("<PgDn>", page));
    EXPECT_EQ(screen_text(60, 25, 8), "FILE: * ") << page;
  }
  // At once, however the field was left: here with Esc, under the exit question.
  run(to_page3 + "500<Esc>");
  EXPECT_TRUE(screen_shows(60, 25, "FILE: * "));
  EXPECT_TRUE(screen_shows(3, 4, "EXIT TO DOS?"));
  run(type_wages + "<PgDn><PgDn><F2>");  // Schedule A
  EXPECT_TRUE(screen_shows(60, 25, "FILE: * "));
  // Nothing typed, or nothing changed: no asterisk.
  run(to_page3 + "<Enter><Enter>");
  EXPECT_TRUE(screen_shows(60, 25, "FILE:   "));
  // Saving clears it and the name shows alone; typing again brings it back after the name.
  run(type_wages + "<F5>SHOME<Enter>");
  EXPECT_TRUE(screen_shows(60, 25, "FILE: HOME.tax    "));
  EXPECT_FALSE(platform_unsaved());
  run(type_wages + "<F5>SHOME<Enter>y" + "<Up>1<Enter>");
  EXPECT_TRUE(screen_shows(60, 25, "FILE: HOME.tax*   "));
  EXPECT_TRUE(platform_unsaved());
  // A loaded return starts without it; the list's blanks after the name are left off.
  put_return("SMITH.tax");
  run("<F5>LS<Enter>" + to_page3);
  EXPECT_TRUE(screen_shows(60, 25, "FILE: SMITH.tax   "));
  run("<F5>LS<Enter>" + to_page3 + "1<Enter>");
  EXPECT_TRUE(screen_shows(60, 25, "FILE: SMITH.tax*  "));
}

TEST(UnsavedChanges, LoadingOverChangesAsksFirst) {
  temp_cwd dir;
  put_return("SMITH.tax");
  struct load_case {
    const char* name;
    std::string script;
    const char* wages;
    const char* file;
  } cases[] = {
      // After an answer that loads nothing the menu is back, and drops one key typed ahead.
      {"nothing unsaved: loaded at once", "<F5>L<Enter>", "      9999", "SMITH.tax   "},
      {"unsaved, yes", type_wages + "<F5>L<Enter>y", "      9999", "SMITH.tax   "},
      {"unsaved, Y", type_wages + "<F5>L<Enter>Y", "      9999", "SMITH.tax   "},
      {"unsaved, no", type_wages + "<F5>L<Enter>nk<Esc>", "       500", ""},
      {"unsaved, Esc", type_wages + "<F5>L<Enter><Esc>k<Esc>", "       500", ""},
  };
  for (const load_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.script), keys_exhausted_status);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_EQ(slot_str(slots::f1040_wages), c.wages);
    EXPECT_STREQ(rec.cur_file_name, c.file);
    EXPECT_EQ(winstack.depth, 0);
    // Loaded means nothing unsaved; kept means the changes are still unsaved.
    EXPECT_EQ(platform_unsaved(), std::string(c.file).empty());
  }
  // The question: in the file dialogs' box at column 20, row 8, after a bell.
  run(type_wages + "<F5>L<Enter>");
  EXPECT_TRUE(screen_shows(21, 9, load_question));
  EXPECT_EQ(bell_count(), 1);
}

// What the platform was told when the keys ran out, in the middle of whatever was going on.
bool unsaved_when_keys_ran_out = false;
[[noreturn]] void note_unsaved_and_end(int status) {
  unsaved_when_keys_ran_out = platform_unsaved();
  throw program_ended{status};
}
void note_unsaved_at_end() {
  set_exit_hook(note_unsaved_and_end);
}

// Text typed into a box of the return and not yet left is an unsaved change for the platform
// (whose too-small message then keeps the program running), and stops being one once the text is
// as it was; leaving the box keeps it as a change of the return. Text typed outside the return,
// as a file name to save under, is none.
TEST(UnsavedChanges, TypedTextNotYetLeftIsAnUnsavedChange) {
  temp_cwd dir;
  const struct {
    const char* name;
    std::string script;
    bool unsaved;
  } cases[] = {
      {"nothing typed", "", false},
      {"a name typed", "JOHN", true},
      {"a name typed and rubbed out", "JOHN<BS><BS><BS><BS>", false},
      {"a name typed, the cursor moved", "JOHN<Left><Left>", true},
      {"an amount typed", to_page3 + "500", true},
      {"an amount typed and rubbed out", to_page3 + "5<BS>", false},
      {"a name typed and left", "JOHN<Enter>", true},
      {"a file name half typed", "<F5>SHOM", false},
      {"saved, then a name typed", "A<F5>SHOME<Enter>J", true},
      {"saved, nothing typed since", "A<F5>SOTHER<Enter>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unsaved_when_keys_ran_out = !c.unsaved;
    EXPECT_EQ(run(c.script, note_unsaved_at_end), keys_exhausted_status);
    EXPECT_EQ(unsaved_when_keys_ran_out, c.unsaved);
    // Once the editor has ended (here by the end of the keys), only the return's own mark is left.
    EXPECT_EQ(platform_unsaved(), unsaved_changes(ses));
  }
  // Esc on the half-typed name keeps it and asks the second question; no goes back to it.
  EXPECT_EQ(run("JOHN<Esc>yn"), keys_exhausted_status);
  EXPECT_EQ(slot_str(slots::f1040_first_name).substr(0, 4), "JOHN");
  EXPECT_EQ(run("JOHN<Esc>y"), keys_exhausted_status);
  EXPECT_TRUE(screen_shows(3, 4, leave_question));
}

}  // namespace
