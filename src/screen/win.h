// The window stack: up to 20 overlapping windows above the base window (handle 0, the whole
// screen). A window that gets covered saves its own image; closing or re-stacking repaints the
// screen from the saved images, bottom to top.
#pragma once
#include <cstdint>
#include <memory>

// Single-line border characters (code page 437): corners TL, TR, BL, BR, horizontal, vertical.
inline constexpr const char* box_single = "\xDA\xBF\xC0\xD9\xC4\xB3";

constexpr int16_t win_max = 20;

struct winrec {
  int16_t bordered;
  int16_t cur_col, cur_row;
  uint8_t wattr;
  int16_t cur_start, cur_end;
  int16_t top, bottom, left, right;
  std::unique_ptr<uint8_t[]> image;  // saved image, border included, while covered
};

struct win_stack {
  int16_t cur;
  int16_t depth;
  int16_t order[win_max + 1];
  winrec recs[win_max + 1];
};
extern win_stack winstack;

int16_t win_open(int16_t col, int16_t row, int16_t width, int16_t height, const char* boxchars,
                 const char* title, uint8_t border_attr, uint8_t text_attr);
void win_close(int16_t handle);
void win_close_top();
void win_raise(int16_t handle);
void win_print_at(int16_t handle, int16_t col, int16_t row, const char* text);
void win_init_base();
void win_sync_bounds();
void win_refresh_cursor();

int16_t win_open_centred(int16_t width, int16_t height, const char* boxchars, const char* title,
                         uint8_t border_attr, uint8_t text_attr);
void win_clear(int16_t handle);
void win_clear_eol(int16_t handle, int16_t col, int16_t row);
void win_scroll_up(int16_t handle, int16_t n);
void win_scroll_down(int16_t handle, int16_t n);
void win_set_cursor(int16_t handle, int16_t col, int16_t row);
void win_move_up(int16_t handle, int16_t n);
void win_move_down(int16_t handle, int16_t n);
void win_move_left(int16_t handle, int16_t n);
void win_move_right(int16_t handle, int16_t n);
void win_restack(int16_t handle, int16_t position);
uint8_t win_get_attr(int16_t handle);
void win_set_attr(int16_t handle, uint8_t attr);

// Saves the current window's image from the screen (the step before it gets covered). Ends the
// program with "too many windows " when the stack is deeper than it can be.
void win_save();

// Frees every window and goes back to the state before win_init_base (tests).
void win_reset();
