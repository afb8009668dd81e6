// The machine beneath the program: a text-mode video buffer of character/attribute cells, the
// video BIOS services the screen layer asks for (mode, cursor position and shape), DOS-style
// keyboard input one byte at a time, the bell, and the one way out of the program.
//
// Two back ends share this interface. Headless (the default, used by tests): the buffer lives
// in memory, keys come from a script, bells are counted, and leaving the program calls a hook.
// Terminal (term_start): the buffer is presented on the real terminal through ncursesw and keys
// come from the terminal, decoded to (ASCII, scan code) pairs.
#pragma once
#include <cstdint>
#include <string_view>

// ---- video buffer ----------------------------------------------------------------------------
// rows x cols cells, two bytes each: code page 437 character, then attribute. Row-major.
uint8_t* video_buffer();
int video_rows();
int video_cols();
// (Re)allocates the buffer with the given size, every cell a blank in attribute 07h.
void video_alloc(int rows, int cols);

// ---- video BIOS stand-ins --------------------------------------------------------------------
// Video mode: 3 colour text, 7 monochrome text, 2 text without colour.
int bios_get_mode();
void bios_set_mode(int mode);
// Hardware cursor, 0-based absolute row and column.
void bios_set_cursor(int row0, int col0);
void bios_get_cursor(int* row0, int* col0);
// Cursor scan lines: start > end or start >= 16 hides it; start 0 is a block; else a line.
void bios_set_cursor_shape(int start, int end);
void bios_get_cursor_shape(int* start, int* end);

// ---- keyboard (console input without echo) ---------------------------------------------------
// One byte of the key stream: an ASCII byte, or 0 followed (on the next call) by a scan code.
// Blocks until a byte is there; presents the video buffer first on a terminal.
int kbd_read();
// 1 when a byte is waiting.
int kbd_waiting();

// ---- mouse ----------------------------------------------------------------------------------
// A press of the mouse's first button is a key of its own in the key stream: 0, then
// scan_mouse_click. Whoever puts a click into the stream (the terminal back end, a test) queues
// the cell it was made on; reading the click's scan code makes that cell the last click's.
constexpr uint8_t scan_mouse_click = 0xF0;
void mouse_click_queue(int row0, int col0);
// The 0-based absolute cell of the click last read from the key stream; false when it has none.
bool mouse_last_click(int* row0, int* col0);

// ---- bell ------------------------------------------------------------------------------------
void bell();
long bell_count();

// ---- unsaved work ----------------------------------------------------------------------------
// Where the session keeps its mark that the return differs from the one last loaded or saved;
// the platform reads that mark (it keeps no copy) and nullptr stops it. While the return differs,
// a terminal too small for the screen does not let the program be ended from its message, which
// says why.
void platform_watch_unsaved(const bool* unsaved);
// Told while text typed into a box of the return differs from what the box held and the box has
// not been left yet: that text is an unsaved change as well.
void platform_set_entry_pending(bool pending);
// The return differs from the one last loaded or saved, or typed text not yet left is pending.
bool platform_unsaved();

// ---- leaving the program ---------------------------------------------------------------------
// Every end of the program goes through here: restores the terminal and exits with status.
// When an exit hook is set (tests), the hook is called instead and must not return.
[[noreturn]] void program_exit(int status);
using exit_hook_fn = void (*)(int status);
void set_exit_hook(exit_hook_fn hook);
// Status passed to program_exit when a headless key script runs out.
constexpr int keys_exhausted_status = -100;

// ---- headless back end (tests) ---------------------------------------------------------------
// Back to a blank 25x80 (or given) buffer in the given mode, no keys, bell count 0.
void headless_reset(int rows = 25, int cols = 80, int mode = 3);
// Appends bytes to the key script.
void headless_keys(std::string_view bytes);
// Appends one extended key: 0, then scan.
void headless_key_ext(int scan);
// Appends a click of the mouse on a cell (columns and rows from 1).
void headless_click(int col, int row);
// Keys still waiting in the script.
int headless_keys_left();
