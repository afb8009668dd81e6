// The line editor: typing, overwrite and insert, cursor keys, deletion, ending keys, what is
// written back, what the box shows, and the bell.
#include <gtest/gtest.h>

#include <cstring>

#include "forms/forms.h"
#include "platform/platform.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

struct edit_case {
  const char* name;
  const char* start_text;
  int16_t width;
  const char* script;
  const char* result_text;
  int code;
  long bells;
};

const edit_case edit_cases[] = {
    {"typed amount", "", 10, "1500.6<Enter>", "1500.6", 13, 0},
    {"overwrite from the start", "abc", 10, "X<Enter>", "Xbc", 13, 0},
    {"overwrite full field at its end rings", "1234567890", 10, "<End>x<Enter>", "1234567890", 13,
     1},
    {"home then ten characters replace, eleventh rings", "1234567890", 10,
     "<Home>abcdefghijk<Enter>", "abcdefghij", 13, 1},
    {"insert into a full field rings anywhere", "1234567890", 10, "<Ins>x<End>y<Enter>",
     "1234567890", 13, 2},
    {"insert inside the text", "abc", 10, "<Right><Ins>X<Enter>", "aXbc", 13, 0},
    {"insert up to the width, then the bell", "abc", 5, "<Ins>123<Enter>", "12abc", 13, 1},
    {"insert switched off again overwrites", "abc", 10, "<Ins><Ins>X<Enter>", "Xbc", 13, 0},
    {"del removes under the cursor", "abc", 10, "<Right><Del><Enter>", "ac", 13, 0},
    {"backspace removes before the cursor", "abc", 10, "<End><BS><Enter>", "ab", 13, 0},
    {"backspace and left at the start do nothing", "abc", 10, "<BS><Left><Enter>", "abc", 13, 0},
    {"right and del at the end do nothing", "abc", 10, "<End><Right><Del><Enter>", "abc", 13, 0},
    {"home then end then typing appends", "ab", 10, "<End><Home><End>c<Enter>", "abc", 13, 0},
    {"blanks typed at the end stay", "ab", 10, "<End>  <Enter>", "ab  ", 13, 0},
    {"blanks after the cursor are dropped", "ab", 10, "<End>  <Left><Left><Enter>", "ab", 13, 0},
    {"tab ends as enter does", "abc", 10, "x\t", "xbc", 13, 0},
    {"shift-tab ends as up does", "abc", 10, "x<#15>", "xbc", 72, 0},
    {"ctrl-a goes to the start", "abc", 10, "<End>\x01X<Enter>", "Xbc", 13, 0},
    {"ctrl-e goes to the end", "ab", 10,
     "\x05"
     "c<Enter>",
     "abc", 13, 0},
    {"ctrl-u empties the entry wherever the cursor is", "abc def", 10, "<Right>\x15x<Enter>", "x",
     13, 0},
    {"ctrl-w deletes the word before the cursor", "abc def", 10, "<End>\x17<Enter>", "abc ", 13, 0},
    {"ctrl-w takes the blanks before the cursor with the word", "abc def", 10, "<End>  \x17<Enter>",
     "abc ", 13, 0},
    {"ctrl-w inside the text keeps what follows", "abc def", 10,
     "<End><Left><Left><Left>\x17<Enter>", "def", 13, 0},
    {"ctrl-w at the start does nothing", "abc", 10, "\x17<Enter>", "abc", 13, 0},
    {"other control keys do nothing", "abc", 10, "\x02\x06<Enter>", "abc", 13, 0},
    {"other extended keys do nothing", "abc", 10, "<#61><#100><F5>", "abc", 63, 0},
    {"characters above 127 are not typed", "", 10, "\x80\xFFz<Enter>", "z", 13, 0},
    {"esc keeps the changes", "abc", 10, "xy<Esc>", "xyc", 27, 0},
    {"f1 ends", "", 10, "1<F1>", "1", 59, 0},
    {"f2 ends", "", 10, "1<F2>", "1", 60, 0},
    {"f5 ends", "", 10, "1<F5>", "1", 63, 0},
    {"up ends", "", 10, "1<Up>", "1", 72, 0},
    {"pgup ends", "", 10, "1<PgUp>", "1", 73, 0},
    {"down ends", "", 10, "1<Down>", "1", 80, 0},
    {"pgdn ends", "", 10, "1<PgDn>", "1", 81, 0},
    {"ctrl-c ends, keeping the text", "ab", 10, "c\x03", "cb", 3, 0},
    {"one-cell box takes one character", "", 1, "xy<Enter>", "x", 13, 1},
};

class LineEditor : public ::testing::Test {
 protected:
  void SetUp() override { headless_start(3); }
};

TEST_F(LineEditor, KeysTable) {
  for (const edit_case& c : edit_cases) {
    SCOPED_TRACE(c.name);
    headless_start(3);
    char text[32] = {};
    std::strcpy(text, c.start_text);
    scr_set_cursor(5, 3);
    type(c.script);
    const long bells_before = bell_count();
    EXPECT_EQ(edit_field_text(text, c.width, 0, 0x70), c.code);
    EXPECT_STREQ(text, c.result_text);
    EXPECT_EQ(bell_count() - bells_before, c.bells);
    EXPECT_EQ(headless_keys_left(), 0);
    // The box shows the text and blanks up to its width, all in the editing colour.
    const std::string shown = screen_text(5, 3, c.width);
    EXPECT_EQ(shown, (std::string(c.result_text) + std::string(32, ' ')).substr(0, c.width));
    for (int i = 0; i < c.width; ++i) EXPECT_EQ(cell_attr(5 + i, 3), 0x70);
  }
}

TEST_F(LineEditor, DelAndBackspaceEraseTheFreedCell) {
  char text[11] = "abcdef";
  scr_set_cursor(1, 1);
  type("<Right><Del><End><BS><BS><Enter>");
  edit_field_text(text, 10, 0, 0x70);
  EXPECT_STREQ(text, "acd");
  EXPECT_TRUE(screen_shows(1, 1, "acd       "));
}

TEST_F(LineEditor, StartSplitsTheTextAtTheCursor) {
  char text[11] = "abcdef";
  scr_set_cursor(10, 4);
  type("X<Enter>");
  edit_field_text(text, 10, 2, 0x70);
  EXPECT_STREQ(text, "abXdef");
}

TEST_F(LineEditor, CursorFollowsTheTextAndInsertShowsABlock) {
  char text[11] = "abc";
  scr_set_cursor(20, 5);
  type("<End><Ins>");
  // After these keys the script runs out inside the editor: look at the cursor there.
  EXPECT_THROW(edit_field_text(text, 10, 0, 0x70), program_ended);
  EXPECT_EQ(cursor_col(), 23);
  EXPECT_EQ(cursor_row(), 5);
  int start, end;
  bios_get_cursor_shape(&start, &end);
  EXPECT_EQ(start, 0);  // block

  headless_start(3);
  scr_set_cursor(20, 5);
  type("<Ins><Enter>");
  edit_field_text(text, 10, 0, 0x70);
  bios_get_cursor_shape(&start, &end);
  EXPECT_EQ(start, 6);  // line again after the field
  EXPECT_EQ(end, 7);
  // A new call starts in overwrite mode.
  scr_set_cursor(20, 5);
  type("Z<Enter>");
  edit_field_text(text, 10, 0, 0x70);
  EXPECT_STREQ(text, "Zbc");
}

TEST_F(LineEditor, WrapsInsideTheWindow) {
  // A window 10 wide: a box starting at its column 8 continues on the next row.
  win_open(11, 6, 10, 5, box_single, "", 0x07, 0x07);
  char text[11] = "";
  scr_set_cursor(8, 1);
  type("abcdef<Enter>");
  edit_field_text(text, 6, 0, 0x70);
  EXPECT_STREQ(text, "abcdef");
  EXPECT_TRUE(screen_shows(18, 6, "abc"));
  EXPECT_TRUE(screen_shows(11, 7, "def"));
  EXPECT_EQ(cursor_col(), 14);
  EXPECT_EQ(cursor_row(), 7);

  // Left over the wrap goes back to the row above; Home goes back to the start.
  scr_set_cursor(8, 1);
  type("<End><Left><Left><Left><Left>");
  EXPECT_THROW(edit_field_text(text, 6, 0, 0x70), program_ended);
  EXPECT_EQ(cursor_col(), 20);
  EXPECT_EQ(cursor_row(), 6);
  scr_set_cursor(8, 1);
  type("<End><Home>");
  EXPECT_THROW(edit_field_text(text, 6, 0, 0x70), program_ended);
  EXPECT_EQ(cursor_col(), 18);
  EXPECT_EQ(cursor_row(), 6);
}

TEST_F(LineEditor, DisplayOnlyTakesOnlyEndingKeys) {
  char text[11] = "      1200";
  scr_set_cursor(1, 1);
  type("x<Del><BS><Ins><Home>9<F2>");
  EXPECT_EQ(edit_field_text(text, 10, 0, 0x70, 0, {.display_only = true}), 60);
  EXPECT_STREQ(text, "      1200");
  EXPECT_EQ(bell_count(), 0);
  EXPECT_EQ(headless_keys_left(), 0);
}

TEST_F(LineEditor, StaysInsideTheTextItOwns) {
  // A slot read from a file may hold no NUL: the editor reads only its bytes and writes back at
  // most width characters and the NUL, never past the slot.
  char slot[12];
  std::memcpy(slot, "12345678901", 11);
  slot[11] = 'G';
  scr_set_cursor(1, 1);
  type("<Enter>");
  edit_field_text(slot, 10, 0, 0x70, 11);
  EXPECT_STREQ(slot, "1234567890");
  EXPECT_EQ(slot[11], 'G');

  // A two-byte scratch text behind a one-cell box keeps one character.
  char scratch[3] = {'\0', '\0', 'G'};
  type("abc<Ins>d<Enter>");
  edit_field_text(scratch, 1, 0, 0x70, 2);
  EXPECT_EQ(scratch[0], 'a');
  EXPECT_EQ(scratch[1], '\0');
  EXPECT_EQ(scratch[2], 'G');
}

TEST_F(LineEditor, KeepsBytesAfterTheNulAndGivesAttrBack) {
  char slot[11] = "12345";
  scrstate.attr = 0x1E;
  scr_set_cursor(1, 1);
  type("<Del><Del><Enter>");
  edit_field_text(slot, 10, 0, 0x70);
  EXPECT_STREQ(slot, "345");
  EXPECT_EQ(slot[4], '5');  // what followed the old text stays in the slot
  EXPECT_EQ(scrstate.attr, 0x1E);
}

}  // namespace
