#include "screen/win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "screen/scr.h"
#include "support/headless.h"

namespace {

class win_test : public ::testing::Test {
 protected:
  void SetUp() override {
    headless_start(3);
    // A recognisable base screen: every cell a letter, the attribute varying by row.
    for (int r = 1; r <= 25; ++r) {
      std::string line;
      for (int c = 1; c <= 80; ++c) line += static_cast<char>('a' + (r + c) % 26);
      scrstate.attr = static_cast<uint8_t>(0x01 + r % 7);
      scr_print_at(1, static_cast<int16_t>(r), line.c_str());
    }
    scrstate.attr = 0x07;
    base_screen = screen_bytes();
  }

  // Cells of a rectangle (absolute, inclusive) of a saved screen, characters and attributes.
  static std::string region(const std::string& screen, int left, int top, int right, int bottom) {
    std::string s;
    for (int r = top; r <= bottom; ++r)
      s += screen.substr(((r - 1) * 80 + (left - 1)) * 2, (right - left + 1) * 2);
    return s;
  }
  static std::string area_bytes(int left, int top, int right, int bottom) {
    return region(screen_bytes(), left, top, right, bottom);
  }
  std::string base_area(int left, int top, int right, int bottom) const {
    return region(base_screen, left, top, right, bottom);
  }
  // A window's area, border included.
  static std::string window_bytes(int16_t h) {
    const winrec& w = winstack.recs[h];
    const int b = w.bordered;
    return area_bytes(w.left - b, w.top - b, w.right + b, w.bottom + b);
  }

  static int16_t open_boxed(int col, int row, int width, int height, uint8_t text_attr = 0x70) {
    return win_open(static_cast<int16_t>(col), static_cast<int16_t>(row),
                    static_cast<int16_t>(width), static_cast<int16_t>(height), box_single, "", 0x07,
                    text_attr);
  }

  // The stack's bookkeeping: order is a permutation with 0 at the bottom, the current window on
  // top, an image for every covered window and none for the top or for free handles.
  static void expect_stack_sound() {
    int seen[win_max + 1] = {};
    for (int p = 0; p <= win_max; ++p) {
      ASSERT_GE(winstack.order[p], 0);
      ASSERT_LE(winstack.order[p], win_max);
      ++seen[winstack.order[p]];
    }
    for (int h = 0; h <= win_max; ++h) EXPECT_EQ(seen[h], 1) << "handle " << h;
    EXPECT_EQ(winstack.order[0], 0);
    EXPECT_EQ(winstack.cur, winstack.order[winstack.depth]);
    for (int p = 0; p <= win_max; ++p) {
      const bool covered = p < winstack.depth;
      EXPECT_EQ(winstack.recs[winstack.order[p]].image != nullptr, covered) << "position " << p;
    }
    EXPECT_EQ(scrstate.top, winstack.recs[winstack.cur].top);
    EXPECT_EQ(scrstate.left, winstack.recs[winstack.cur].left);
    EXPECT_EQ(scrstate.bottom, winstack.recs[winstack.cur].bottom);
    EXPECT_EQ(scrstate.right, winstack.recs[winstack.cur].right);
    EXPECT_EQ(scrstate.base, video_buffer());
  }

  std::string base_screen;
};

TEST_F(win_test, HandlesAreHandedOutInOrderAndAClosedOneIsReusedFirst) {
  EXPECT_EQ(open_boxed(5, 5, 10, 3), 1);
  EXPECT_EQ(open_boxed(30, 5, 10, 3), 2);
  EXPECT_EQ(open_boxed(50, 5, 10, 3), 3);
  win_close(1);
  expect_stack_sound();
  EXPECT_EQ(winstack.depth, 2);
  EXPECT_EQ(open_boxed(5, 15, 10, 3), 1);
  win_close_top();
  EXPECT_EQ(open_boxed(5, 15, 10, 3), 1);
  win_close(2);
  win_close(3);
  EXPECT_EQ(open_boxed(5, 15, 10, 3), 3);
  expect_stack_sound();
}

TEST_F(win_test, WindowsAreFittedOntoTheScreen) {
  struct fit_case {
    bool boxed;
    int col, row, width, height;
    int left, top, right, bottom;  // interior after fitting
  };
  const fit_case cases[] = {
      {true, 1, 1, 10, 3, 2, 2, 11, 4},       // the border takes column 1 and row 1
      {true, 40, 5, 44, 3, 36, 5, 79, 7},     // moved left: right border on column 80
      {true, 5, 20, 10, 8, 5, 17, 14, 24},    // moved up: bottom border on row 25
      {true, 3, 3, 90, 30, 2, 2, 79, 24},     // too large: the whole screen inside a frame
      {false, 75, 1, 10, 2, 71, 1, 80, 2},    // moved left to end on column 80
      {false, 0, -3, 100, 30, 1, 1, 80, 25},  // the whole screen
      {false, 1, 24, 5, 4, 1, 22, 5, 25},
  };
  for (const fit_case& c : cases) {
    SCOPED_TRACE("window at " + std::to_string(c.col) + "," + std::to_string(c.row) + " size " +
                 std::to_string(c.width) + "x" + std::to_string(c.height));
    headless_start(3);
    const int16_t h = win_open(static_cast<int16_t>(c.col), static_cast<int16_t>(c.row),
                               static_cast<int16_t>(c.width), static_cast<int16_t>(c.height),
                               c.boxed ? box_single : "", "", 0x07, 0x70);
    ASSERT_EQ(h, 1);
    const winrec& w = winstack.recs[h];
    EXPECT_EQ(w.left, c.left);
    EXPECT_EQ(w.top, c.top);
    EXPECT_EQ(w.right, c.right);
    EXPECT_EQ(w.bottom, c.bottom);
    EXPECT_EQ(w.bordered, c.boxed ? 1 : 0);
    if (c.boxed) {
      EXPECT_EQ(cell_char(c.left - 1, c.top - 1), '\xDA');
      EXPECT_EQ(cell_char(c.right + 1, c.top - 1), '\xBF');
      EXPECT_EQ(cell_char(c.left - 1, c.bottom + 1), '\xC0');
      EXPECT_EQ(cell_char(c.right + 1, c.bottom + 1), '\xD9');
      EXPECT_EQ(cell_char(c.left, c.top - 1), '\xC4');
      EXPECT_EQ(cell_char(c.right, c.bottom + 1), '\xC4');
      EXPECT_EQ(cell_char(c.left - 1, c.bottom), '\xB3');
      EXPECT_EQ(cell_char(c.right + 1, c.top), '\xB3');
      EXPECT_EQ(cell_attr(c.right + 1, c.bottom + 1), 0x07);
    }
    // The interior is blank in the text attribute, the cursor a line at its first cell.
    EXPECT_EQ(screen_text(c.left, c.bottom, c.right - c.left + 1),
              std::string(c.right - c.left + 1, ' '));
    EXPECT_EQ(cell_attr(c.right, c.top), 0x70);
    EXPECT_EQ(cursor_col(), c.left);
    EXPECT_EQ(cursor_row(), c.top);
    EXPECT_EQ(cursor_start(), 6);
    EXPECT_EQ(cursor_end(), 7);
  }
}

TEST_F(win_test, TitleIsWrittenOnTheTopBorderOnlyWhenItFits) {
  win_open(10, 5, 6, 2, box_single, "Title", 0x0F, 0x70);
  EXPECT_EQ(screen_text(9, 4, 8),
            "\xDA"
            "Title"
            "\xC4\xBF");
  EXPECT_EQ(cell_attr(10, 4), 0x0F);
  win_open(30, 5, 4, 2, box_single, "Title", 0x0F, 0x70);
  EXPECT_TRUE(screen_shows(29, 4, "\xDA\xC4\xC4\xC4\xC4\xBF"));
}

TEST_F(win_test, TwentyFirstWindowIsRefusedAndNothingIsDrawn) {
  for (int i = 1; i <= win_max; ++i) {
    ASSERT_EQ(open_boxed(2 + i * 3, 2 + i, 10, 2), i);
    win_print_at(static_cast<int16_t>(i), 1, 1, "window");
  }
  const std::string before = screen_bytes();
  const int col = cursor_col(), row = cursor_row();
  EXPECT_EQ(open_boxed(40, 10, 10, 3), -1);
  EXPECT_EQ(win_open(1, 1, 5, 5, "", "", 0x07, 0x07), -1);
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(cursor_col(), col);
  EXPECT_EQ(cursor_row(), row);
  EXPECT_EQ(winstack.depth, win_max);
  EXPECT_EQ(winstack.cur, win_max);
  expect_stack_sound();
  // The stack unwinds back to the base screen.
  for (int i = 0; i < win_max; ++i) win_close_top();
  EXPECT_EQ(screen_bytes(), base_screen);
}

TEST_F(win_test, TextWrittenIntoACoveredWindowShowsWhenItIsUncovered) {
  const int16_t a = open_boxed(10, 5, 20, 5);
  scr_print_at(1, 1, "first");
  const int16_t b = open_boxed(8, 4, 30, 8, 0x1E);
  win_set_cursor(b, 4, 2);
  const std::string covered = screen_bytes();
  scrstate.attr = 0x4E;
  win_print_at(a, 3, 4, "hidden text");
  EXPECT_EQ(screen_bytes(), covered);
  EXPECT_EQ(cursor_col(), 8 + 3);  // the live window's cursor stays where it was
  EXPECT_EQ(cursor_row(), 4 + 1);
  EXPECT_EQ(winstack.cur, b);
  expect_stack_sound();

  win_close(b);
  EXPECT_TRUE(screen_shows(10, 5, "first"));
  EXPECT_TRUE(screen_shows(12, 8, "hidden text"));
  EXPECT_EQ(cell_attr(12, 8), 0x4E);
  EXPECT_EQ(screen_text(9, 9, 22), "\xB3" + std::string(20, ' ') + "\xB3");
  // Window a is current again with the cursor after its text.
  EXPECT_EQ(winstack.cur, a);
  EXPECT_EQ(cursor_col(), 12 + 11);
  EXPECT_EQ(cursor_row(), 8);
  // Where only b was, the base screen is back.
  EXPECT_EQ(area_bytes(8, 3, 37, 3), base_area(8, 3, 37, 3));
  EXPECT_EQ(area_bytes(31, 4, 39, 13), base_area(31, 4, 39, 13));
  expect_stack_sound();
}

TEST_F(win_test, ClosingACoveredWindowRepaintsWhatLayBeneathIt) {
  const int16_t a = open_boxed(5, 5, 20, 5);
  scr_print_at(1, 1, "window a");
  const int16_t b = open_boxed(15, 7, 20, 5, 0x1E);
  scr_print_at(1, 1, "window b");
  const std::string b_area = window_bytes(b);

  win_close(a);
  EXPECT_EQ(winstack.depth, 1);
  EXPECT_EQ(winstack.cur, b);
  EXPECT_EQ(window_bytes(b), b_area);
  // Everything of a that b did not cover shows the base screen again.
  EXPECT_EQ(area_bytes(4, 4, 25, 5), base_area(4, 4, 25, 5));
  EXPECT_EQ(area_bytes(4, 6, 13, 10), base_area(4, 6, 13, 10));
  EXPECT_EQ(screen_bytes().substr(0, 3 * 160), base_screen.substr(0, 3 * 160));
  expect_stack_sound();
  // b is still the window text goes to.
  scr_print_at(1, 2, "still b");
  EXPECT_TRUE(screen_shows(15, 8, "still b"));
  EXPECT_EQ(open_boxed(60, 2, 5, 2), a);
}

TEST_F(win_test, RaisingBringsACoveredWindowToTheFront) {
  const int16_t a = open_boxed(5, 5, 20, 5);
  scr_print_at(2, 3, "window a");
  const std::string a_area = window_bytes(a);
  const int16_t b = open_boxed(15, 7, 20, 5, 0x1E);
  scr_print_at(1, 1, "window b");
  const std::string b_area = window_bytes(b);
  const std::string b_on_top = screen_bytes();

  win_raise(a);
  EXPECT_EQ(winstack.cur, a);
  EXPECT_EQ(winstack.order[2], a);
  EXPECT_EQ(window_bytes(a), a_area);
  EXPECT_EQ(cursor_col(), 5 + 9);  // a's cursor, after its text
  EXPECT_EQ(cursor_row(), 5 + 2);
  // The parts of b that a does not cover are unchanged.
  EXPECT_EQ(area_bytes(26, 6, 35, 12), region(b_on_top, 26, 6, 35, 12));
  EXPECT_EQ(area_bytes(14, 11, 25, 12), region(b_on_top, 14, 11, 25, 12));
  expect_stack_sound();

  win_raise(a);  // already on top: nothing
  EXPECT_EQ(window_bytes(a), a_area);
  win_raise(b);
  EXPECT_EQ(winstack.cur, b);
  EXPECT_EQ(window_bytes(b), b_area);
  expect_stack_sound();

  // Closing the top now uncovers a unchanged.
  win_close_top();
  EXPECT_EQ(window_bytes(a), a_area);
  expect_stack_sound();
}

TEST_F(win_test, ClosingTheLastWindowRestoresTheScreenExactly) {
  scr_cursor_style(2);
  scr_set_cursor(7, 9);
  open_boxed(1, 1, 30, 10);
  open_boxed(20, 5, 40, 15, 0x1E);
  const int16_t c = win_open(10, 12, 60, 4, "", "", 0x07, 0x4F);
  scr_print_at(1, 1, "on top");
  scrstate.attr = 0x1F;
  win_print_at(0, 3, 1, "base text");
  win_print_at(0, 70, 25, "end");
  scrstate.attr = 0x70;

  win_close(2);
  win_close(1);
  EXPECT_EQ(winstack.cur, c);
  win_close(c);
  EXPECT_EQ(winstack.depth, 0);

  std::string expected = base_screen;
  auto put = [&](int col, int row, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
      expected[((row - 1) * 80 + col - 1 + i) * 2] = text[i];
      expected[((row - 1) * 80 + col - 1 + i) * 2 + 1] = static_cast<char>(0x1F);
    }
  };
  put(3, 1, "base text");
  put(70, 25, "end");
  EXPECT_EQ(screen_bytes(), expected);
  // The base window's cursor is back: after the last text written to it, a block again.
  EXPECT_EQ(cursor_col(), 73);
  EXPECT_EQ(cursor_row(), 25);
  EXPECT_EQ(cursor_start(), 0);
  EXPECT_EQ(cursor_end(), 7);
  expect_stack_sound();
  for (int h = 0; h <= win_max; ++h) EXPECT_FALSE(winstack.recs[h].image) << h;
}

TEST_F(win_test, HandleZeroAndHandlesNotOpenAreLeftAlone) {
  open_boxed(5, 5, 20, 5);
  open_boxed(15, 7, 20, 5);
  const std::string before = screen_bytes();
  int16_t order[win_max + 1];
  std::copy(std::begin(winstack.order), std::end(winstack.order), order);
  for (int16_t h : {0, 3, 20, -1, 21, 300}) {
    SCOPED_TRACE(h);
    win_close(h);
    win_raise(h);
    if (h != 0) win_print_at(h, 1, 1, "nowhere");
    if (h != 0) win_clear(h);
    EXPECT_EQ(screen_bytes(), before);
    EXPECT_EQ(winstack.depth, 2);
    EXPECT_EQ(winstack.cur, 2);
    EXPECT_TRUE(std::equal(std::begin(order), std::end(order), std::begin(winstack.order)));
  }
  win_close_top();
  win_close_top();
  win_close_top();  // only the base window left: nothing more to close
  EXPECT_EQ(winstack.depth, 0);
  EXPECT_EQ(screen_bytes(), base_screen);
}

TEST_F(win_test, TooManyWindowsEndsTheProgramWithStatus1) {
  open_boxed(10, 5, 20, 5);
  scr_print_at(1, 1, "contents");
  winstack.depth = win_max + 1;  // deeper than win_open ever lets it get
  testing::internal::CaptureStdout();
  int status = 0;
  try {
    win_save();
  } catch (const program_ended& e) {
    status = e.status;
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "too many windows ");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(screen_text(10, 5, 8), std::string(8, ' '));  // the current window was cleared
  win_reset();
}

TEST_F(win_test, MovedWindowsStopAtTheScreenEdges) {
  const int16_t a = open_boxed(10, 5, 10, 3);
  scr_print_at(1, 1, "moving");
  const std::string a_area = window_bytes(a);
  win_move_right(a, 100);
  EXPECT_EQ(winstack.recs[a].right, 79);
  EXPECT_EQ(winstack.recs[a].left, 70);
  EXPECT_EQ(window_bytes(a), a_area);
  EXPECT_EQ(area_bytes(9, 4, 20, 8), base_area(9, 4, 20, 8));
  win_move_up(a, 100);
  EXPECT_EQ(winstack.recs[a].top, 2);
  EXPECT_EQ(window_bytes(a), a_area);
  const std::string at_corner = screen_bytes();
  win_move_up(a, 1);
  win_move_right(a, 1);
  win_move_left(a, 0);
  EXPECT_EQ(screen_bytes(), at_corner);
  // Text still goes to the moved window, and its cursor moved with it.
  scr_print("!");
  EXPECT_TRUE(screen_shows(70, 2, "moving!"));
  expect_stack_sound();

  // A covered window moves beneath the current one.
  const int16_t b = open_boxed(30, 15, 10, 3);
  win_move_down(a, 3);
  win_move_left(a, 5);
  EXPECT_EQ(winstack.cur, b);
  EXPECT_TRUE(screen_shows(65, 5, "moving!"));
  EXPECT_EQ(area_bytes(69, 1, 80, 3), base_area(69, 1, 80, 3));
  EXPECT_EQ(area_bytes(76, 1, 80, 8), base_area(76, 1, 80, 8));
  expect_stack_sound();
}

TEST_F(win_test, RestackPutsACoveredWindowAtAnotherPosition) {
  const int16_t a = open_boxed(5, 5, 20, 5);
  scr_print_at(1, 1, "AAAAAAAAAAAAAAAAAAAA");
  const int16_t b = open_boxed(10, 6, 20, 5);
  scr_print_at(1, 1, "BBBBBBBBBBBBBBBBBBBB");
  const int16_t c = open_boxed(40, 15, 20, 5);
  EXPECT_TRUE(screen_shows(5, 5, "AAAA\xDA\xC4\xC4\xC4\xC4\xC4"));
  win_restack(a, 2);  // a above b, still below c
  EXPECT_EQ(winstack.order[1], b);
  EXPECT_EQ(winstack.order[2], a);
  EXPECT_EQ(winstack.cur, c);
  EXPECT_TRUE(screen_shows(5, 5, "AAAAAAAAAAAAAAAAAAAA\xB3"));
  expect_stack_sound();
  win_restack(b, 3);  // to the top: a raise
  EXPECT_EQ(winstack.cur, b);
  EXPECT_TRUE(screen_shows(10, 6, "BBBBBBBBBBBBBBBBBBBB"));
  expect_stack_sound();
  win_restack(a, 0);  // below the base window: refused
  EXPECT_EQ(winstack.order[0], 0);
  expect_stack_sound();
}

TEST_F(win_test, CentredWindowAndAttributes) {
  const int16_t h = win_open_centred(20, 5, box_single, "", 0x07, 0x70);
  EXPECT_EQ(winstack.recs[h].left, 30);
  EXPECT_EQ(winstack.recs[h].top, 10);
  EXPECT_EQ(win_get_attr(h), 0x70);
  win_set_attr(h, 0x1E);
  win_clear(h);
  EXPECT_EQ(cell_attr(30, 10), 0x1E);
  EXPECT_EQ(win_get_attr(0), 0x07);
}

TEST_F(win_test, EachWindowGetsItsCursorBackWhenItIsCurrentAgain) {
  for (int mode : {3, 7}) {
    SCOPED_TRACE(mode);
    headless_start(mode);
    scr_cursor_style(0);
    scr_set_cursor(40, 20);
    const int16_t a = open_boxed(5, 5, 20, 5);
    EXPECT_EQ(cursor_start(), mode == 7 ? 11 : 6);
    EXPECT_EQ(cursor_end(), mode == 7 ? 12 : 7);
    scr_set_cursor(3, 2);
    scr_cursor_style(2);
    open_boxed(10, 8, 20, 5);
    scr_cursor_style(0);
    win_close(a);
    EXPECT_EQ(cursor_start(), 16);  // the top window's hidden cursor
    win_close_top();
    EXPECT_EQ(cursor_col(), 40);
    EXPECT_EQ(cursor_row(), 20);
    EXPECT_EQ(cursor_start(), 16);
    EXPECT_EQ(cursor_end(), 0);
  }
}

}  // namespace
