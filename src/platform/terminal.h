// Presentation of the video buffer on a real terminal (ncursesw) and terminal key input.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Takes over the terminal, with mouse reports unless `mouse` is false (the terminal's own
// selection then works without Shift). On failure prints one clear line on stderr and answers
// false.
bool term_start(bool mouse = true);
// Gives the terminal back in its normal mode (safe to call more than once).
void term_stop();
// Gives the terminal back and leaves the last screen's text on it, as the program's normal end
// does (the screen the program drew stays on display).
void term_stop_keeping_screen();
// 1 while the program runs on a terminal.
bool term_active();
// Video mode the terminal stands for: 3 with colours, 7 without, 2 when NO_COLOR is set.
int term_detect_mode();
// Draws the cells that changed since the last call, and the cursor.
void term_present();
// Next byte of the key stream (blocks); 1 when one is waiting.
int term_read_byte();
int term_byte_waiting();
// Whether the terminal type can be driven: 0 yes, 1 unknown type, 2 it cannot place the cursor,
// 3 the compiled description the terminal library would read is damaged (its file named in
// damaged_path, when given), and is not handed to the library.
int term_type_check(const char* type, std::string* damaged_path = nullptr);
// Whether bytes are a sound compiled terminal description: the header's magic number and counts,
// every section inside the file, every string offset inside its table and every string ended
// there, the user-defined capabilities' part included.
bool terminfo_entry_sound(const uint8_t* bytes, size_t size);
// The file of the compiled description the terminal library would read for type (TERMINFO,
// ~/.terminfo, TERMINFO_DIRS, then the system's folders), or "" where there is none.
std::string terminfo_entry_path(const char* type);
// BEL to the terminal.
void term_bell();

// What the presenter has done since the terminal was started, for tests and benchmarks:
// presentations made, and cells handed to the terminal library by them.
struct term_stats {
  long presentations;
  long cells_drawn;
};
term_stats term_statistics();
// Called whenever the program is about to wait for a key with none waiting, after the screen is
// presented: where a benchmark or test feeds the next keys into the terminal.
using term_wait_hook = void (*)();
void set_term_wait_hook(term_wait_hook hook);
