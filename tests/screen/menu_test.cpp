// The pop-up menu and the pick list, driven by scripted keys on the headless screen.
#include "screen/menu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "support/headless.h"

namespace {

constexpr int16_t ended = -999;

// Runs the menu; when the scripted keys run out first, answers `ended` with the menu on screen.
int16_t run_menu(const menu_item* items, int16_t col = 1, int16_t row = 2) {
  try {
    return menu_run(items, col, row, scrstate.hilite_attr, scrstate.normal_attr);
  } catch (const program_ended&) {
    return ended;
  }
}

const menu_item plain_menu[] = {
    {"Load a file", nullptr, 11},
    {"Save a file", nullptr, 22},
    {"Quit", nullptr, 33},
    {"", nullptr, 0},
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { headless_start(3); }
};

TEST_F(MenuTest, DrawsItemsWithBarAndBrightSelectionLetters) {
  key(scan_down);
  EXPECT_EQ(run_menu(plain_menu), ended);
  // Asked for at column 1, row 2: the border lies on column 1 and row 1, the items from row 2.
  EXPECT_EQ(cell_char(1, 1), '\xDA');
  EXPECT_TRUE(screen_shows(2, 2, "Load a file"));
  EXPECT_TRUE(screen_shows(2, 3, "Save a file"));
  EXPECT_TRUE(screen_shows(2, 4, "Quit"));
  EXPECT_EQ(cell_char(13, 3), '\xB3');  // the window is as wide as the longest item
  // The second item carries the bar (07h), the others the box colour (70h); capitals are bright.
  EXPECT_EQ(cell_attr(2, 3), 0x0F);
  EXPECT_EQ(cell_attr(3, 3), 0x07);
  EXPECT_EQ(cell_attr(2, 2), 0x78);
  EXPECT_EQ(cell_attr(3, 2), 0x70);
  EXPECT_EQ(cell_attr(2, 4), 0x78);
}

TEST_F(MenuTest, ArrowsWrapAndLettersChoose) {
  const menu_item shared_letters[] = {
      {"One Two", nullptr, 1}, {"Two Three", nullptr, 2}, {"Four", nullptr, 3}, {"", nullptr, 0}};
  struct {
    const char* name;
    const menu_item* menu;
    std::vector<int> script;  // bytes; values above 255 are extended keys (scan + 256)
    int16_t answer;
  } cases[] = {
      {"Up from the first item selects the last", plain_menu, {256 + scan_up, '\r'}, 33},
      {"Down from the last item selects the first",
       plain_menu,
       {256 + scan_up, 256 + scan_down, '\r'},
       11},
      {"Down moves one item", plain_menu, {256 + scan_down, '\r'}, 22},
      {"a lower-case letter chooses its item", plain_menu, {'s'}, 22},
      {"a letter of two items chooses the later", shared_letters, {'t'}, 2},
      {"a letter only in lower case does nothing", plain_menu, {'z', 'o', '\x1b'}, 0},
      {"a blank does nothing", plain_menu, {' ', '\r'}, 11},
      {"Esc answers 0", plain_menu, {256 + scan_down, '\x1b'}, 0},
  };
  for (const auto& c : cases) {
    headless_start(3);
    for (int k : c.script) {
      if (k > 255) {
        key(k - 256);
      } else {
        keys(std::string(1, static_cast<char>(k)));
      }
    }
    EXPECT_EQ(run_menu(c.menu), c.answer) << c.name;
  }
}

// An action that answers 0 the first time it is called and 1 afterwards.
int action_calls = 0;
int16_t action_emphasis = -1;
int16_t second_time_lucky(void*) {
  action_emphasis = scrstate.hotkey_emphasis;
  // An action that leaves a window of its own above the menu: the menu comes back on top.
  win_open(30, 10, 10, 3, box_single, "", scrstate.normal_attr, scrstate.normal_attr);
  return static_cast<int16_t>(action_calls++ == 0 ? 0 : 1);
}

const menu_item action_menu[] = {
    {"Act", second_time_lucky, 0},
    {"Skip", nullptr, 99},
    {"Pass", nullptr, 77},
    {"", nullptr, 0},
};

TEST_F(MenuTest, ActionAnsweringZeroKeepsMenuOpenAndDropsOneWaitingKey) {
  scr_print_at(1, 10, "page beneath");
  std::string before = screen_dump();
  action_calls = 0;
  // Enter runs the action (0); the waiting Down is dropped whole, so neither the Down nor its
  // scan code (the letter P) moves the bar; Enter runs the action again (1).
  keys("\r");
  key(scan_down);
  keys("\r");
  EXPECT_EQ(run_menu(action_menu), 1);
  EXPECT_EQ(action_calls, 2);
  EXPECT_EQ(action_emphasis, 0);  // windows of an action show plain capitals
  EXPECT_EQ(scrstate.hotkey_emphasis, 0);
  EXPECT_EQ(headless_keys_left(), 0);
  // The action's windows were left open; closing the menu still shows its own area as before.
  win_close_top();
  win_close_top();
  EXPECT_EQ(screen_dump(), before);
}

TEST_F(MenuTest, ATypedKeyWaitingAfterAnActionIsDroppedToo) {
  action_calls = 0;
  keys("\rs\r");  // the waiting s would choose Skip (99) if it reached the menu
  EXPECT_EQ(run_menu(action_menu), 1);
  EXPECT_EQ(action_calls, 2);
}

TEST_F(MenuTest, EscAfterAnActionAnsweringZeroAnswersZero) {
  action_calls = 0;
  keys("\rx\x1b");
  EXPECT_EQ(run_menu(action_menu), 0);
  EXPECT_EQ(action_calls, 1);
}

TEST_F(MenuTest, MenuIsRaisedAgainAfterAnAction) {
  action_calls = 0;
  keys("\rx");
  EXPECT_EQ(run_menu(action_menu, 30, 10), ended);
  // The action's window covered the menu; after the action the menu is on top again.
  EXPECT_EQ(winstack.cur, 1);
  EXPECT_TRUE(screen_shows(30, 10, "Act "));
}

TEST_F(MenuTest, ClosingGivesTheCallersWindowItsCursorBack) {
  win_open(20, 10, 30, 5, box_single, "", scrstate.normal_attr, scrstate.normal_attr);
  scr_cursor_style(2);
  scr_set_cursor(4, 3);
  keys("\x1b");
  EXPECT_EQ(run_menu(plain_menu), 0);
  EXPECT_EQ(cursor_start(), 0);  // the caller's block cursor, where it was
  EXPECT_EQ(cursor_end(), 7);
  EXPECT_EQ(cursor_col(), 23);
  EXPECT_EQ(cursor_row(), 12);
}

TEST_F(MenuTest, WithoutRoomForItsWindowTheMenuAnswersZeroAndLeavesTheStackAlone) {
  for (int i = 0; i < win_max; ++i)
    ASSERT_GE(win_open(static_cast<int16_t>(2 + i), 2, 10, 3, box_single, "", scrstate.normal_attr,
                       scrstate.normal_attr),
              0);
  scr_cursor_style(2);
  const std::string before = screen_bytes();
  const int16_t top = winstack.cur;
  keys("s");
  EXPECT_EQ(run_menu(plain_menu), 0);
  EXPECT_EQ(winstack.depth, win_max);
  EXPECT_EQ(winstack.cur, top);
  EXPECT_TRUE(screen_bytes() == before) << "the menu drew into the caller's window";
  EXPECT_EQ(cursor_start(), 0);
  EXPECT_EQ(scrstate.hotkey_emphasis, 0);
  EXPECT_EQ(headless_keys_left(), 1);  // nothing was read
}

TEST(FindText, FindsWithoutRegardToCase) {
  struct {
    const char* text;
    const char* pattern;
    int16_t pos;
  } cases[] = {
      {"Hello", "ell", 1}, {"Hello", "LL", 2}, {"hello.tax", "HELLO", 0}, {"ab", "abc", -1},
      {"abc", "x", -1},    {"abc", "", 0},     {"aab", "ab", 1},          {"", "a", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(find_text(c.text, c.pattern), c.pos) << c.text << " / " << c.pattern;
  }
}

// A pick list of 25 entries in a 20-row window at column 35, row 2 (interior), like the file list.
class PickListTest : public ::testing::Test {
 protected:
  std::vector<std::string> names;
  std::vector<const char*> ptrs;
  void SetUp() override { restart(); }
  // A fresh screen with the list window open and no keys.
  void restart() {
    headless_start(3);
    names.clear();
    ptrs.clear();
    const char* words[] = {"ALPHA", "APPLE", "APRICOT", "AAB",   "BANANA", "BERRY", "CHERRY",
                           "DATE",  "ELDER", "FIG",     "GRAPE", "GUAVA",  "HONEY", "KIWI",
                           "LEMON", "LIME",  "MANGO",   "MELON", "NUT",    "OLIVE", "ORANGE",
                           "PEACH", "PEAR",  "PLUM",    "QUINCE"};
    for (const char* w : words) {
      char buf[13];
      std::snprintf(buf, sizeof buf, "%-12s", w);
      names.emplace_back(buf);
    }
    for (const auto& n : names) ptrs.push_back(n.c_str());
    ptrs.push_back(nullptr);
    win_open(35, 2, 12, 20, box_single, "", scrstate.normal_attr, scrstate.normal_attr);
  }
  int pick() {
    try {
      return pick_list(ptrs.data());
    } catch (const program_ended&) {
      return ended;
    }
  }
  // The entry shown on a row of the list window, and whether it carries the bar.
  std::string shown(int row) { return screen_text(35, row + 1, 12); }
  bool barred(int row) { return cell_attr(35, row + 1) == scrstate.hilite_attr; }
};

TEST_F(PickListTest, FirstPageWithBarOnFirstEntry) {
  EXPECT_EQ(pick(), ended);
  EXPECT_EQ(shown(1), names[0]);
  EXPECT_TRUE(barred(1));
  EXPECT_EQ(shown(20), names[19]);
  EXPECT_FALSE(barred(20));
  EXPECT_EQ(cell_char(35, 22), '\xC4');  // bottom border: the list stays inside its window
}

TEST_F(PickListTest, DownOnLastRowScrollsOneLineAndKeepsBarOnIt) {
  for (int i = 0; i < 20; ++i) key(scan_down);
  EXPECT_EQ(pick(), ended);
  EXPECT_EQ(shown(1), names[1]);
  EXPECT_EQ(shown(20), names[20]);
  EXPECT_TRUE(barred(20));
  EXPECT_FALSE(barred(19));

  restart();
  for (int i = 0; i < 20; ++i) key(scan_down);
  key(scan_up);  // the bar moves up within the page, no scrolling
  keys("\r");
  EXPECT_EQ(pick(), 19);
}

TEST_F(PickListTest, UpOnFirstRowScrollsBack) {
  for (int i = 0; i < 20; ++i) key(scan_down);  // first shown entry is now index 1
  for (int i = 0; i < 20; ++i) key(scan_up);    // bar back on row 1 (index 1), then scroll
  EXPECT_EQ(pick(), ended);
  EXPECT_EQ(shown(1), names[0]);
  EXPECT_TRUE(barred(1));
  EXPECT_EQ(shown(20), names[19]);
}

TEST_F(PickListTest, PageDownTwiceThenPageUp) {
  key(scan_down);
  key(scan_down);
  key(scan_pgdn);
  EXPECT_EQ(pick(), ended);
  // Entries 21 to 25 with the bar at the same row offset (row 3).
  EXPECT_EQ(shown(1), names[20]);
  EXPECT_EQ(shown(5), names[24]);
  EXPECT_EQ(shown(6), std::string(12, ' '));
  EXPECT_TRUE(barred(3));

  restart();
  key(scan_down);
  key(scan_down);
  key(scan_pgdn);
  key(scan_pgdn);
  EXPECT_EQ(pick(), ended);
  // Only the last entry, on the first row, with the bar.
  EXPECT_EQ(shown(1), names[24]);
  EXPECT_TRUE(barred(1));
  EXPECT_EQ(shown(2), std::string(12, ' '));

  restart();
  key(scan_down);
  key(scan_down);
  key(scan_pgdn);
  key(scan_pgdn);
  key(scan_pgdn);  // the last entry is at the top: nothing moves
  key(scan_pgup);
  EXPECT_EQ(pick(), ended);
  EXPECT_EQ(shown(1), names[4]);
  EXPECT_EQ(shown(20), names[23]);
  EXPECT_TRUE(barred(1));

  restart();
  key(scan_down);
  key(scan_down);
  key(scan_pgdn);
  key(scan_pgdn);
  key(scan_pgup);
  keys("\r");
  EXPECT_EQ(pick(), 4);
}

TEST_F(PickListTest, PageUpNearTheTopKeepsTheBarRow) {
  for (int i = 0; i < 22; ++i) key(scan_down);  // index 22, first shown 3, bar on row 20
  key(scan_pgup);
  keys("\r");
  EXPECT_EQ(pick(), 19);  // first 0, the bar stays on row 20
}

TEST_F(PickListTest, TypedPrefixSelectsFirstEntryBeginningWithIt) {
  struct {
    const char* typed;
    int16_t answer;
  } cases[] = {
      {"a", 0},     // first entry beginning with A
      {"ap", 1},    // APPLE
      {"apr", 2},   // APRICOT: R disagrees with APPLE, the search starts again with APR
      {"p", 21},    // PEACH
      {"pl", 23},   // PLUM
      {"px", 21},   // nothing begins with PX: the selection stays on PEACH
      {"pxl", 14},  // after a failed search the next key starts a new one: LEMON
      {"aaa", 3},   // AAB matches A, A; the third A disagrees with B and AAA begins nothing
      {"aaab", 4},  // ...then B starts a new search: BANANA
      {"q", 24},    // QUINCE, off the first page
  };
  for (const auto& c : cases) {
    restart();
    keys(c.typed);
    keys("\r");
    EXPECT_EQ(pick(), c.answer) << c.typed;
  }
}

TEST_F(PickListTest, SearchOffThePageRedrawsWithSelectionOnTheOldRow) {
  key(scan_down);
  key(scan_down);  // bar on row 3
  keys("q");
  EXPECT_EQ(pick(), ended);
  EXPECT_EQ(shown(3), names[24]);
  EXPECT_TRUE(barred(3));
  EXPECT_EQ(shown(1), names[22]);
  EXPECT_FALSE(barred(1));
}

TEST_F(PickListTest, SearchOnThePageMovesOnlyTheBar) {
  keys("ch");
  EXPECT_EQ(pick(), ended);
  EXPECT_EQ(shown(1), names[0]);
  EXPECT_FALSE(barred(1));
  EXPECT_TRUE(barred(7));  // CHERRY
}

TEST_F(PickListTest, EscAnswersMinusOneAndCursorShapeComesBack) {
  scr_set_cursor_shape(0, 7);
  key(scan_down);
  keys("\x1b");
  EXPECT_EQ(pick(), -1);
  int16_t start = 0, end = 0;
  scr_get_cursor_shape(&start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 7);
  EXPECT_EQ(scrstate.attr, scrstate.normal_attr);
}

// A list far longer than 16 bits can count: End and PgDn reach its last entry, Home and PgUp its
// first, and Esc leaves it. (A list that wrapped its count would spin; the alarm ends the test.)
TEST_F(PickListTest, AHundredThousandEntriesAreReachedToTheLast) {
  struct alarm_guard {
    alarm_guard() { alarm(20); }
    ~alarm_guard() { alarm(0); }
  } guard;
  constexpr int count = 100000;
  names.clear();
  ptrs.clear();
  for (int i = 0; i < count; ++i) {
    char buf[13];
    std::snprintf(buf, sizeof buf, "F%06d.tax ", i);
    names.emplace_back(buf);
  }
  for (const auto& n : names) ptrs.push_back(n.c_str());
  ptrs.push_back(nullptr);

  key(scan_end);
  keys("\r");
  EXPECT_EQ(pick(), count - 1);
  EXPECT_EQ(shown(20), names[count - 1]);
  EXPECT_TRUE(barred(20));
  EXPECT_EQ(shown(1), names[count - 20]);

  for (int i = 0; i < count / 20 + 1; ++i) key(scan_pgdn);
  keys("\r");
  EXPECT_EQ(pick(), count - 1);

  key(scan_end);
  key(scan_home);
  keys("\r");
  EXPECT_EQ(pick(), 0);
  EXPECT_EQ(shown(1), names[0]);

  key(scan_end);
  keys("F09999\r");  // the typed search finds an entry far down too
  EXPECT_EQ(pick(), 99990);

  key(scan_end);
  keys("\x1b");
  EXPECT_EQ(pick(), -1);
}

}  // namespace
