// The screen description and direct text output into the video buffer (or an off-screen image),
// scrolling and clearing of the current window, cursor position and shape, and key input.
// Positions passed in are window-relative, column and row from 1.
#pragma once
#include <cstdint>

struct scr_state {
  uint8_t* base;       // first cell of the array text goes to: the video buffer or an image
  int16_t rows, cols;  // size of that array
  int16_t top, bottom, left, right;  // current window's interior, absolute, inclusive, from 1
  int16_t mode;                      // video mode: 2, 3 or 7
  int16_t page;                      // active display page
  int16_t snow_guard;       // 1 = copies wait for retrace (kept for the N option; no effect here)
  uint8_t attr;             // attribute of text written now
  uint8_t hilite_attr;      // 70h
  uint8_t normal_attr;      // 07h
  int16_t hotkey_emphasis;  // 1 = capitals A-Z written with attr | 08h
  int16_t cursor_follow;    // 1 = cursor changes reach the hardware cursor
};
extern scr_state scrstate;

void scr_init();
void scr_query_shadow();
// What the layer can hold: screens up to 199 columns wide, full-screen images of at most
// 32,767 cells.
constexpr int scr_max_cols = 199;
constexpr int scr_max_cells = 32767;

// After the R and C options have set scrstate.rows and scrstate.cols: (re)sizes the video
// buffer to them and points base at it, the bounds covering the whole screen. Sizes are kept
// within what the layer can hold (3 to 199 columns, at least 3 rows, at most 32,767 cells).
void scr_apply_size();
void scr_set_mode(int16_t mode);
void scr_get_mode(int16_t* mode, int16_t* page);
int16_t scr_has_ega();
void scr_copy(const uint8_t* src, uint8_t* dst, int32_t bytes);

void scr_put_text(int16_t* col, int16_t* row, const char* text);
void scr_print_at(int16_t col, int16_t row, const char* text);
void scr_print(const char* text);
void scr_fill(int16_t col, int16_t row, int16_t count, uint8_t attr);
void scr_clear_eol(int16_t col, int16_t row);
void scr_clear();
void scr_scroll_up(int16_t n);
void scr_scroll_down(int16_t n);

void scr_set_cursor(int16_t col, int16_t row);
void scr_get_cursor(int16_t* col, int16_t* row);
void scr_get_cursor_shape(int16_t* start, int16_t* end);
void scr_set_cursor_shape(int16_t start, int16_t end);
void scr_cursor_style(int16_t style);  // 0 hidden, 1 line, 2 block
void scr_read_cell(uint8_t* ch, uint8_t* attr);
void scr_offscreen(int16_t begin);  // 1 begin, 0 end

// Reads one key: *ch the ASCII byte; when it is 0, *scan the scan code (else *scan untouched).
void key_read(uint8_t* ch, uint8_t* scan);
// Where the mouse click last read (the key 0, scan_mouse_click) fell, relative to the current
// window's interior and counted from 1; false when it fell outside it or there is none.
bool scr_click_in_window(int16_t* col, int16_t* row);

// Key codes.
enum : uint8_t {
  key_ctrl_a = 1,
  key_ctrl_c = 3,
  key_ctrl_e = 5,
  key_backspace = 8,
  key_tab = 9,
  key_enter = 13,
  key_ctrl_u = 21,
  key_ctrl_w = 23,
  key_esc = 27,
  scan_shift_tab = 15,
  scan_alt_u = 22,
  scan_f1 = 59,
  scan_f2 = 60,
  scan_f3 = 61,
  scan_f5 = 63,
  scan_home = 71,
  scan_up = 72,
  scan_pgup = 73,
  scan_left = 75,
  scan_right = 77,
  scan_end = 79,
  scan_down = 80,
  scan_pgdn = 81,
  scan_ins = 82,
  scan_del = 83,
};
