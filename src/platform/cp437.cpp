#include "platform/cp437.h"

#include <array>
#include <string>

namespace {

// Code page 437, all 256 bytes. The control range shows the PC's glyphs; byte 0 shows blank.
constexpr std::array<char32_t, 256> cp437 = {
    U' ',      U'☺', U'☻',  U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○',  U'◙', U'♂', U'♀', U'♪', U'♫',
    U'☼',      U'►', U'◄',  U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑',  U'↓', U'→', U'←', U'∟', U'↔',
    U'▲',      U'▼', U' ',  U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',',
    U'-',      U'.', U'/',  U'0', U'1', U'2', U'3', U'4', U'5', U'6',  U'7', U'8', U'9', U':', U';',
    U'<',      U'=', U'>',  U'?', U'@', U'A', U'B', U'C', U'D', U'E',  U'F', U'G', U'H', U'I', U'J',
    U'K',      U'L', U'M',  U'N', U'O', U'P', U'Q', U'R', U'S', U'T',  U'U', U'V', U'W', U'X', U'Y',
    U'Z',      U'[', U'\\', U']', U'^', U'_', U'`', U'a', U'b', U'c',  U'd', U'e', U'f', U'g', U'h',
    U'i',      U'j', U'k',  U'l', U'm', U'n', U'o', U'p', U'q', U'r',  U's', U't', U'u', U'v', U'w',
    U'x',      U'y', U'z',  U'{', U'|', U'}', U'~', U'⌂', U'Ç', U'ü',  U'é', U'â', U'ä', U'à', U'å',
    U'ç',      U'ê', U'ë',  U'è', U'ï', U'î', U'ì', U'Ä', U'Å', U'É',  U'æ', U'Æ', U'ô', U'ö', U'ò',
    U'û',      U'ù', U'ÿ',  U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',  U'á', U'í', U'ó', U'ú', U'ñ',
    U'Ñ',      U'ª', U'º',  U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«',  U'»', U'░', U'▒', U'▓', U'│',
    U'┤',      U'╡', U'╢',  U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜',  U'╛', U'┐', U'└', U'┴', U'┬',
    U'├',      U'─', U'┼',  U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠',  U'═', U'╬', U'╧', U'╨', U'╤',
    U'╥',      U'╙', U'╘',  U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█',  U'▄', U'▌', U'▐', U'▀', U'α',
    U'ß',      U'Γ', U'π',  U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω',  U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡',      U'±', U'≥',  U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙',  U'·', U'√', U'ⁿ', U'²', U'■',
    U'\u00A0',
};

// Without Unicode: the nearest ASCII character for the bytes 0..31 and 128..255, and the
// line-drawing selector (blank for none) the terminal's own set offers for them. The
// double-line box characters fall back to the single-line ones.
constexpr const char* low_ascii = " oov****ooomfdd*><|!PS-|^v><L-^v";
// Indexed by the byte itself. A space means the byte has no line-drawing form, which is the value
// cp437_narrow tests for.
constexpr const char* low_acs = "    `  ~        +,      -.+,  -.";
constexpr const char* high_ascii =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFTOd8fen"
    "=+><()/~o..vn2# ";
// Indexed by the byte minus 128, so that the first character here stands for byte 128.
constexpr const char* high_acs =
    "                "
    "            }   "
    "                "
    "aaaxuuukkuxkjjjk"
    "mvwtqnttmlvwtqnv"
    "vwwmmllnnjl0    "
    "   {            "
    " gzy    f~~   0 ";
// These asserts keep the lookups in range: bytes 0..31 index the 32-character strings directly,
// and bytes 128..255 index the 128-character ones after subtracting 128.
static_assert(std::char_traits<char>::length(low_ascii) == 32);
static_assert(std::char_traits<char>::length(low_acs) == 32);
static_assert(std::char_traits<char>::length(high_ascii) == 128);
static_assert(std::char_traits<char>::length(high_acs) == 128);

}  // namespace

// A uint8_t can only be 0..255, so it always falls inside the table.
char32_t cp437_to_unicode(uint8_t ch) {
  return cp437[ch];
}

// Only the upper half is searched, and the first match wins. A plain space or a control-range
// glyph such as '☺' therefore gives 0, and 0 can mean "none" because byte 0 is never an answer.
// Example: U'Ç' sits at index 128, so the result is 128.
uint8_t cp437_from_unicode(char32_t u) {
  for (int i = 128; i < 256; ++i)
    if (cp437[static_cast<size_t>(i)] == u) return static_cast<uint8_t>(i);
  return 0;
}

// Bytes 32..126 pass through unchanged and 127 becomes '^'. The rest come from the tables; for
// example, byte 128 reads high_ascii[0], which is 'C'.
char cp437_ascii(uint8_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<char>(ch);
  if (ch == 127) return '^';
  return ch < 32 ? low_ascii[ch] : high_ascii[ch - 128];
}

// Bytes 32..127 never get a selector. Example: byte 0xDA (┌) reads high_acs[90], which is 'l', so
// the result is {true, 'l'}. A byte whose selector is blank goes on to cp437_ascii.
narrow_glyph cp437_narrow(uint8_t ch) {
  const char acs = ch < 32 ? low_acs[ch] : ch >= 128 ? high_acs[ch - 128] : ' ';
  if (acs != ' ') return {true, acs};
  return {false, cp437_ascii(ch)};
}

// Writes one, two or three bytes, so it encodes correctly only below 0x10000. Example: U+2500 (─)
// gives 0xE0|2, then 0x80|0x14, then 0x80|0, which is E2 94 80.
void append_utf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

void append_cp437(std::string& out, uint8_t ch, bool utf8) {
  if (utf8)
    append_utf8(out, cp437_to_unicode(ch));
  else
    out += cp437_ascii(ch);
}

// Each cell takes two bytes with the character first, so index (r*cols+c)*2 reads only the even
// bytes. Bytes 0, space and 0xFF all count as blank.
std::string cells_as_text(const uint8_t* cells, int rows, int cols, bool utf8) {
  std::string text;
  size_t kept = 0;  // length of the text up to the last row that holds something
  for (int r = 0; r < rows; ++r) {
    std::string line;
    size_t used = 0;
    for (int c = 0; c < cols; ++c) {
      uint8_t ch = cells[(static_cast<size_t>(r) * static_cast<size_t>(cols) + c) * 2];
      append_cp437(line, ch, utf8);
      // Measured after the append, so the kept length takes in the whole multi-byte UTF-8 form of
      // the last non-blank character.
      if (ch != ' ' && ch != 0 && ch != 0xFF) used = line.size();
    }
    line.resize(used);
    text += line + "\n";
    // Blank rows between filled ones stay as bare "\n", but kept stops at the last filled row.
    // Example: with 4 columns and rows "AB  ", "    ", "    ", the text reaches 5 bytes and is cut
    // to "AB\n"; an all-blank screen gives "".
    if (used > 0) kept = text.size();
  }
  text.resize(kept);
  return text;
}
