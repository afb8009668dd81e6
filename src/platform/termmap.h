// The translations between the program's PC view and the terminal, kept free of any terminal
// state so they can be checked one by one: attribute bytes to colours, and terminal keys to the
// (ASCII, scan code) bytes of the key stream. Characters are translated in cp437.h.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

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
// `refused`: a key that gives the program nothing and rings the bell (an Esc, a control
// character or a function key inside a paste).
enum class key_effect { none, deliver, repaint, suspend, refused };
struct decoded_key {
  key_effect effect;
  int count;  // bytes to deliver: 1 (an ASCII byte) or 2 (0, then the scan code)
  uint8_t bytes[2];
  // For a mouse click (0, scan_mouse_click): the cell it was made on, 0-based.
  int click_row = -1, click_col = -1;
};
// One key as the terminal library reports it: a function-key code (is_keycode) or a character
// (a Unicode scalar). `alt` is set when the key came right after an Esc, as terminals send a
// key pressed with Alt.
decoded_key decode_key(int code, bool is_keycode, bool alt);

// Raw terminal input, one unit at a time: a function-key code (is_keycode) or one byte as the
// terminal sent it. The source answers false when nothing came: with wait false it answers only
// what is already there.
struct term_input {
  int code;
  bool is_keycode;
};
using input_source = std::function<bool(bool wait, term_input* in)>;
// The character a byte stands for in a locale with one byte a character (0 when none), for
// bytes that are not UTF-8.
using byte_charset = char32_t (*)(uint8_t byte);
// Input read ahead and kept for the next key, and how bytes from 80h up are read.
struct key_reader {
  bool has_pending = false;
  term_input pending{};
  // Between the terminal's marks of the start and the end of a paste: what comes is text, never
  // a key; the last pasted character was a carriage return (a line feed after it is the same
  // line's end).
  bool in_paste = false;
  bool paste_cr = false;
  // Null in a UTF-8 locale: there a byte that begins no whole UTF-8 character is dropped.
  byte_charset single_byte = nullptr;
  // Reads the next unit for the rest of a UTF-8 character whose first bytes came in an earlier
  // read, waiting for it no longer than the terminal library waits for the rest of an Esc
  // sequence; false when nothing came in that time. Null: only input already there completes a
  // character.
  std::function<bool(term_input* in)> next_soon;
};
// Reads one key from the source (waiting for it) and decodes it: a lone Esc, Esc followed by a
// key (Alt), escape sequences the terminal library did not recognise (swallowed whole), mouse
// reports in the SGR form (a first-button press is a click, the wheel turns pages), pasted text
// between the bracketed-paste marks (characters and line ends only), and letters sent as UTF-8,
// in any locale, their bytes put together across reads (next_soon). A byte that makes no
// character is dropped (or taken by single_byte) and never holds back the input that follows it.
decoded_key read_terminal_key(key_reader& reader, const input_source& next);
