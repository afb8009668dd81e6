/*
 * Starts the program's own code headless and reads the screen back from the video buffer.
 * headless_start installs the exit hook, resets the windows, the headless display, the record, the
 * calculations and the forms, then starts the screen as the program does. The read-back functions
 * take 1-based columns and rows and index the buffer as character and attribute byte pairs.
 */
#include "support/headless.h"

#include "calc/calc.h"
#include "forms/forms.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "support/test_session.h"

namespace {
// The throw unwinds to the catch in run_loop or run_page instead of ending the test process.
[[noreturn]] void throw_on_exit(int status) {
  throw program_ended{status};
}
}  // namespace

void headless_start(int mode, int rows, int cols) {
  // The hook goes in first, so an exit during any of the resets below also becomes a throw.
  set_exit_hook(throw_on_exit);
  win_reset();
  headless_reset(rows, cols, mode);
  record_reset(ses);
  calc_reset(ses);
  forms_reset(ses);
  scr_init();
  scr_query_shadow();
  // The size is forced only when it differs from what scr_init chose; scr_apply_size then lays the
  // screen out again.
  if (rows != scrstate.rows || cols != scrstate.cols) {
    // As the R and C options do.
    scrstate.rows = static_cast<int16_t>(rows);
    scrstate.cols = static_cast<int16_t>(cols);
    scr_apply_size();
  }
  win_init_base();
}

void keys(std::string_view bytes) {
  headless_keys(bytes);
}
void key(int scan) {
  headless_key_ext(scan);
}

char cell_char(int col, int row) {
  // Each cell is two bytes, character then attribute: on an 80-column screen, column 3 row 2 is at
  // ((1 * 80) + 2) * 2 = 164, and its attribute is at 165.
  return static_cast<char>(video_buffer()[((row - 1) * video_cols() + (col - 1)) * 2]);
}
uint8_t cell_attr(int col, int row) {
  return video_buffer()[((row - 1) * video_cols() + (col - 1)) * 2 + 1];
}
std::string screen_text(int col, int row, int len) {
  std::string s;
  for (int i = 0; i < len; ++i) s += cell_char(col + i, row);
  return s;
}
std::string screen_row(int row) {
  return screen_text(1, row, video_cols());
}
std::string screen_dump() {
  std::string s;
  for (int r = 1; r <= video_rows(); ++r) s += screen_row(r) + "\n";
  return s;
}
::testing::AssertionResult screen_shows(int col, int row, std::string_view text) {
  const std::string shown = screen_text(col, row, static_cast<int>(text.size()));
  if (shown == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "at column " << col << ", row " << row << " expected\n  \"" << text
         << "\"\nbut the screen shows\n  \"" << shown << "\"\n"
         << screen_dump();
}
std::string screen_bytes() {
  // The length is rows times columns times 2, so attributes are compared along with characters.
  return std::string(reinterpret_cast<const char*>(video_buffer()),
                     static_cast<size_t>(video_rows()) * video_cols() * 2);
}
int cursor_col() {
  int r, c;
  bios_get_cursor(&r, &c);
  // The BIOS position counts from 0, so 1 is added to match the read-back functions.
  return c + 1;
}
int cursor_row() {
  int r, c;
  bios_get_cursor(&r, &c);
  return r + 1;
}
int cursor_start() {
  int s, e;
  bios_get_cursor_shape(&s, &e);
  return s;
}
int cursor_end() {
  int s, e;
  bios_get_cursor_shape(&s, &e);
  return e;
}
bool cursor_hidden() {
  return cursor_start() >= 16 || cursor_start() > cursor_end();
}
