#include "platform/platform.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include "platform/terminal.h"

namespace {

// Everything the platform layer keeps, in one place so tests can reset it.
struct platform_state {
  std::vector<uint8_t> cells;
  int rows = 0;
  int cols = 0;
  int mode = 3;
  int cur_row = 0;
  int cur_col = 0;
  int cur_start = 6;
  int cur_end = 7;
  long bells = 0;
  std::deque<uint8_t> keys;
  // The cells of the clicks put into the key stream and not yet read, and of the click last
  // read (-1 for none); whether the next byte read is the scan code of an extended key.
  std::deque<std::pair<int, int>> clicks;
  std::pair<int, int> last_click{-1, -1};
  bool scan_next = false;
  exit_hook_fn exit_hook = nullptr;
  const bool* unsaved = nullptr;  // the session's own mark of unsaved work, read where needed
  bool entry_pending = false;
};

platform_state& plat() {
  static platform_state p;
  return p;
}

}  // namespace

uint8_t* video_buffer() {
  if (plat().cells.empty()) video_alloc(25, 80);
  return plat().cells.data();
}
int video_rows() {
  return plat().rows;
}
int video_cols() {
  return plat().cols;
}

void video_alloc(int rows, int cols) {
  platform_state& p = plat();
  p.rows = rows;
  p.cols = cols;
  p.cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols) * 2, 0);
  for (size_t i = 0; i < p.cells.size(); i += 2) {
    p.cells[i] = ' ';
    p.cells[i + 1] = 0x07;
  }
}

int bios_get_mode() {
  return plat().mode;
}
void bios_set_mode(int mode) {
  plat().mode = mode;
}

void bios_set_cursor(int row0, int col0) {
  plat().cur_row = row0;
  plat().cur_col = col0;
}
void bios_get_cursor(int* row0, int* col0) {
  *row0 = plat().cur_row;
  *col0 = plat().cur_col;
}
void bios_set_cursor_shape(int start, int end) {
  plat().cur_start = start;
  plat().cur_end = end;
}
void bios_get_cursor_shape(int* start, int* end) {
  *start = plat().cur_start;
  *end = plat().cur_end;
}

namespace {

int next_key_byte() {
  if (term_active()) return term_read_byte();
  platform_state& p = plat();
  if (p.keys.empty()) program_exit(keys_exhausted_status);
  int b = p.keys.front();
  p.keys.pop_front();
  return b;
}

}  // namespace

int kbd_read() {
  const int b = next_key_byte();
  platform_state& p = plat();
  const bool scan = p.scan_next;
  p.scan_next = !scan && b == 0;
  if (scan && b == scan_mouse_click) {
    p.last_click = {-1, -1};
    if (!p.clicks.empty()) {
      p.last_click = p.clicks.front();
      p.clicks.pop_front();
    }
  }
  return b;
}

void mouse_click_queue(int row0, int col0) {
  plat().clicks.emplace_back(row0, col0);
}

bool mouse_last_click(int* row0, int* col0) {
  const platform_state& p = plat();
  if (p.last_click.first < 0) return false;
  *row0 = p.last_click.first;
  *col0 = p.last_click.second;
  return true;
}

int kbd_waiting() {
  if (term_active()) return term_byte_waiting();
  return plat().keys.empty() ? 0 : 1;
}

void bell() {
  ++plat().bells;
  if (term_active()) term_bell();
}
long bell_count() {
  return plat().bells;
}

void set_exit_hook(exit_hook_fn hook) {
  plat().exit_hook = hook;
}

void program_exit(int status) {
  if (plat().exit_hook) {
    plat().exit_hook(status);
  }
  // A normal end leaves the last screen on display; any other end just gives the terminal back.
  if (status == 0) term_stop_keeping_screen();
  term_stop();
  std::exit(status);
}

void platform_watch_unsaved(const bool* unsaved) {
  plat().unsaved = unsaved;
}
void platform_set_entry_pending(bool pending) {
  plat().entry_pending = pending;
}
bool platform_unsaved() {
  return (plat().unsaved != nullptr && *plat().unsaved) || plat().entry_pending;
}

void headless_reset(int rows, int cols, int mode) {
  platform_state& p = plat();
  exit_hook_fn hook = p.exit_hook;
  p = platform_state{};
  p.exit_hook = hook;
  p.mode = mode;
  video_alloc(rows, cols);
}

void headless_keys(std::string_view bytes) {
  for (char c : bytes) plat().keys.push_back(static_cast<uint8_t>(c));
}

void headless_key_ext(int scan) {
  plat().keys.push_back(0);
  plat().keys.push_back(static_cast<uint8_t>(scan));
}

void headless_click(int col, int row) {
  mouse_click_queue(row - 1, col - 1);
  headless_key_ext(scan_mouse_click);
}

int headless_keys_left() {
  return static_cast<int>(plat().keys.size());
}
