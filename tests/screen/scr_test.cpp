#include "screen/scr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "screen/win.h"
#include "support/headless.h"

namespace {

// A borderless 10 x 4 window with its interior at columns 11-20, rows 6-9, text in 70h.
constexpr int wl = 11, wt = 6, ww = 10, wh = 4;

class scr_test : public ::testing::Test {
 protected:
  void SetUp() override { headless_start(3); }
  void open_window() { ASSERT_EQ(win_open(wl, wt, ww, wh, "", "", 0x07, 0x70), 1); }
  // The window's row r (from 1) as text.
  std::string wrow(int r) { return screen_text(wl, wt + r - 1, ww); }
  // True when no cell outside the window differs from `before`.
  bool outside_unchanged(const std::string& before) {
    const std::string now = screen_bytes();
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) {
        if (r >= wt && r < wt + wh && c >= wl && c < wl + ww) continue;
        size_t i = ((r - 1) * 80 + (c - 1)) * 2;
        if (now[i] != before[i] || now[i + 1] != before[i + 1]) return false;
      }
    return true;
  }
};

struct put_case {
  int col, row;
  const char* text;
  int ret_col, ret_row;
  std::vector<std::string> rows;  // the window's four rows afterwards
};

TEST_F(scr_test, PutTextWrapsScrollsAndReturnsThePositionAfterTheText) {
  const std::string blank(10, ' ');
  const put_case cases[] = {
      // Three characters at column W-1: two on the row, the third wraps to column 1.
      {9, 2, "abc", 2, 3, {blank, "        ab", "c         ", blank}},
      // Ending exactly at the right edge above the last row: column 1 of the next row.
      {9, 2, "ab", 1, 3, {blank, "        ab", blank, blank}},
      // Ending at the right edge of the last row: column W + 1.
      {9, 4, "ab", 11, 4, {blank, blank, blank, "        ab"}},
      // Row H + 1 scrolls once and writes on the last row.
      {3, 5, "hi", 5, 4, {blank, blank, blank, "  hi      "}},
      // A wrap below the last row scrolls and leaves the row beyond H behind.
      {9, 4, "abcd", 3, 5, {blank, blank, "        ab", "cd        "}},
      // Columns and rows outside the window are clamped into it.
      {15, 2, "Z", 1, 3, {blank, "         Z", blank, blank}},
      {0, 0, "xy", 2, 0, {"xy        ", blank, blank, blank}},
      // Several whole rows.
      {1, 1, "0123456789ABCDEFGHIJklm", 4, 3, {"0123456789", "ABCDEFGHIJ", "klm       ", blank}},
      // An empty text writes nothing and returns the clamped start.
      {12, 2, "", 10, 2, {blank, blank, blank, blank}},
  };
  for (const put_case& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\" at " + std::to_string(c.col) + "," +
                 std::to_string(c.row));
    headless_start(3);
    open_window();
    const std::string before = screen_bytes();
    int16_t x = static_cast<int16_t>(c.col), y = static_cast<int16_t>(c.row);
    scr_put_text(&x, &y, c.text);
    EXPECT_EQ(x, c.ret_col);
    EXPECT_EQ(y, c.ret_row);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(wrow(r), c.rows[r - 1]) << "row " << r;
    EXPECT_TRUE(outside_unchanged(before));
  }
}

TEST_F(scr_test, SuccessiveWritesBelowTheWindowScrollLikeATeletype) {
  open_window();
  int16_t x = 1, y = 4;
  scr_put_text(&x, &y, "abcdefghijKLM");  // wraps off the bottom: leaves row 5 behind
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 5);
  scr_put_text(&x, &y, "n");  // row 5 again: one more scroll, written on the last row
  EXPECT_EQ(wrow(2), "abcdefghij");
  EXPECT_EQ(wrow(3), "KLM       ");
  EXPECT_EQ(wrow(4), "   n      ");
  // The clamp of W + 1 to W on the last row: the next write overwrites the last column.
  x = 9;
  y = 4;
  scr_put_text(&x, &y, "pq");
  scr_put_text(&x, &y, "r");
  EXPECT_EQ(wrow(4), "   n    pr");
}

TEST_F(scr_test, OneWriteHoldsAtMost511Characters) {
  const std::string text(600, 'x');
  int16_t x = 1, y = 1;
  scr_put_text(&x, &y, text.c_str());
  // 511 = 6 full rows + 31 cells.
  EXPECT_EQ(x, 32);
  EXPECT_EQ(y, 7);
  EXPECT_EQ(screen_row(6), std::string(80, 'x'));
  EXPECT_EQ(screen_row(7), std::string(31, 'x') + std::string(49, ' '));
  EXPECT_EQ(screen_row(8), std::string(80, ' '));
}

TEST_F(scr_test, TextTakesTheCurrentAttributeAndCapitalsTheEmphasis) {
  scrstate.attr = 0x70;
  scrstate.hotkey_emphasis = 1;
  scr_print_at(5, 3, "Load a file");
  scrstate.hotkey_emphasis = 0;
  scr_print_at(5, 4, "Load a file");
  EXPECT_TRUE(screen_shows(5, 3, "Load a file"));
  EXPECT_EQ(cell_attr(5, 3), 0x78);
  for (int c = 6; c < 16; ++c) EXPECT_EQ(cell_attr(c, 3), 0x70) << c;
  for (int c = 5; c < 16; ++c) EXPECT_EQ(cell_attr(c, 4), 0x70) << c;
}

// The window's rows after filling them with 1111, 2222, 3333, 4444 and scrolling.
struct scroll_case {
  bool up;
  int n;
  const char* rows[4];
};

TEST_F(scr_test, ScrollingMovesLinesAndBlanksInTheWindowAttribute) {
  const scroll_case cases[] = {
      {true, 0, {"1111", "2222", "3333", "4444"}},  {true, -2, {"1111", "2222", "3333", "4444"}},
      {true, 1, {"2222", "3333", "4444", "    "}},  {true, 3, {"4444", "    ", "    ", "    "}},
      {true, 4, {"    ", "    ", "    ", "    "}},  {true, 9, {"    ", "    ", "    ", "    "}},
      {false, 0, {"1111", "2222", "3333", "4444"}}, {false, 1, {"    ", "1111", "2222", "3333"}},
      {false, 3, {"    ", "    ", "    ", "1111"}}, {false, 4, {"    ", "    ", "    ", "    "}},
  };
  for (const scroll_case& c : cases) {
    SCOPED_TRACE(std::string(c.up ? "up " : "down ") + std::to_string(c.n));
    headless_start(3);
    open_window();
    const std::string before = screen_bytes();
    scrstate.attr = 0x1E;  // text attribute; blanks must take the window's 70h instead
    for (int r = 1; r <= 4; ++r)
      scr_print_at(1, static_cast<int16_t>(r), std::string(4, static_cast<char>('0' + r)).c_str());
    if (c.up)
      scr_scroll_up(static_cast<int16_t>(c.n));
    else
      scr_scroll_down(static_cast<int16_t>(c.n));
    for (int r = 1; r <= 4; ++r) {
      EXPECT_EQ(wrow(r), std::string(c.rows[r - 1]) + "      ") << "row " << r;
      EXPECT_EQ(cell_attr(wl, wt + r - 1), c.rows[r - 1][0] == ' ' ? 0x70 : 0x1E) << "row " << r;
    }
    EXPECT_TRUE(outside_unchanged(before));
  }
}

TEST_F(scr_test, ScrollingUpCarriesTheCursorWithTheText) {
  open_window();
  scr_set_cursor(5, 3);
  scr_scroll_up(2);
  EXPECT_EQ(cursor_col(), wl + 4);
  EXPECT_EQ(cursor_row(), wt);
  scr_scroll_up(1);  // the cursor's line leaves the window: it goes home
  EXPECT_EQ(cursor_col(), wl);
  EXPECT_EQ(cursor_row(), wt);
}

TEST_F(scr_test, ClearFillAndClearToEndOfLine) {
  open_window();
  scrstate.attr = 0x1E;
  for (int r = 1; r <= 4; ++r) scr_print_at(1, static_cast<int16_t>(r), "ABCDEFGHIJ");
  scr_fill(3, 1, 4, 0x4F);
  EXPECT_EQ(wrow(1), "AB    GHIJ");
  EXPECT_EQ(cell_attr(wl + 2, wt), 0x4F);
  EXPECT_EQ(cell_attr(wl + 6, wt), 0x1E);
  EXPECT_EQ(scrstate.attr, 0x1E);

  scr_clear_eol(7, 2);
  EXPECT_EQ(wrow(2), "ABCDEF    ");
  EXPECT_EQ(cell_attr(wl + 9, wt + 1), 0x70);
  EXPECT_EQ(scrstate.attr, 0x1E);
  scr_clear_eol(11, 3);  // past the right edge: nothing
  scr_clear_eol(1, 5);   // below the last row: nothing
  EXPECT_EQ(wrow(3), "ABCDEFGHIJ");
  EXPECT_EQ(wrow(4), "ABCDEFGHIJ");

  scr_set_cursor(6, 4);
  const std::string before = screen_bytes();
  scr_clear();
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(wrow(r), std::string(10, ' '));
    EXPECT_EQ(cell_attr(wl + 9, wt + r - 1), 0x70);
  }
  EXPECT_EQ(cursor_col(), wl);
  EXPECT_EQ(cursor_row(), wt);
  EXPECT_TRUE(outside_unchanged(before));
}

TEST_F(scr_test, CursorIsWindowRelativeAndClampedIntoTheWindow) {
  open_window();
  scr_set_cursor(3, 2);
  EXPECT_EQ(cursor_col(), wl + 2);
  EXPECT_EQ(cursor_row(), wt + 1);
  int16_t c = 0, r = 0;
  scr_get_cursor(&c, &r);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(r, 2);
  scr_set_cursor(40, 0);
  EXPECT_EQ(cursor_col(), wl + ww - 1);
  EXPECT_EQ(cursor_row(), wt);
  EXPECT_EQ(winstack.recs[1].cur_col, 40);  // the record keeps what was asked for

  // scr_print goes on from the hardware cursor and leaves it after the text.
  scr_set_cursor(2, 3);
  scr_print("ab");
  scr_print("cd");
  EXPECT_EQ(wrow(3), " abcd     ");
  EXPECT_EQ(cursor_col(), wl + 5);

  // While the cursor does not follow, changes are only recorded.
  scrstate.cursor_follow = 0;
  scr_set_cursor(7, 4);
  scr_cursor_style(2);
  EXPECT_EQ(cursor_col(), wl + 5);
  EXPECT_EQ(cursor_row(), wt + 2);
  EXPECT_EQ(cursor_start(), 6);
  EXPECT_EQ(winstack.recs[1].cur_col, 7);
  EXPECT_EQ(winstack.recs[1].cur_start, 0);
  scrstate.cursor_follow = 1;
  win_refresh_cursor();
  EXPECT_EQ(cursor_col(), wl + 6);
  EXPECT_EQ(cursor_row(), wt + 3);
  EXPECT_EQ(cursor_start(), 0);
  EXPECT_EQ(cursor_end(), 7);
}

TEST_F(scr_test, CursorStylesFollowTheMode) {
  struct style_case {
    int mode, style, start, end;
  };
  const style_case cases[] = {
      {3, 0, 16, 0}, {3, 1, 6, 7},  {3, 2, 0, 7},   {2, 0, 16, 0},
      {2, 1, 6, 7},  {7, 0, 16, 0}, {7, 1, 11, 12}, {7, 2, 0, 14},
  };
  for (const style_case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " style " + std::to_string(c.style));
    headless_start(c.mode);
    scr_cursor_style(0);
    scr_cursor_style(static_cast<int16_t>(c.style));
    EXPECT_EQ(cursor_start(), c.start);
    EXPECT_EQ(cursor_end(), c.end);
    EXPECT_EQ(winstack.recs[0].cur_start, c.start);
    EXPECT_EQ(winstack.recs[0].cur_end, c.end);
  }
}

TEST_F(scr_test, StartUpSettlesModeAttributesAndSize) {
  struct mode_case {
    int found, used;
  };
  for (const mode_case& c :
       {mode_case{0, 2}, mode_case{1, 3}, mode_case{2, 2}, mode_case{3, 3}, mode_case{7, 7}}) {
    SCOPED_TRACE("found mode " + std::to_string(c.found));
    headless_reset(30, 90, c.found);
    scr_init();
    EXPECT_EQ(scrstate.mode, c.used);
    EXPECT_EQ(bios_get_mode(), c.used);
    EXPECT_EQ(scrstate.normal_attr, 0x07);
    EXPECT_EQ(scrstate.hilite_attr, 0x70);
    EXPECT_EQ(scrstate.attr, 0x07);
    EXPECT_EQ(scrstate.rows, 25);
    EXPECT_EQ(scrstate.cols, 80);
    EXPECT_EQ(video_rows(), 25);
    EXPECT_EQ(video_cols(), 80);
    EXPECT_EQ(scrstate.base, video_buffer());
    EXPECT_EQ(scrstate.snow_guard, 0);
    EXPECT_EQ(scrstate.cursor_follow, 1);
    EXPECT_EQ(scrstate.hotkey_emphasis, 0);
    EXPECT_EQ(scrstate.bottom, 25);
    EXPECT_EQ(scrstate.right, 80);
  }
}

TEST_F(scr_test, ScreenSizeOptionsResizeTheBufferWithinTheLayersLimits) {
  headless_start(3, 43, 80);
  EXPECT_EQ(video_rows(), 43);
  EXPECT_EQ(winstack.recs[0].bottom, 43);
  int16_t x = 1, y = 43;
  scr_put_text(&x, &y, "last row");
  EXPECT_TRUE(screen_shows(1, 43, "last row"));

  // Sizes the layer cannot hold are brought within its limits instead of overrunning them.
  scrstate.rows = 9999;
  scrstate.cols = 9999;
  scr_apply_size();
  EXPECT_EQ(scrstate.cols, 199);
  EXPECT_EQ(scrstate.rows, 32767 / 199);
  EXPECT_EQ(video_cols(), 199);
  EXPECT_EQ(video_rows(), 32767 / 199);
  scrstate.rows = -4;
  scrstate.cols = 1;
  scr_apply_size();
  EXPECT_EQ(scrstate.rows, 3);
  EXPECT_EQ(scrstate.cols, 3);
}

TEST_F(scr_test, OffScreenDrawingShowsOnlyAtTheEnd) {
  open_window();
  scr_set_cursor(2, 2);
  const std::string before = screen_bytes();
  scr_offscreen(1);
  scr_offscreen(1);  // a second begin changes nothing
  scr_print_at(1, 3, "hidden");
  scr_cursor_style(2);
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(cursor_col(), wl + 1);
  EXPECT_EQ(cursor_start(), 6);
  scr_offscreen(0);
  EXPECT_EQ(scrstate.base, video_buffer());
  EXPECT_EQ(scrstate.cursor_follow, 1);
  EXPECT_EQ(wrow(3), "hidden    ");
  EXPECT_EQ(cursor_col(), wl + 6);
  EXPECT_EQ(cursor_row(), wt + 2);
  EXPECT_EQ(cursor_start(), 0);
  const std::string after = screen_bytes();
  scr_offscreen(0);  // an end without a begin changes nothing
  EXPECT_EQ(screen_bytes(), after);
}

TEST_F(scr_test, KeyReadTakesAWholeKeyPress) {
  keys("a");
  key(scan_f1);
  keys("\r");
  uint8_t ch = 1, scan = 99;
  key_read(&ch, &scan);
  EXPECT_EQ(ch, 'a');
  EXPECT_EQ(scan, 99);  // untouched for an ASCII key
  key_read(&ch, &scan);
  EXPECT_EQ(ch, 0);
  EXPECT_EQ(scan, scan_f1);
  key_read(&ch, &scan);
  EXPECT_EQ(ch, key_enter);
  EXPECT_EQ(headless_keys_left(), 0);
  try {
    key_read(&ch, &scan);
    FAIL() << "read past the end of the keys";
  } catch (const program_ended& e) {
    EXPECT_EQ(e.status, keys_exhausted_status);
  }
}

}  // namespace
