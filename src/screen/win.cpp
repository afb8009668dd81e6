// The window stack. Opening a window saves nothing beneath it: the window about to be covered
// saves its own image, and closing or re-stacking repaints the screen from the saved images of
// all open windows, bottom to top, composed off-screen and copied to the screen at once.
#include "screen/win.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/platform.h"
#include "platform/terminal.h"
#include "screen/scr.h"

win_stack winstack{};

namespace {

// A rectangle of cells, inclusive, absolute rows and columns from 1.
struct area {
  int top, bottom, left, right;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

bool valid_handle(int16_t h) {
  return h >= 0 && h <= win_max;
}

// Stacking position of an open handle, or -1.
int win_find(int16_t h) {
  for (int p = 0; p <= winstack.depth; ++p)
    if (winstack.order[p] == h) return p;
  return -1;
}

// The window's interior, widened by its border.
area outer_area(const winrec& w) {
  int b = w.bordered ? 1 : 0;
  return {w.top - b, w.bottom + b, w.left - b, w.right + b};
}

// Copies between a window's image and its place in the array scrstate.base points at, a row at
// a time; rows and columns outside that array are left out.
void transfer(const winrec& w, bool to_screen) {
  const area a = outer_area(w);
  const int c0 = std::max(a.left, 1);
  const int c1 = std::min<int>(a.right, scrstate.cols);
  if (c0 > c1) return;
  const int bytes = (c1 - c0 + 1) * 2;
  for (int r = std::max(a.top, 1); r <= std::min<int>(a.bottom, scrstate.rows); ++r) {
    uint8_t* img = w.image.get() + (static_cast<size_t>(r - a.top) * a.width() + (c0 - a.left)) * 2;
    uint8_t* scr = scrstate.base + ((static_cast<size_t>(r) - 1) * scrstate.cols + (c0 - 1)) * 2;
    if (to_screen)
      scr_copy(img, scr, bytes);
    else
      scr_copy(scr, img, bytes);
  }
}

void set_whole_screen_bounds() {
  scrstate.top = 1;
  scrstate.bottom = scrstate.rows;
  scrstate.left = 1;
  scrstate.right = scrstate.cols;
}

}  // namespace

// Saves the current window's image (its area, border included) from the screen.
void win_save() {
  winrec& w = winstack.recs[winstack.cur];
  if (winstack.depth > win_max) {
    scr_clear();
    // Give the terminal back first, so that the message stays readable after the program ends.
    term_stop();
    std::fputs("too many windows ", stdout);
    std::fflush(stdout);
    program_exit(1);
  }
  if (!w.image) {
    const area a = outer_area(w);
    w.image.reset(new (std::nothrow) uint8_t[static_cast<size_t>(a.width()) * a.height() * 2]);
    // Without memory the window stays live-only: it cannot be repainted once covered.
    if (!w.image) return;
  }
  transfer(w, false);
}

namespace {

// Copies one open window's image onto the screen.
void win_paint(int16_t h) {
  if (!valid_handle(h) || win_find(h) < 0) return;
  const winrec& w = winstack.recs[h];
  if (!w.image) return;
  transfer(w, true);
}

void win_redraw_all() {
  const int16_t top = winstack.order[winstack.depth];
  if (!winstack.recs[top].image) win_save();
  const size_t bytes = static_cast<size_t>(scrstate.rows) * scrstate.cols * 2;
  std::unique_ptr<uint8_t[]> comp(new (std::nothrow) uint8_t[bytes]);
  uint8_t* const screen = scrstate.base;
  // Without memory for the composition the windows are painted straight onto the screen.
  if (comp) scrstate.base = comp.get();
  const int16_t snow = scrstate.snow_guard;
  scrstate.snow_guard = 0;
  for (int p = 0; p <= winstack.depth; ++p) win_paint(winstack.order[p]);
  scrstate.snow_guard = snow;
  winstack.recs[top].image.reset();
  if (comp) {
    scrstate.base = screen;
    scr_copy(comp.get(), screen, static_cast<int32_t>(bytes));
  }
  win_refresh_cursor();
}

void win_draw_border(int16_t col, int16_t row, int16_t width, int16_t height, const char* boxchars,
                     const char* title, uint8_t border_attr) {
  // Six characters: corners top-left, top-right, bottom-left, bottom-right; horizontal; vertical.
  // A shorter set is completed with blanks.
  char box[6];
  const size_t given = std::strlen(boxchars);
  for (size_t i = 0; i < 6; ++i) box[i] = i < given ? boxchars[i] : ' ';

  set_whole_screen_bounds();
  const uint8_t saved_attr = scrstate.attr;
  scrstate.attr = border_attr;

  auto line = [&](char left, char right, int16_t r) {
    char text[512];
    const int n = std::min<int>(width, 509);
    text[0] = left;
    std::memset(text + 1, box[4], static_cast<size_t>(n));
    text[n + 1] = right;
    text[n + 2] = '\0';
    int16_t c = static_cast<int16_t>(col - 1);
    scr_put_text(&c, &r, text);
  };
  line(box[0], box[1], static_cast<int16_t>(row - 1));
  if (title && std::strlen(title) <= static_cast<size_t>(width)) {
    int16_t c = col, r = static_cast<int16_t>(row - 1);
    scr_put_text(&c, &r, title);
  }
  const char side[2] = {box[5], '\0'};
  for (int16_t r = row; r < row + height; ++r) {
    int16_t c = static_cast<int16_t>(col - 1), rr = r;
    scr_put_text(&c, &rr, side);
    c = static_cast<int16_t>(col + width);
    rr = r;
    scr_put_text(&c, &rr, side);
  }
  line(box[2], box[3], static_cast<int16_t>(row + height));
  scrstate.attr = saved_attr;
}

// Switches the screen description into a covered window's image for the length of one write,
// and back again when it goes out of scope.
class win_redirect {
 public:
  explicit win_redirect(int16_t h)
      : cursor_follow_(scrstate.cursor_follow),
        base_(scrstate.base),
        snow_guard_(scrstate.snow_guard),
        cur_(winstack.cur),
        rows_(scrstate.rows),
        cols_(scrstate.cols),
        top_(scrstate.top),
        bottom_(scrstate.bottom),
        left_(scrstate.left),
        right_(scrstate.right) {
    winrec& w = winstack.recs[h];
    const int b = w.bordered ? 1 : 0;
    const int width = w.right - w.left + 1;
    const int height = w.bottom - w.top + 1;
    scrstate.cursor_follow = 0;
    scrstate.snow_guard = 0;
    winstack.cur = h;
    scrstate.base = w.image.get();
    scrstate.rows = static_cast<int16_t>(height + 2 * b);
    scrstate.cols = static_cast<int16_t>(width + 2 * b);
    scrstate.top = static_cast<int16_t>(1 + b);
    scrstate.bottom = static_cast<int16_t>(height + b);
    scrstate.left = static_cast<int16_t>(1 + b);
    scrstate.right = static_cast<int16_t>(width + b);
  }
  ~win_redirect() {
    scrstate.cursor_follow = cursor_follow_;
    scrstate.base = base_;
    scrstate.snow_guard = snow_guard_;
    winstack.cur = cur_;
    scrstate.rows = rows_;
    scrstate.cols = cols_;
    scrstate.top = top_;
    scrstate.bottom = bottom_;
    scrstate.left = left_;
    scrstate.right = right_;
  }
  win_redirect(const win_redirect&) = delete;
  win_redirect& operator=(const win_redirect&) = delete;

 private:
  int16_t cursor_follow_;
  uint8_t* base_;
  int16_t snow_guard_, cur_, rows_, cols_, top_, bottom_, left_, right_;
};

// Carries out a screen operation in window h: in its image while it is covered, directly while
// it is the current window. Handles that are not open, and a covered window whose image could
// not be allocated, take nothing.
template <typename Op>
void in_window(int16_t h, Op op) {
  if (!valid_handle(h) || win_find(h) < 0) return;
  if (winstack.recs[h].image) {
    win_redirect into(h);
    op();
  } else if (h == winstack.cur) {
    op();
  }
}

// Moves handle h from stacking position `from` to position `to`, the entries between shifting
// by one.
void move_in_order(int from, int to) {
  const int16_t h = winstack.order[from];
  if (from < to)
    for (int p = from; p < to; ++p) winstack.order[p] = winstack.order[p + 1];
  else
    for (int p = from; p > to; --p) winstack.order[p] = winstack.order[p - 1];
  winstack.order[to] = h;
}

// Moves window h by (dc, dr) cells, limited so that it never passes a screen edge.
void win_move(int16_t h, int dc, int dr) {
  if (!valid_handle(h) || win_find(h) < 0) return;
  winrec& w = winstack.recs[h];
  const area a = outer_area(w);
  dc = std::clamp(dc, std::min(0, 1 - a.left), std::max(0, scrstate.cols - a.right));
  dr = std::clamp(dr, std::min(0, 1 - a.top), std::max(0, scrstate.rows - a.bottom));
  if (dc == 0 && dr == 0) return;
  const bool current = h == winstack.cur;
  if (current) win_save();
  w.top = static_cast<int16_t>(w.top + dr);
  w.bottom = static_cast<int16_t>(w.bottom + dr);
  w.left = static_cast<int16_t>(w.left + dc);
  w.right = static_cast<int16_t>(w.right + dc);
  win_redraw_all();
  if (current) {
    w.image.reset();
    win_sync_bounds();
    win_refresh_cursor();
  }
}

}  // namespace

void win_init_base() {
  winstack = win_stack{};
  for (int i = 0; i <= win_max; ++i) winstack.order[i] = static_cast<int16_t>(i);
  winrec& b = winstack.recs[0];
  b.bordered = 0;
  scr_get_cursor(&b.cur_col, &b.cur_row);
  scr_get_cursor_shape(&b.cur_start, &b.cur_end);
  b.top = 1;
  b.bottom = scrstate.rows;
  b.left = 1;
  b.right = scrstate.cols;
  b.wattr = scrstate.normal_attr;
  win_sync_bounds();
}

void win_reset() {
  winstack = win_stack{};
  for (int i = 0; i <= win_max; ++i) winstack.order[i] = static_cast<int16_t>(i);
}

void win_sync_bounds() {
  const winrec& w = winstack.recs[winstack.cur];
  scrstate.top = w.top;
  scrstate.bottom = w.bottom;
  scrstate.left = w.left;
  scrstate.right = w.right;
}

void win_refresh_cursor() {
  const winrec& w = winstack.recs[winstack.cur];
  const int16_t col = w.cur_col, row = w.cur_row, start = w.cur_start, end = w.cur_end;
  scr_set_cursor(col, row);
  scr_set_cursor_shape(start, end);
}

int16_t win_open(int16_t col, int16_t row, int16_t width, int16_t height, const char* boxchars,
                 const char* title, uint8_t border_attr, uint8_t text_attr) {
  if (winstack.depth >= win_max) return -1;
  const bool bordered = boxchars != nullptr && boxchars[0] != '\0';
  const int cols = scrstate.cols, rows = scrstate.rows;
  // A size below one cell still gets one, so that every window has an interior to write to.
  int c = col, r = row, w = std::max<int>(width, 1), h = std::max<int>(height, 1);
  if (bordered) {
    c = std::max(c, 2);
    r = std::max(r, 2);
    if (w + 2 > cols) w = cols - 2;
    if (h + 2 > rows) h = rows - 2;
    if (c + w > cols) c = cols - w;
    if (r + h > rows) r = rows - h;
  } else {
    c = std::max(c, 1);
    r = std::max(r, 1);
    w = std::min(w, cols);
    h = std::min(h, rows);
    if (c + w > cols) c = cols - w + 1;
    if (r + h > rows) r = rows - h + 1;
  }

  const int16_t handle = winstack.order[winstack.depth + 1];
  winrec& rec = winstack.recs[handle];
  rec.image.reset();
  rec.bordered = bordered ? 1 : 0;
  win_save();
  ++winstack.depth;
  winstack.cur = winstack.order[winstack.depth];
  set_whole_screen_bounds();
  if (bordered)
    win_draw_border(static_cast<int16_t>(c), static_cast<int16_t>(r), static_cast<int16_t>(w),
                    static_cast<int16_t>(h), boxchars, title, border_attr);
  scrstate.attr = text_attr;
  rec.wattr = text_attr;
  rec.top = static_cast<int16_t>(r);
  rec.bottom = static_cast<int16_t>(r + h - 1);
  rec.left = static_cast<int16_t>(c);
  rec.right = static_cast<int16_t>(c + w - 1);
  win_sync_bounds();
  if (scrstate.mode == 7) {
    rec.cur_start = 11;
    rec.cur_end = 12;
  } else {
    rec.cur_start = 6;
    rec.cur_end = 7;
  }
  scr_cursor_style(1);
  scr_clear();
  return handle;
}

int16_t win_open_centred(int16_t width, int16_t height, const char* boxchars, const char* title,
                         uint8_t border_attr, uint8_t text_attr) {
  return win_open(static_cast<int16_t>(scrstate.cols / 2 - width / 2),
                  static_cast<int16_t>(scrstate.rows / 2 - height / 2), width, height, boxchars,
                  title, border_attr, text_attr);
}

void win_close_top() {
  if (winstack.depth == 0) return;
  --winstack.depth;
  winstack.cur = winstack.order[winstack.depth];
  win_sync_bounds();
  win_redraw_all();
}

void win_close(int16_t handle) {
  if (handle == 0) return;
  if (handle == winstack.cur) {
    win_close_top();
    return;
  }
  if (!valid_handle(handle)) return;
  const int pos = win_find(handle);
  if (pos < 0) return;
  win_save();
  move_in_order(pos, winstack.depth);
  winstack.recs[handle].image.reset();
  --winstack.depth;
  win_redraw_all();
}

void win_raise(int16_t handle) {
  if (handle == 0 || handle == winstack.cur || !valid_handle(handle)) return;
  const int pos = win_find(handle);
  if (pos < 0) return;
  win_save();
  move_in_order(pos, winstack.depth);
  win_paint(handle);
  winstack.cur = handle;
  winstack.recs[handle].image.reset();
  win_sync_bounds();
  win_refresh_cursor();
}

void win_restack(int16_t handle, int16_t position) {
  if (position == winstack.depth) {
    win_raise(handle);
    return;
  }
  if (handle == 0 || handle == winstack.cur || !valid_handle(handle)) return;
  if (position < 1 || position > winstack.depth) return;
  const int pos = win_find(handle);
  if (pos < 0 || pos == position) return;
  win_save();
  move_in_order(pos, position);
  win_redraw_all();
}

void win_print_at(int16_t handle, int16_t col, int16_t row, const char* text) {
  in_window(handle, [&] { scr_print_at(col, row, text); });
}

void win_clear(int16_t handle) {
  in_window(handle, [] { scr_clear(); });
}

void win_clear_eol(int16_t handle, int16_t col, int16_t row) {
  in_window(handle, [&] { scr_clear_eol(col, row); });
}

void win_scroll_up(int16_t handle, int16_t n) {
  in_window(handle, [&] { scr_scroll_up(n); });
}

void win_scroll_down(int16_t handle, int16_t n) {
  in_window(handle, [&] { scr_scroll_down(n); });
}

void win_set_cursor(int16_t handle, int16_t col, int16_t row) {
  in_window(handle, [&] { scr_set_cursor(col, row); });
}

void win_move_up(int16_t handle, int16_t n) {
  if (n >= 1) win_move(handle, 0, -n);
}
void win_move_down(int16_t handle, int16_t n) {
  if (n >= 1) win_move(handle, 0, n);
}
void win_move_left(int16_t handle, int16_t n) {
  if (n >= 1) win_move(handle, -n, 0);
}
void win_move_right(int16_t handle, int16_t n) {
  if (n >= 1) win_move(handle, n, 0);
}

uint8_t win_get_attr(int16_t handle) {
  return valid_handle(handle) ? winstack.recs[handle].wattr : 0;
}

void win_set_attr(int16_t handle, uint8_t attr) {
  if (valid_handle(handle)) winstack.recs[handle].wattr = attr;
}
