#include "platform/termmap.h"

#include "platform/cp437.h"
#include "platform/platform.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <array>
#include <string>

namespace {

// PC colour numbers (blue = 1, red = 4) to curses ones (red = 1, blue = 4).
constexpr int pc_to_curses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The one key table: what each terminal key is in the key stream.
struct key_entry {
  int code;
  bool is_keycode;
  bool alt;
  key_effect effect;
  uint8_t ascii;
  uint8_t scan;
};

constexpr key_entry key_table[] = {
    // Enter, Backspace, Esc arrive as characters.
    {'\r', false, false, key_effect::deliver, 13, 0},
    {'\n', false, false, key_effect::deliver, 13, 0},
    {KEY_ENTER, true, false, key_effect::deliver, 13, 0},
    {KEY_BACKSPACE, true, false, key_effect::deliver, 8, 0},
    {127, false, false, key_effect::deliver, 8, 0},
    {8, false, false, key_effect::deliver, 8, 0},
    {27, false, false, key_effect::deliver, 27, 0},
    // Function keys as the PC numbers them.
    {KEY_F(1), true, false, key_effect::deliver, 0, 59},
    {KEY_F(2), true, false, key_effect::deliver, 0, 60},
    {KEY_F(3), true, false, key_effect::deliver, 0, 61},
    {KEY_F(4), true, false, key_effect::deliver, 0, 62},
    {KEY_F(5), true, false, key_effect::deliver, 0, 63},
    {KEY_F(6), true, false, key_effect::deliver, 0, 64},
    {KEY_F(7), true, false, key_effect::deliver, 0, 65},
    {KEY_F(8), true, false, key_effect::deliver, 0, 66},
    {KEY_F(9), true, false, key_effect::deliver, 0, 67},
    {KEY_F(10), true, false, key_effect::deliver, 0, 68},
    // Desktop terminals often keep function keys for themselves: Alt+1, Alt+2, Alt+3, Alt+5.
    {'1', false, true, key_effect::deliver, 0, 59},
    {'2', false, true, key_effect::deliver, 0, 60},
    {'3', false, true, key_effect::deliver, 0, 61},
    {'5', false, true, key_effect::deliver, 0, 63},
    // Shift-Tab as the PC gives it (0, 15); Alt+U, the undo of the last change to an entry.
    {KEY_BTAB, true, false, key_effect::deliver, 0, 15},
    {'u', false, true, key_effect::deliver, 0, 22},
    {'U', false, true, key_effect::deliver, 0, 22},
    // Cursor block, and the keypad's corners where the terminal reports them as such.
    {KEY_HOME, true, false, key_effect::deliver, 0, 71},
    {KEY_FIND, true, false, key_effect::deliver, 0, 71},
    {KEY_A1, true, false, key_effect::deliver, 0, 71},
    {KEY_UP, true, false, key_effect::deliver, 0, 72},
    {KEY_PPAGE, true, false, key_effect::deliver, 0, 73},
    {KEY_A3, true, false, key_effect::deliver, 0, 73},
    {KEY_LEFT, true, false, key_effect::deliver, 0, 75},
    {KEY_RIGHT, true, false, key_effect::deliver, 0, 77},
    {KEY_END, true, false, key_effect::deliver, 0, 79},
    {KEY_SELECT, true, false, key_effect::deliver, 0, 79},
    {KEY_C1, true, false, key_effect::deliver, 0, 79},
    {KEY_DOWN, true, false, key_effect::deliver, 0, 80},
    {KEY_NPAGE, true, false, key_effect::deliver, 0, 81},
    {KEY_C3, true, false, key_effect::deliver, 0, 81},
    {KEY_IC, true, false, key_effect::deliver, 0, 82},
    {KEY_DC, true, false, key_effect::deliver, 0, 83},
    // Ctrl-L and a new terminal size repaint the terminal and never reach the program.
    {12, false, false, key_effect::repaint, 0, 0},
    {KEY_RESIZE, true, false, key_effect::repaint, 0, 0},
    // Ctrl-Z suspends the program, as in the shell's other full-screen programs.
    {26, false, false, key_effect::suspend, 0, 0},
    // Byte 0 would start an extended key: Ctrl-Space gives nothing.
    {0, false, false, key_effect::none, 0, 0},
};

constexpr decoded_key nothing{key_effect::none, 0, {0, 0}};
constexpr decoded_key refused{key_effect::refused, 0, {0, 0}};

decoded_key ascii_key(uint8_t b) {
  return {key_effect::deliver, 1, {b, 0}};
}

// Editing and function keys as terminals send them whether or not their description lists
// that form (a multiplexer sends ESC [ 1 ~ and ESC [ 4 ~ for Home and End under a description
// that names ESC O H and ESC O F): the sequence after the Esc, and the PC scan code.
struct known_sequence {
  const char* seq;
  uint8_t scan;
};
constexpr known_sequence known_sequences[] = {
    {"[1~", 71},  {"[7~", 71}, {"[H", 71},   {"OH", 71},   {"[4~", 79}, {"[8~", 79}, {"[F", 79},
    {"OF", 79},   {"[2~", 82}, {"[3~", 83},  {"[5~", 73},  {"[6~", 81}, {"[A", 72},  {"OA", 72},
    {"[B", 80},   {"OB", 80},  {"[C", 77},   {"OC", 77},   {"[D", 75},  {"OD", 75},  {"OP", 59},
    {"[11~", 59}, {"OQ", 60},  {"[12~", 60}, {"[15~", 63}, {"[Z", 15},
};

// A mouse report in the SGR form, "[<button;column;row" and M for a press or m for a release:
// a press of the first button (without Shift, Alt or Ctrl, and not a drag) is a click on that
// cell, the wheel turns a page up or down; anything else of the mouse gives nothing.
decoded_key mouse_key(const std::string& seq) {
  int button = 0, col = 0, row = 0;
  char final = 0;
  if (std::sscanf(seq.c_str(), "[<%d;%d;%d%c", &button, &col, &row, &final) != 4) return nothing;
  if (final != 'M') return nothing;
  if (button == 64) return {key_effect::deliver, 2, {0, 73}};
  if (button == 65) return {key_effect::deliver, 2, {0, 81}};
  if (button != 0 || col < 1 || row < 1) return nothing;
  decoded_key k{key_effect::deliver, 2, {0, scan_mouse_click}};
  k.click_row = row - 1;
  k.click_col = col - 1;
  return k;
}

// Reads the rest of an escape sequence the terminal library did not know (the Esc and its
// introducer are already read): a control sequence up to its final byte, or one more
// character after the SS3 introducer 'O'. A sequence of a known key gives that key, a mouse
// report its click or page; any other is swallowed whole. The sequence read is left in *seq
// (empty when it did not end), for the marks of a paste.
decoded_key finish_sequence(int introducer, const input_source& next, std::string* seq_out) {
  std::string seq(1, static_cast<char>(introducer));
  seq_out->clear();
  term_input in{};
  if (introducer == 'O') {
    if (!next(false, &in) || in.is_keycode) return nothing;
    seq += static_cast<char>(in.code);
  } else {
    bool ended = false;
    while (!ended && next(false, &in)) {
      if (in.is_keycode) return nothing;
      if (in.code < 0x20 || in.code > 0x7E) return nothing;    // not part of a sequence
      if (seq.size() < 24) seq += static_cast<char>(in.code);  // longer ones are no key here
      ended = in.code >= 0x40;                                 // the final byte
    }
    if (!ended) return nothing;
  }
  *seq_out = seq;
  for (const known_sequence& k : known_sequences)
    if (seq == k.seq) return {key_effect::deliver, 2, {0, k.scan}};
  if (seq.size() > 2 && seq[1] == '<') return mouse_key(seq);
  return nothing;
}

constexpr const char* paste_start = "[200~";
constexpr const char* paste_end = "[201~";

// The character of a UTF-8 sequence whose first byte is lead, its other bytes read from what is
// already there or, where the terminal sent the character in pieces, from what arrives within
// the reader's short wait; 0 when they do not make one. A byte that cannot continue the sequence
// is kept for the next key, so a broken sequence costs nothing but itself.
char32_t utf8_char(uint8_t lead, key_reader& reader, const input_source& next) {
  int more = 0;
  char32_t u = 0, least = 0;
  if ((lead & 0xE0) == 0xC0) {
    more = 1, u = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2, u = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3, u = lead & 0x07, least = 0x10000;
  } else {
    return 0;  // a continuation byte on its own, or a byte UTF-8 never uses
  }
  for (int i = 0; i < more; ++i) {
    term_input in{};
    if (!next(false, &in) && !(reader.next_soon && reader.next_soon(&in))) return 0;
    if (in.is_keycode || (in.code & 0xC0) != 0x80) {
      reader.pending = in;
      reader.has_pending = true;
      return 0;
    }
    u = (u << 6) | static_cast<char32_t>(in.code & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are no characters.
  if (u < least || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0;
  return u;
}

// A byte from 80h up and what follows it: a UTF-8 letter, or the locale's own character.
decoded_key high_byte_key(uint8_t b, key_reader& reader, const input_source& next) {
  char32_t u = utf8_char(b, reader, next);
  if (u == 0 && reader.single_byte != nullptr) u = reader.single_byte(b);
  if (u == 0) return nothing;
  return decode_key(static_cast<int>(u), false, false);
}

// One unit of pasted text: characters as typed, a line's end (CR, LF or CR LF) as Enter, and
// nothing else: an Esc, a control character or a function key rings the bell and does nothing.
// The mark of the paste's end closes it.
decoded_key pasted_key(const term_input& in, key_reader& reader, const input_source& next) {
  const bool after_cr = reader.paste_cr;
  reader.paste_cr = false;
  if (in.is_keycode) return refused;
  if (in.code == 27) {
    term_input after{};
    if (!next(false, &after)) return refused;
    if (!after.is_keycode && (after.code == '[' || after.code == 'O')) {
      std::string seq;
      finish_sequence(after.code, next, &seq);
      if (seq == paste_end) {
        reader.in_paste = false;
        return nothing;
      }
      return refused;
    }
    reader.pending = after;
    reader.has_pending = true;
    return refused;
  }
  if (in.code == '\r') {
    reader.paste_cr = true;
    return ascii_key(13);
  }
  if (in.code == '\n') return after_cr ? nothing : ascii_key(13);
  if (in.code >= 0x80 && in.code <= 0xFF)
    return high_byte_key(static_cast<uint8_t>(in.code), reader, next);
  if (in.code < 0x20 || in.code == 0x7F) return refused;
  return ascii_key(static_cast<uint8_t>(in.code));
}

}  // namespace

cell_style style_for_attr(uint8_t attr, int colours) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  bool bright_bg = (attr & 0x80) != 0;
  if (colours <= 0) return {-1, -1, (fg & 8) != 0, bg != 0};
  if (colours >= 16) {
    return {pc_to_curses[fg & 7] + (fg & 8), pc_to_curses[bg] + (bright_bg ? 8 : 0), false, false};
  }
  return {pc_to_curses[fg & 7], pc_to_curses[bg], (fg & 8) != 0, false};
}

decoded_key decode_key(int code, bool is_keycode, bool alt) {
  for (const key_entry& e : key_table) {
    if (e.code != code || e.is_keycode != is_keycode || e.alt != alt) continue;
    if (e.effect != key_effect::deliver) return {e.effect, 0, {0, 0}};
    if (e.ascii != 0) return ascii_key(e.ascii);
    return {key_effect::deliver, 2, {0, e.scan}};
  }
  if (is_keycode || alt) return nothing;
  // Printable and other control characters as themselves, as the PC keyboard gives them.
  if (code > 0 && code < 127) return ascii_key(static_cast<uint8_t>(code));
  // A letter or sign the PC character set has (é, £, ½) as its byte.
  if (code >= 128) {
    uint8_t b = cp437_from_unicode(static_cast<char32_t>(code));
    if (b != 0) return ascii_key(b);
  }
  return nothing;
}

decoded_key read_terminal_key(key_reader& reader, const input_source& next) {
  term_input in{};
  if (reader.has_pending) {
    in = reader.pending;
    reader.has_pending = false;
  } else if (!next(true, &in)) {
    return nothing;
  }
  if (reader.in_paste) return pasted_key(in, reader, next);
  if (!in.is_keycode && in.code >= 0x80 && in.code <= 0xFF)
    return high_byte_key(static_cast<uint8_t>(in.code), reader, next);
  if (in.is_keycode || in.code != 27) return decode_key(in.code, in.is_keycode, false);

  // An Esc: alone it is the Esc key; with something right behind it, that is a key pressed
  // with Alt or the start of a sequence the terminal library did not recognise.
  term_input after{};
  if (!next(false, &after)) return decode_key(27, false, false);
  // Another Esc, or a key the terminal library has already decoded (F1, Up, ...), is a key of
  // its own that came quickly, not an Alt combination: the Esc is delivered and the key kept.
  if (after.is_keycode || after.code == 27) {
    reader.pending = after;
    reader.has_pending = true;
    return decode_key(27, false, false);
  }
  if (after.code == '[' || after.code == 'O') {
    std::string seq;
    const decoded_key k = finish_sequence(after.code, next, &seq);
    if (seq == paste_start) reader.in_paste = true;
    return k;
  }
  return decode_key(after.code, false, true);
}
