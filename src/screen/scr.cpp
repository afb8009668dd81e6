// Direct text output into the cell array that scrstate.base points at, scrolling and clearing of
// the current window, the hardware cursor, and key input.
#include "screen/scr.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "platform/platform.h"
#include "screen/win.h"

// Shared by every function here and by the window stack, which points it into saved window images.
scr_state scrstate{};

namespace {

// Longer text is cut at this count, and put_blanks clamps its count to it.
constexpr int max_text = 511;  // characters one write can hold
constexpr int min_size = 3;    // room for a bordered window of one cell

// The off-screen drawing in progress, if any, and what it switched.
struct offscreen_state {
  // A second begin while open is ignored, so one end undoes it.
  bool open = false;
  std::unique_ptr<uint8_t[]> image;
  uint8_t* saved_base = nullptr;
  int16_t saved_snow_guard = 0;
  int16_t saved_cursor_follow = 1;
};
offscreen_state offscr;

// A handle outside 0 to win_max falls back to record 0, which keeps the index inside recs.
winrec& cur_rec() {
  int16_t h = winstack.cur;
  if (h < 0 || h > win_max) h = 0;
  return winstack.recs[h];
}

// Left 3 and right 10 give 8; crossed bounds give 0 or less, which callers test for.
int win_width() {
  return scrstate.right - scrstate.left + 1;
}
int win_height() {
  return scrstate.bottom - scrstate.top + 1;
}

// Cell at absolute (col, row), both from 1, of the array text goes to.
uint8_t* cell_at(int col, int row) {
  // Two bytes per cell, character then attribute: column 3 of row 2 on 80 columns is byte (1 * 80
  // + 2) * 2 = 164; nothing checks the array's size.
  return scrstate.base + ((static_cast<size_t>(row) - 1) * static_cast<size_t>(scrstate.cols) +
                          (static_cast<size_t>(col) - 1)) *
                             2;
}

void blank_row(int row, uint8_t attr) {
  uint8_t* p = cell_at(scrstate.left, row);
  for (int i = 0; i < win_width(); ++i) {
    p[2 * i] = ' ';
    p[2 * i + 1] = attr;
  }
}

// Writes `count` blanks in `attr` from window position (col, row); scrstate.attr is kept.
void put_blanks(int16_t col, int16_t row, int count, uint8_t attr) {
  char blanks[max_text + 1];
  // Negative counts become 0, so the memset and the terminator stay inside the buffer.
  count = std::clamp(count, 0, max_text);
  std::memset(blanks, ' ', static_cast<size_t>(count));
  blanks[count] = '\0';
  // scr_put_text colours with scrstate.attr, so the attribute is swapped in just for that call.
  uint8_t saved = scrstate.attr;
  scrstate.attr = attr;
  scr_put_text(&col, &row, blanks);
  scrstate.attr = saved;
}

}  // namespace

void scr_init() {
  offscr = offscreen_state{};
  scrstate = scr_state{};
  int16_t mode = 0, page = 0;
  scr_get_mode(&mode, &page);
  scrstate.mode = mode;
  scrstate.page = page;
  // The 40-column modes become their 80-column counterparts.
  if (mode == 0) scr_set_mode(2);
  if (mode == 1) scr_set_mode(3);
  // scr_set_mode has already stored the new mode, so a 40-column start lands here too; other modes
  // keep the zero attributes from the reset.
  if (scrstate.mode == 2 || scrstate.mode == 3 || scrstate.mode == 7) {
    scrstate.normal_attr = 0x07;
    scrstate.hilite_attr = 0x70;
  }
  scrstate.attr = scrstate.normal_attr;
  scrstate.rows = 25;
  scrstate.cols = 80;
  if (video_rows() != 25 || video_cols() != 80) video_alloc(25, 80);
  scrstate.base = video_buffer();
  scrstate.cursor_follow = 1;
  scrstate.hotkey_emphasis = 0;
  // With scr_has_ega answering 1, this ends 0.
  scrstate.snow_guard = (scr_has_ega() == 0 && scrstate.mode != 7) ? 1 : 0;
  scrstate.top = 1;
  scrstate.bottom = scrstate.rows;
  scrstate.left = 1;
  scrstate.right = scrstate.cols;
}

// A multitasking host's shadow buffer would be adopted here; there is none to ask for.
void scr_query_shadow() {}

void scr_apply_size() {
  // Columns are limited first and bound the rows: 199 columns allow at most 32767 / 199 = 164
  // rows.
  int cols = std::clamp<int>(scrstate.cols, min_size, scr_max_cols);
  int rows = std::clamp<int>(scrstate.rows, min_size, scr_max_cells / cols);
  scrstate.cols = static_cast<int16_t>(cols);
  scrstate.rows = static_cast<int16_t>(rows);
  video_alloc(rows, cols);
  scrstate.base = video_buffer();
  scrstate.top = 1;
  scrstate.bottom = scrstate.rows;
  scrstate.left = 1;
  scrstate.right = scrstate.cols;
}

void scr_set_mode(int16_t mode) {
  bios_set_mode(mode);
  scrstate.mode = mode;
}

void scr_get_mode(int16_t* mode, int16_t* page) {
  *mode = static_cast<int16_t>(bios_get_mode());
  *page = 0;
}

// Every adapter this program meets answers as an EGA or better.
int16_t scr_has_ega() {
  return 1;
}

// No retrace to wait for here, so snow_guard changes nothing.
void scr_copy(const uint8_t* src, uint8_t* dst, int32_t bytes) {
  // memmove, because scrolling copies between overlapping rows; counts of zero or less copy
  // nothing.
  if (bytes > 0) std::memmove(dst, src, static_cast<size_t>(bytes));
}

// Wraps at the right edge, scrolls when it passes the bottom, and answers in *col and *row the
// position just after the text.
void scr_put_text(int16_t* col, int16_t* row, const char* text) {
  const int w = win_width();
  const int h = win_height();
  if (w < 1 || h < 1) return;
  int x = *col;
  int y = *row;
  const int y0 = y;
  // A row below the window scrolls it once and writes on its last row.
  if (y > h) {
    y = h;
    scr_scroll_up(1);
  }
  if (x > w) x = w;
  int abs_col = std::clamp(scrstate.left + x - 1, static_cast<int>(scrstate.left),
                           static_cast<int>(scrstate.right));
  int abs_row = std::clamp(scrstate.top + y - 1, static_cast<int>(scrstate.top),
                           static_cast<int>(scrstate.bottom));

  uint8_t cells[max_text * 2];
  int len = 0;
  while (len < max_text && text[len] != '\0') {
    uint8_t ch = static_cast<uint8_t>(text[len]);
    uint8_t a = scrstate.attr;
    // Capitals get bit 08h only while hotkey_emphasis is 1.
    if (scrstate.hotkey_emphasis == 1 && ch >= 'A' && ch <= 'Z') a |= 0x08;
    cells[2 * len] = ch;
    cells[2 * len + 1] = a;
    ++len;
  }

  int done = 0, lines = 0, n = 0;
  // Runs at least once, so empty text still counts one line with n = 0.
  do {
    if (abs_row > scrstate.bottom) {
      scr_scroll_up(1);
      abs_row = scrstate.bottom;
    }
    n = std::min(scrstate.right - abs_col + 1, len - done);
    scr_copy(cells + 2 * done, cell_at(abs_col, abs_row), n * 2);
    done += n;
    ++lines;
    abs_col = scrstate.left;
    ++abs_row;
  } while (done < len);

  // Width 10, column 8, "abcde": pieces of 3 and 2 over two lines, so the answer is column 3 of
  // the next row.
  y = y + lines - 1;
  if (y > y0)
    x = n + 1;
  else
    x = x + n;
  // Ending at the right edge moves to column 1 of the next row, except on the last row, where the
  // column stays at width + 1.
  if (x > w && y < h) {
    ++y;
    x = 1;
  }
  *col = static_cast<int16_t>(x);
  *row = static_cast<int16_t>(y);
}

void scr_print_at(int16_t col, int16_t row, const char* text) {
  scr_put_text(&col, &row, text);
  scr_set_cursor(col, row);
}

void scr_print(const char* text) {
  int16_t col, row;
  scr_get_cursor(&col, &row);
  scr_print_at(col, row, text);
}

void scr_fill(int16_t col, int16_t row, int16_t count, uint8_t attr) {
  put_blanks(col, row, count, attr);
}

void scr_clear_eol(int16_t col, int16_t row) {
  const int w = win_width();
  // Positions below or right of the window write nothing; the blanks take the window's attribute,
  // not scrstate.attr.
  if (col > w || row > win_height()) return;
  // A column left of the window counts from its first column, so the blanks stay on one row.
  int from = std::max<int>(col, 1);
  put_blanks(static_cast<int16_t>(from), row, w - from + 1, cur_rec().wattr);
}

void scr_clear() {
  // A count above the height blanks every row without copying any.
  scr_scroll_up(static_cast<int16_t>(win_height() + 1));
  scr_set_cursor(1, 1);
}

void scr_scroll_up(int16_t n) {
  const int w = win_width();
  const int h = win_height();
  if (n <= 0 || w < 1 || h < 1) return;
  // Top row first, since each source lies below its destination and must be read before it is
  // overwritten.
  if (n < h) {
    for (int r = 1; r <= h - n; ++r)
      scr_copy(cell_at(scrstate.left, scrstate.top + r + n - 1),
               cell_at(scrstate.left, scrstate.top + r - 1), w * 2);
  }
  const uint8_t wattr = cur_rec().wattr;
  for (int r = h - std::min<int>(n, h) + 1; r <= h; ++r) blank_row(scrstate.top + r - 1, wattr);
  winrec& rec = cur_rec();
  // The stored cursor moves up with the text, or to 1, 1 if it would leave the top.
  if (rec.cur_row <= n) {
    rec.cur_col = 1;
    rec.cur_row = 1;
  } else {
    rec.cur_row = static_cast<int16_t>(rec.cur_row - n);
  }
  win_refresh_cursor();
}

void scr_scroll_down(int16_t n) {
  const int w = win_width();
  const int h = win_height();
  if (n <= 0 || w < 1 || h < 1) return;
  if (n < h) {
    // Bottom row first for the same reason; the stored cursor is left where it was.
    for (int r = h - n; r >= 1; --r)
      scr_copy(cell_at(scrstate.left, scrstate.top + r - 1),
               cell_at(scrstate.left, scrstate.top + r + n - 1), w * 2);
  }
  const uint8_t wattr = cur_rec().wattr;
  for (int r = 1; r <= std::min<int>(n, h); ++r) blank_row(scrstate.top + r - 1, wattr);
  win_refresh_cursor();
}

void scr_set_cursor(int16_t col, int16_t row) {
  winrec& rec = cur_rec();
  rec.cur_col = col;
  rec.cur_row = row;
  // The record takes the position even while the hardware cursor is held back.
  if (scrstate.cursor_follow != 1) return;
  int abs_col = std::clamp(scrstate.left + col - 1, static_cast<int>(scrstate.left),
                           static_cast<int>(std::max(scrstate.left, scrstate.right)));
  int abs_row = std::clamp(scrstate.top + row - 1, static_cast<int>(scrstate.top),
                           static_cast<int>(std::max(scrstate.top, scrstate.bottom)));
  bios_set_cursor(abs_row - 1, abs_col - 1);
}

void scr_get_cursor(int16_t* col, int16_t* row) {
  int row0 = 0, col0 = 0;
  // The hardware counts from 0: column 9 in a window whose left is 5 is window column 9 - 5 + 2 =
  // 6.
  bios_get_cursor(&row0, &col0);
  *col = static_cast<int16_t>(col0 - scrstate.left + 2);
  *row = static_cast<int16_t>(row0 - scrstate.top + 2);
}

void scr_get_cursor_shape(int16_t* start, int16_t* end) {
  int s = 0, e = 0;
  bios_get_cursor_shape(&s, &e);
  *start = static_cast<int16_t>(s);
  *end = static_cast<int16_t>(e);
}

void scr_set_cursor_shape(int16_t start, int16_t end) {
  // The record keeps the shape even when the hardware is held back, so the end of off-screen
  // drawing can replay it.
  if (scrstate.cursor_follow == 1) bios_set_cursor_shape(start, end);
  winrec& rec = cur_rec();
  rec.cur_start = start;
  rec.cur_end = end;
}

void scr_cursor_style(int16_t style) {
  // Scan lines (start, end) for hidden, line and block: colour modes, then monochrome.
  static constexpr int16_t colour[3][2] = {{16, 0}, {6, 7}, {0, 7}};
  static constexpr int16_t mono[3][2] = {{16, 0}, {11, 12}, {0, 14}};
  if (style < 0 || style > 2) return;
  const int16_t(*table)[2] = scrstate.mode == 7 ? mono : colour;
  scr_set_cursor_shape(table[style][0], table[style][1]);
}

void scr_read_cell(uint8_t* ch, uint8_t* attr) {
  int row0 = 0, col0 = 0;
  bios_get_cursor(&row0, &col0);
  // Reads the visible video buffer, not scrstate.base; a cursor outside it reads as a blank in
  // normal_attr.
  if (row0 < 0 || col0 < 0 || row0 >= video_rows() || col0 >= video_cols()) {
    *ch = ' ';
    *attr = scrstate.normal_attr;
    return;
  }
  const uint8_t* p = video_buffer() + (static_cast<size_t>(row0) * video_cols() + col0) * 2;
  *ch = p[0];
  *attr = p[1];
}

void scr_offscreen(int16_t begin) {
  if (begin == 1) {
    if (offscr.open) return;
    // Drawing goes to a copy of the whole array and reaches the screen in one copy at the end.
    offscr.open = true;
    offscr.saved_cursor_follow = scrstate.cursor_follow;
    scrstate.cursor_follow = 0;
    offscr.saved_snow_guard = scrstate.snow_guard;
    offscr.saved_base = scrstate.base;
    const size_t bytes = static_cast<size_t>(scrstate.rows) * scrstate.cols * 2;
    // Without memory for the image, drawing goes straight to the screen.
    offscr.image.reset(new (std::nothrow) uint8_t[bytes]);
    if (offscr.image) {
      scr_copy(scrstate.base, offscr.image.get(), static_cast<int32_t>(bytes));
      scrstate.snow_guard = 0;
      scrstate.base = offscr.image.get();
    }
    return;
  }
  // Any other value, or an end with nothing begun, does nothing.
  if (begin != 0 || !offscr.open) return;
  scrstate.base = offscr.saved_base;
  scrstate.snow_guard = offscr.saved_snow_guard;
  if (offscr.image) {
    scr_copy(offscr.image.get(), scrstate.base,
             static_cast<int32_t>(static_cast<size_t>(scrstate.rows) * scrstate.cols * 2));
  }
  scrstate.cursor_follow = offscr.saved_cursor_follow;
  // Cursor shape and position were held back while drawing, so they are replayed from the current
  // window's record.
  const winrec& rec = cur_rec();
  scr_set_cursor_shape(rec.cur_start, rec.cur_end);
  scr_set_cursor(rec.cur_col, rec.cur_row);
  offscr.image.reset();
  offscr.open = false;
}

bool scr_click_in_window(int16_t* col, int16_t* row) {
  int row0 = 0, col0 = 0;
  if (!mouse_last_click(&row0, &col0)) return false;
  // The mouse counts absolute from 0; only clicks on the current window's interior count.
  const int r = row0 + 1, c = col0 + 1;
  if (r < scrstate.top || r > scrstate.bottom || c < scrstate.left || c > scrstate.right)
    return false;
  *col = static_cast<int16_t>(c - scrstate.left + 1);
  *row = static_cast<int16_t>(r - scrstate.top + 1);
  return true;
}

void key_read(uint8_t* ch, uint8_t* scan) {
  *ch = static_cast<uint8_t>(kbd_read());
  // The scan code is read only after a 0 byte.
  if (*ch == 0) *scan = static_cast<uint8_t>(kbd_read());
}
