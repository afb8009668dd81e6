// Code page 437, the character set of the screen cells and of the return's text: each byte to
// Unicode, to the terminal's line-drawing set or plain ASCII, and to UTF-8 text. Pure tables,
// with nothing of the terminal library, so that the command-line tools can use them too.
#pragma once
#include <cstdint>
#include <string>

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
