// The translations between the program's PC view and the terminal, kept free of any terminal
// state so they can be checked one by one: code page 437 characters to Unicode (and to the
// terminal's line-drawing set or ASCII), attribute bytes to colours, and terminal keys to the
// (ASCII, scan code) bytes of the key stream.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// ---- code page 437 ---------------------------------------------------------------------------
// The Unicode character that shows a code page 437 byte (0 shows as a blank).
char32_t cp437_to_unicode(uint8_t ch);
// The byte 128..255 of code page 437 that shows the Unicode character, or 0 when none does.
uint8_t cp437_from_unicode(char32_t u);
// How a byte shows where the terminal cannot show Unicode: a character of the terminal's
// line-drawing set (acs true, ch its selector letter such as 'l' for the top-left corner) or a
// plain ASCII character.
struct narrow_glyph {
  bool acs;
  char ch;
};
narrow_glyph cp437_narrow(uint8_t ch);
// The nearest plain ASCII character (lines as + - |).
char cp437_ascii(uint8_t ch);
// Appends the character as UTF-8 (code points below 0x10000, all that code page 437 shows).
void append_utf8(std::string& out, char32_t u);
// Appends how a code page 437 byte shows: UTF-8, or the nearest ASCII when utf8 is false.
void append_cp437(std::string& out, uint8_t ch, bool utf8);
// The characters of a cell array as lines of text (UTF-8, or ASCII when utf8 is false), blanks
// at the ends of rows and empty rows at the end left off; what stays on the terminal when the
// program ends.
std::string cells_as_text(const uint8_t* cells, int rows, int cols, bool utf8);

// ---- attributes ------------------------------------------------------------------------------
// Curses colour numbers and video attributes for one attribute byte. `colours` is what the
// terminal offers: 16, 8, or 0 for the monochrome modes (then fg and bg are -1, a background
// gives reverse video and the intensity bit 08h gives bold).
struct cell_style {
  int fg;
  int bg;
  bool bold;
  bool reverse;
};
cell_style style_for_attr(uint8_t attr, int colours);

// ---- keys ------------------------------------------------------------------------------------
enum class key_effect { none, deliver, repaint, suspend };
struct decoded_key {
  key_effect effect;
  int count;  // bytes to deliver: 1 (an ASCII byte) or 2 (0, then the scan code)
  uint8_t bytes[2];
};
// One key as the terminal library reports it: a function-key code (is_keycode) or a character
// (a Unicode scalar). `alt` is set when the key came right after an Esc, as terminals send a
// key pressed with Alt.
decoded_key decode_key(int code, bool is_keycode, bool alt);

// Raw terminal input, one unit at a time. The source answers false when nothing came: with
// wait false it answers only what is already there.
struct term_input {
  int code;
  bool is_keycode;
};
using input_source = std::function<bool(bool wait, term_input* in)>;
// Input read ahead and kept for the next key.
struct key_reader {
  bool has_pending = false;
  term_input pending{};
};
// Reads one key from the source (waiting for it) and decodes it: a lone Esc, Esc followed by a
// key (Alt), and escape sequences the terminal library did not recognise (swallowed whole).
decoded_key read_terminal_key(key_reader& reader, const input_source& next);
