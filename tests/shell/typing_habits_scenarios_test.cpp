// Ordinary typing habits through the page loop: each entry either gives "Not a valid number." or
// does what the user meant, a key that opens a worksheet keeps its meaning once the worksheet is
// closed, code page letters go into text boxes, and the save prompt takes the name as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "cli/record_json.h"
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
// Line 13 is seven fields below line 7, line 12 six.
const std::string to_line13 = to_page3 + repeat("<Enter>", 7);
const std::string to_line12 = to_page3 + repeat("<Enter>", 6);
// Schedule A from page 5's deductions line; its second field is state and local income taxes.
const std::string to_state_taxes = repeat("<PgDn>", 4) + "<F2><Enter>";

bool not_a_number_notice_up() {
  return screen_shows(11, 11, "Not a valid number.") && winstack.depth == 1;
}

TEST(NoSilentMisreads, TextThatWouldReadAsAnotherAmountIsRefused) {
  struct misread_case {
    const char* name;
    std::string keys;
    slot_ref line;
    const char* typed;
  } cases[] = {
      {"a blank between digits on line 7", to_page3 + "58 500<Enter>", f1040_wages, "58 500"},
      {"a sign after the digits on line 13", to_line13 + "2000-<Enter>", f1040_capital_gain,
       "2000-"},
      {"a comma, left by PgDn", to_page3 + "15,00<PgDn>", f1040_wages, "15,00"},
  };
  for (const misread_case& c : cases) {
    SCOPED_TRACE(c.name);
    run(c.keys);
    EXPECT_TRUE(not_a_number_notice_up());
    EXPECT_EQ(slot_str(c.line), c.typed);
  }
  // Corrected after the notice, the line takes the amount meant.
  run(to_page3 + "58 500<Enter>k58500<Enter><F1>");
  EXPECT_EQ(slot_str(f1040_wages), "     58500");
  EXPECT_EQ(calc.total_income, 58500);
}

TEST(NoSilentMisreads, HomeAndANewAmountReplaceTheOldOne) {
  // 30,000 stands right-aligned; Home (or Ctrl-A) and the new amount replace it whole, however
  // many digits the new amount has. Any editing key after Home edits the old amount instead.
  struct home_case {
    const char* keys;
    const char* wages;
  } cases[] = {
      {"<Home>35000<Enter>", "     35000"},
      {"<Home>350000<Enter>", "    350000"},
      {"<Home>4<Enter>", "         4"},
      {"<Home>500<Enter>", "       500"},
      {"\x01"
       "500<Enter>",
       "       500"},
      {"<End><Home>9<Enter>", "         9"},
      {"<Home><Del>5<Enter>", "      5000"},
      {"<Home><Right>5<Enter>", "     35000"},
      {"<Home><Ins>1<Enter>", "    130000"},
  };
  for (const home_case& c : cases) {
    SCOPED_TRACE(c.keys);
    run(to_page3 + c.keys, [] { slot_set(f1040_wages, "     30000"); });
    EXPECT_EQ(slot_str(f1040_wages), c.wages);
  }
  // While it is edited the amount stands from the box's first cell, the cursor on its first digit.
  run(to_page3 + "<Home>", [] { slot_set(f1040_wages, "     30000"); });
  EXPECT_TRUE(screen_shows(68, 3, "30000     "));
  EXPECT_EQ(cursor_col(), 68);
  // A text box keeps its blanks and today's Home: it goes to the first cell and types over it.
  run("<Home>J<Enter>", [] { slot_set(f1040_first_name, " ANN"); });
  EXPECT_EQ(slot_str(f1040_first_name), "JANN");
  run("<Home>J<Enter>", [] { slot_set(f1040_first_name, "ANN"); });
  EXPECT_EQ(slot_str(f1040_first_name), "JNN");
}

TEST(KeysOfToday, TabShiftTabAndTheEditingKeysThroughThePages) {
  // Tab leaves line 7 as Enter does (the amount checked and written whole), Shift-Tab as Up.
  run(to_page3 + "<Enter>");
  const int16_t line8a = forms.current_field;
  run(to_page3 + "1500.6<Tab>");
  EXPECT_EQ(slot_str(f1040_wages), "      1501");
  EXPECT_EQ(forms.current_page, 2);
  EXPECT_EQ(forms.current_field, line8a);
  run(to_page3 + "<Tab><Tab><#15>");
  EXPECT_EQ(forms.current_field, line8a);
  // Shift-Tab on the page's first field goes to the page above, as Up does.
  run(to_page3 + "<#15>");
  EXPECT_EQ(forms.current_page, 1);
  // Tab checks the field as Enter does: a refused entry stays current.
  run(to_page3 + "5x<Tab>");
  EXPECT_TRUE(not_a_number_notice_up());
  // Ctrl-U empties line 7, and the figures follow once it is left.
  run(to_page3 + "\x15<Enter><F1>", [] { slot_set(f1040_wages, "     18000"); });
  EXPECT_EQ(slot_str(f1040_wages), "");
  EXPECT_EQ(calc.total_income, 0);
  // Ctrl-E and Ctrl-W: the last word of the address retyped.
  run(repeat("<Enter>", 6) +
          "\x05\x17"
          "LANE<Enter>",
      [] { slot_set(f1040_home_address, "12 ELM ST"); });
  EXPECT_EQ(slot_str(f1040_home_address), "12 ELM LANE");
}

TEST(KeysOfToday, AltUGivesBackWhatTheLineHeldBeforeItsLastChange) {
  const auto wages_18000 = [] {
    slot_set(f1040_status_single, "X");
    slot_set(f1040_wages, "     18000");
  };
  // Line 7 retyped and left, then Alt+U back on it: 18,000 again, and the report follows.
  run(to_page3 + "500<Enter><Up><#22><F1>", wages_18000);
  EXPECT_EQ(slot_str(f1040_wages), "     18000");
  EXPECT_EQ(calc.total_income, 18000);
  // The field stays current and shows it at once.
  run(to_page3 + "500<Enter><Up><#22>", wages_18000);
  EXPECT_TRUE(screen_shows(68, 3, "     18000"));
  EXPECT_EQ(forms.current_field, 1);
  EXPECT_EQ(bell_count(), 0);
  // Once: a second Alt+U has nothing to give back and rings the bell.
  run(to_page3 + "500<Enter><Up><#22><#22>", wages_18000);
  EXPECT_EQ(slot_str(f1040_wages), "     18000");
  EXPECT_EQ(bell_count(), 1);
  // Half typed, Alt+U gives back what the box held when the cursor came to it.
  run(to_page3 + "999<#22><Enter><F1>", wages_18000);
  EXPECT_EQ(slot_str(f1040_wages), "     18000");
  EXPECT_EQ(calc.total_income, 18000);
  // Each field keeps its own: line 8a changed after line 7, and line 7's change still undone.
  run(to_page3 + "500<Enter>40<Enter><Up><Up><#22><F1>", wages_18000);
  EXPECT_EQ(slot_str(f1040_wages), "     18000");
  EXPECT_EQ(slot_str(f1040_taxable_interest), "        40");
  // A new return forgets the old one's changes.
  run(to_page3 + "500<Enter><Up><F5>Ny", wages_18000);
  ASSERT_EQ(forms.current_page, 2);
  ASSERT_EQ(forms.current_field, 1);
  run(to_page3 + "500<Enter><Up><F5>Ny<#22>", wages_18000);
  EXPECT_EQ(slot_str(f1040_wages), "");
  EXPECT_EQ(bell_count(), 2);  // the question's, and Alt+U's with nothing to give back
}

TEST(Mouse, AClickOnAFieldGoesThereLeavingTheFieldAsAnyKeyDoes) {
  // The Single box from page 1's first field.
  run("<@4,16>x<Enter>");
  EXPECT_EQ(slot_str(f1040_status_single), "x");
  // From line 7, typed and left by a click on line 8a's label: checked and written whole.
  run(to_page3 + "<Enter>");
  const int16_t line8a = forms.current_field;
  run(to_page3 + "1500.6<@3,5>");
  EXPECT_EQ(slot_str(f1040_wages), "      1501");
  EXPECT_EQ(forms.current_field, line8a);
  // A refused entry keeps the field current.
  run(to_page3 + "15,00<@70,5>");
  EXPECT_TRUE(not_a_number_notice_up());
  run(to_page3 + "15,00<@70,5>k");
  EXPECT_NE(forms.current_field, line8a);
  // A click on nothing (a heading, a blank cell) does nothing: the entry goes on.
  run(to_page3 + "15<@1,1><@79,6>00<Enter>");
  EXPECT_EQ(slot_str(f1040_wages), "      1500");
}

TEST(Mouse, AClickOnAKeyOfTheStatusRowDoesWhatTheKeyDoes) {
  // "  <F1>Report   <F2>Form   <F3>Help   <F5>Menu   <ESC>Exit" on row 25.
  run("<@3,25>");
  EXPECT_NE(screen_dump().find("<< PRESS ANY KEY TO EXIT"), std::string::npos) << screen_dump();
  run("<@12,25>");  // the word after the key counts too
  EXPECT_NE(screen_dump().find("<< PRESS ANY KEY TO EXIT"), std::string::npos);
  run(to_line13 + "<@20,25>");
  EXPECT_TRUE(screen_shows(21, 9, "ORVEX does not work out the form behind"));
  run(to_page3 + "<@30,25>");
  EXPECT_NE(screen_dump().find("Wages"), std::string::npos);
  EXPECT_EQ(winstack.depth, 1);  // the help window
  run("<@40,25>");
  EXPECT_TRUE(screen_shows(2, 2, "Load a file"));
  run("<@53,25>");
  EXPECT_TRUE(screen_shows(3, 4, "EXIT TO DOS?"));
  // Between the keys a click does nothing.
  run("<@14,25>J<Enter>");
  EXPECT_EQ(winstack.depth, 0);
  EXPECT_EQ(slot_str(f1040_first_name), "J");
}

TEST(Mouse, AClickOnAMenuItemOrAListedReturnChoosesIt) {
  // "Save a file", the file menu's second item, at row 3.
  run("<F5><@4,3>");
  EXPECT_NE(screen_dump().find("Name of file to save:"), std::string::npos) << screen_dump();
  // Outside the menu's items a click does nothing: the menu stays.
  run("<F5><@40,12>");
  EXPECT_TRUE(screen_shows(2, 2, "Load a file"));
  // Two saved returns listed: a click on the second loads it.
  temp_cwd dir;
  run("A<F5>Saaa<Enter><Home>B<F5>Sbbb<Enter>");
  run("<F5>L");
  const std::string shown = screen_dump();
  const size_t at = shown.find("bbb.tax");
  ASSERT_NE(at, std::string::npos) << shown;
  const int row = static_cast<int>(std::count(shown.begin(), shown.begin() + at, '\n')) + 1;
  const int col = static_cast<int>(at - shown.rfind('\n', at));
  run("<F5>L<@" + std::to_string(col) + "," + std::to_string(row) + ">");
  EXPECT_EQ(std::string(rec.cur_file_name).substr(0, 8), "bbb.tax ");
  EXPECT_EQ(slot_str(f1040_first_name), "B");
}

TEST(WrittenAmounts, TakenAndRefusedAlikeByTheScreensAndTheImport) {
  struct written_case {
    const char* written;
    const char* imported;  // the slot's text after an import; nullptr: refused
    const char* on_line7;  // line 7 after Enter; nullptr: "Not a valid number."
    double total_income;   // the report's total income, where the wages make it
  } cases[] = {
      {"$1,234.50", "1234.50", "      1235", 1235},
      {"1,234", "1234", "      1234", 1234},
      {"(500)", "-500", "      -500", -500},
      {"+500", "500", "       500", 500},
      {"$500", "500", "       500", 500},
      {"-$1,000", "-1000", "     -1000", -1000},
      {"($1,234)", "-1234", "     -1234", -1234},
      {"12,345,678", "12345678", "  12345678", 12345678},
      {" $75 ", "75", "        75", 75},
      {"1500.6", "1500.6", "      1501", 1501},  // plain amounts as before
      {"-25", "-25", "       -25", -25},
      {"1,23", nullptr, nullptr, 0},
      {"1.234,50", nullptr, nullptr, 0},
      {"1234,567", nullptr, nullptr, 0},
      {",500", nullptr, nullptr, 0},
      {"1,2345", nullptr, nullptr, 0},
      {"1,234.5,0", nullptr, nullptr, 0},
      {"(500", nullptr, nullptr, 0},
      {"500)", nullptr, nullptr, 0},
      {"(-500)", nullptr, nullptr, 0},
      {"+-5", nullptr, nullptr, 0},
      {"$-500", nullptr, nullptr, 0},
      {"$ 500", nullptr, nullptr, 0},
      {"$", nullptr, nullptr, 0},
      {"()", nullptr, nullptr, 0},
  };
  for (const written_case& c : cases) {
    SCOPED_TRACE(c.written);
    // Typed into line 7 and left with Enter; the report's total income follows a gain.
    if (c.on_line7 == nullptr) {
      run(to_page3 + c.written + "<Enter>");
      EXPECT_TRUE(not_a_number_notice_up());
      EXPECT_EQ(slot_str(f1040_wages), c.written);
    } else {
      run(to_page3 + c.written + "<Enter><F1>");
      EXPECT_EQ(slot_str(f1040_wages), c.on_line7);
      if (c.total_income > 0) {
        EXPECT_EQ(calc.total_income, c.total_income);
      }
    }
    // Imported as the wages' text.
    uint8_t out[taxrec_size];
    std::string error;
    const bool taken =
        record_from_json(std::string(R"({"f1040_wages": ")") + c.written + "\"}", out, error);
    if (c.imported == nullptr) {
      EXPECT_FALSE(taken);
      EXPECT_EQ(error, std::string("f1040_wages: \"") + c.written + "\" is not a valid number");
    } else {
      ASSERT_TRUE(taken) << error;
      EXPECT_EQ(
          bounded_text(reinterpret_cast<const char*>(out + f1040_wages.offset), f1040_wages.size),
          c.imported);
    }
  }
  // A loss in brackets on line 13 is a loss: beyond the yearly limit it brings the notice.
  run(to_line13 + "(5,000)<Enter>");
  EXPECT_EQ(slot_str(f1040_capital_gain), "     -5000");
  EXPECT_TRUE(screen_shows(11, 15, "Your capital loss exceeds the maximum allowed."));
}

TEST(NoSilentMisreads, EscFromAScheduleChecksTheFieldFirst) {
  // 54,00 on Schedule A's state and local taxes: Esc gives the notice and the schedule stays
  // on the field; corrected, Esc leaves with the amount meant.
  run(to_state_taxes + "54,00<Esc>");
  EXPECT_TRUE(not_a_number_notice_up());
  run(to_state_taxes + "54,00<Esc>k");
  EXPECT_EQ(slot_str(scha_state_local_tax), "54,00");
  EXPECT_TRUE(screen_shows(13, 17, "State and local income taxes"));
  EXPECT_EQ(cursor_row(), 17);
  run(to_state_taxes + "54,00<Esc>k5400<Esc>");
  EXPECT_EQ(slot_str(scha_state_local_tax), "      5400");
  EXPECT_EQ(calc.itm_taxes, 5400);
  EXPECT_EQ(forms.current_page, 4);  // back on the 1040's page 5
  // A worksheet's amount is checked the same way (the 28% worksheet, from line 13).
  run(to_line13 + "5000<Enter>12 000<Esc>", [] {
    slot_set(f1040_status_single, "X");
    slot_set(f1040_wages, "200000");
  });
  EXPECT_TRUE(not_a_number_notice_up());
  EXPECT_EQ(slot_str(wks_cg_net_long_term_gain), "12 000");
}

void high_income() {
  slot_set(f1040_status_single, "X");
  slot_set(f1040_wages, "200000");
}

TEST(WorksheetFromALine, TheKeyThatLeftTheLineIsCarriedOutAfterIt) {
  // A gain on line 13 above the 28% bracket opens the worksheet, whatever key leaves the line;
  // Esc closes it, and the key then does what it does on line 13.
  struct carried_case {
    const char* key;
    int page, field;  // where the cursor is afterwards (page from 0, field index)
  } cases[] = {
      {"<Enter>", 2, 11},  // line 14
      {"<Down>", 2, 11},
      {"<PgUp>", 1, 1},  // page 2's first field
      {"<PgDn>", 3, 0},  // page 4's first field
  };
  for (const carried_case& c : cases) {
    SCOPED_TRACE(c.key);
    run(to_line13 + "5000" + c.key + "<Esc>", high_income);
    EXPECT_EQ(winstack.depth, 0);
    EXPECT_EQ(forms.current_page, c.page);
    EXPECT_EQ(forms.current_field, c.field);
    EXPECT_EQ(slot_str(f1040_capital_gain), "      5000");
  }
  // F1 shows the report after the worksheet; a key there comes back to line 13.
  run(to_line13 + "5000<F1><Esc>", high_income);
  EXPECT_NE(screen_dump().find("<< PRESS ANY KEY TO EXIT"), std::string::npos) << screen_dump();
  run(to_line13 + "5000<F1><Esc>k", high_income);
  EXPECT_EQ(forms.current_page, 2);
  EXPECT_EQ(forms.current_field, 10);
  // F2 gives line 13's own answer: its form is not worked out here.
  run(to_line13 + "5000<F2><Esc>", high_income);
  EXPECT_TRUE(screen_shows(21, 9, "ORVEX does not work out the form behind"));
  // Line 12's worksheet (self-employed health insurance) the same way: PgDn reaches page 4.
  run(to_line12 + "500<PgDn><Esc>");
  EXPECT_EQ(forms.current_page, 3);
  EXPECT_EQ(slot_str(f1040_business_income), "       500");
}

// The IRA worksheet from line 23a (six fields down page 4): "y" to the age question, then its
// second screen, whose first field is the plan question and second the earned income.
const std::string ira_screen2 = repeat("<PgDn>", 3) + repeat("<Enter>", 6) + "<F2>y<PgDn>";

TEST(WorksheetFromALine, TheIraEarnedIncomeFollowsLine7UntilTyped) {
  const auto wages_30000 = [] {
    slot_set(f1040_status_single, "X");
    slot_set(f1040_wages, "     30000");
  };
  // Not covered by a plan: the maximum is the earned income up to 2,000, at once.
  run(ira_screen2 + "n<Enter>", wages_30000);
  EXPECT_EQ(slot_str(wks_ira_earned_income), "     30000");
  EXPECT_TRUE(screen_shows(50, 6, "     30000"));
  EXPECT_EQ(std::string(calc.calc_ira_max_you), "      2000");
  // The wages changed on page 3 afterwards: the copy follows them.
  run(ira_screen2 + "n<Enter><Esc><PgUp>1500<Enter><PgDn>" + repeat("<Enter>", 6) + "<F2><PgDn>",
      wages_30000);
  EXPECT_EQ(slot_str(wks_ira_earned_income), "      1500");
  EXPECT_TRUE(screen_shows(50, 6, "      1500"));
  // Typed over, it stands when the wages change.
  run(ira_screen2 + "n<Enter>1200<Enter><Esc><PgUp>1500<Enter><PgDn>" + repeat("<Enter>", 6) +
          "<F2><PgDn>",
      wages_30000);
  EXPECT_EQ(slot_str(wks_ira_earned_income), "      1200");
  EXPECT_EQ(std::string(calc.calc_ira_max_you), "      1200");
}

TEST(CodePageLetters, TextBoxesTakeThemAsTheirByte) {
  struct letters_case {
    std::string typed;  // as the key reader delivers it: code page 437 bytes
    slot_ref box;
    int col, row;  // where the box begins
  } cases[] = {
      {"Jos\x82", f1040_first_name, 22, 4},   // José
      {"M\x81ller", f1040_last_name, 46, 4},  // Müller
      {"Pe\xA4"
       "a \xAB",
       f1040_home_address, 23, 8},  // Peña ½
  };
  for (const letters_case& c : cases) {
    SCOPED_TRACE(c.typed);
    headless_start(3);
    // The box is reached from page 1's first field.
    const int fields_down = c.box.offset == f1040_first_name.offset  ? 0
                            : c.box.offset == f1040_last_name.offset ? 1
                                                                     : 6;
    type(repeat("<Enter>", fields_down) + c.typed + "<Enter>");
    run_loop();
    EXPECT_EQ(slot_str(c.box), c.typed);
    EXPECT_EQ(screen_text(c.col, c.row, static_cast<int>(c.typed.size())), c.typed);
  }
  // Saved, the record's bytes are the file's.
  temp_cwd dir;
  run("Jos\x82<Enter><F5>Sjose<Enter>");
  const std::vector<uint8_t> file = get_file("jose.tax");
  ASSERT_EQ(file.size(), 2915u);
  EXPECT_EQ(std::string(file.begin() + f1040_first_name.offset,
                        file.begin() + f1040_first_name.offset + 5),
            std::string("Jos\x82", 5));
  // In an amount a letter is no number.
  run(to_page3 + "1\x82<Enter>");
  EXPECT_TRUE(not_a_number_notice_up());
}

TEST(SavePrompt, TheNameIsTheNameTyped) {
  struct name_case {
    const char* typed;
    const char* file;  // the file written, or "" for none
    const char* why;   // the refusal's reason
  } cases[] = {
      {"baker", "baker.tax", ""},
      {"baker.tax", "baker.tax", ""},
      {"Baker.TAX", "Baker.tax", ""},
      {"abcdefgh.tax", "abcdefgh.tax", ""},
      {"baker.ta", "baker.ta.tax", ""},
      {"abcdefghi", "", "A name has at most 8 characters."},
      {"toolongname", "", "A name has at most 8 characters."},
      {".tax", "", "Type a name of 1 to 8 characters."},
      {"..", "", "A name is more than dots."},
      {"a/b", "", "Any letters, digits or signs but /."},
  };
  for (const name_case& c : cases) {
    SCOPED_TRACE(c.typed);
    temp_cwd dir;
    run(std::string("<F5>S") + c.typed + "<Enter>");
    if (*c.file == '\0') {
      EXPECT_TRUE(dir_names().empty());
      EXPECT_TRUE(screen_shows(21, 9, "Bad File Name. Try Again."));
      EXPECT_TRUE(screen_shows(21, 10, c.why));
      EXPECT_TRUE(screen_shows(21, 12, "        <PRESS ANY KEY>"));
    } else {
      EXPECT_EQ(dir_names(), std::vector<std::string>{c.file});
      EXPECT_EQ(std::string(rec.cur_file_name), c.file);
    }
  }
}

}  // namespace
