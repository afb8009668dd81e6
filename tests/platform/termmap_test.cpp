// Translations between the PC view and the terminal: keys, characters, attributes.
#include "platform/termmap.h"

#include "platform/cp437.h"
#include "platform/platform.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <vector>

namespace {

std::vector<int> bytes_of(const decoded_key& k) {
  if (k.effect != key_effect::deliver) return {};
  return std::vector<int>(k.bytes, k.bytes + k.count);
}

struct key_case {
  const char* name;
  int code;
  bool is_keycode;
  bool alt;
  std::vector<int> bytes;
};

TEST(KeyTable, EachTerminalKeyGivesItsPcBytes) {
  const key_case cases[] = {
      {"CR", '\r', false, false, {13}},
      {"LF", '\n', false, false, {13}},
      {"KEY_ENTER", KEY_ENTER, true, false, {13}},
      {"KEY_BACKSPACE", KEY_BACKSPACE, true, false, {8}},
      {"DEL byte", 127, false, false, {8}},
      {"Ctrl-H", 8, false, false, {8}},
      {"Esc", 27, false, false, {27}},
      {"F1", KEY_F(1), true, false, {0, 59}},
      {"F2", KEY_F(2), true, false, {0, 60}},
      {"F5", KEY_F(5), true, false, {0, 63}},
      {"F10", KEY_F(10), true, false, {0, 68}},
      {"Home", KEY_HOME, true, false, {0, 71}},
      {"Home as Find", KEY_FIND, true, false, {0, 71}},
      {"Up", KEY_UP, true, false, {0, 72}},
      {"PgUp", KEY_PPAGE, true, false, {0, 73}},
      {"Left", KEY_LEFT, true, false, {0, 75}},
      {"Right", KEY_RIGHT, true, false, {0, 77}},
      {"End", KEY_END, true, false, {0, 79}},
      {"End as Select", KEY_SELECT, true, false, {0, 79}},
      {"Down", KEY_DOWN, true, false, {0, 80}},
      {"PgDn", KEY_NPAGE, true, false, {0, 81}},
      {"keypad PgDn", KEY_C3, true, false, {0, 81}},
      {"Ins", KEY_IC, true, false, {0, 82}},
      {"Del", KEY_DC, true, false, {0, 83}},
      {"Alt+1", '1', false, true, {0, 59}},
      {"Alt+2", '2', false, true, {0, 60}},
      {"Alt+3", '3', false, true, {0, 61}},
      {"Alt+5", '5', false, true, {0, 63}},
      {"letter", 'a', false, false, {'a'}},
      {"digit 1 without Alt", '1', false, false, {'1'}},
      {"tilde", '~', false, false, {'~'}},
      {"Tab", '\t', false, false, {9}},
      {"Shift-Tab", KEY_BTAB, true, false, {0, 15}},
      {"Alt+U", 'u', false, true, {0, 22}},
      {"Alt+Shift+U", 'U', false, true, {0, 22}},
      {"e acute", 0xE9, false, false, {0x82}},
      {"pound sign", 0xA3, false, false, {0x9C}},
  };
  for (const key_case& c : cases) {
    decoded_key k = decode_key(c.code, c.is_keycode, c.alt);
    EXPECT_EQ(k.effect, key_effect::deliver) << c.name;
    EXPECT_EQ(bytes_of(k), c.bytes) << c.name;
  }
}

TEST(KeyTable, RepaintKeysAndUnknownKeysReachNothing) {
  EXPECT_EQ(decode_key(12, false, false).effect, key_effect::repaint);  // Ctrl-L
  EXPECT_EQ(decode_key(KEY_RESIZE, true, false).effect, key_effect::repaint);
  EXPECT_EQ(decode_key(26, false, false).effect, key_effect::suspend);  // Ctrl-Z
  const key_case ignored[] = {
      {"Ctrl-Space (byte 0 would start an extended key)", 0, false, false, {}},
      {"Alt+letter", 'x', false, true, {}},
      {"Alt+4", '4', false, true, {}},
      {"F12", KEY_F(12), true, false, {}},
      {"mouse", KEY_MOUSE, true, false, {}},
      {"keycode with a printable value", 'a', true, false, {}},
      {"character outside code page 437", 0x4E2D, false, false, {}},
      {"Latin-1 character code page 437 lacks", 0xC0, false, false, {}},
  };
  for (const key_case& c : ignored)
    EXPECT_EQ(decode_key(c.code, c.is_keycode, c.alt).effect, key_effect::none) << c.name;
}

// Marks in a script: what follows a pause is not there yet when the pause is reached, and comes
// within the reader's short wait; what follows a long pause comes only after that wait.
constexpr term_input pause{-1, false};
constexpr term_input long_pause{-2, false};

// Raw input from a script; records whether each read was allowed to wait.
struct scripted_input {
  std::deque<term_input> script;
  std::vector<bool> waits;
  int short_waits = 0;
  bool at_pause() const { return !script.empty() && script.front().code < 0; }
  bool take(term_input* in) {
    if (script.empty()) return false;
    *in = script.front();
    script.pop_front();
    return true;
  }
  input_source source() {
    return [this](bool wait, term_input* in) {
      waits.push_back(wait);
      if (at_pause() && !wait) return false;
      while (at_pause()) script.pop_front();
      return take(in);
    };
  }
  // The reader's short wait for the rest of a character.
  std::function<bool(term_input*)> soon() {
    return [this](term_input* in) {
      ++short_waits;
      if (at_pause() && script.front().code == long_pause.code) return false;
      if (at_pause()) script.pop_front();
      return take(in);
    };
  }
};

term_input ch(int c) {
  return {c, false};
}

TEST(KeyReader, EscAloneAnswersWithoutWaitingForMore) {
  scripted_input in;
  in.script = {ch(27)};
  key_reader rd;
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), std::vector<int>{27});
  EXPECT_EQ(in.waits, (std::vector<bool>{true, false}));
}

TEST(KeyReader, EscFollowedByAKeyIsAlt) {
  scripted_input in;
  in.script = {ch(27), ch('5'), ch(27), ch('2'), ch('z')};
  key_reader rd;
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), (std::vector<int>{0, 63}));
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), (std::vector<int>{0, 60}));
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), std::vector<int>{'z'});
}

TEST(KeyReader, TwoEscsAreTwoEscKeys) {
  scripted_input in;
  in.script = {ch(27), ch(27), ch('1')};
  key_reader rd;
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), std::vector<int>{27});
  // The second Esc is kept and itself followed by '1': Alt+1.
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), (std::vector<int>{0, 59}));
  EXPECT_TRUE(in.script.empty());
}

TEST(KeyReader, EscRightBeforeAKeyTheLibraryDecodedIsTwoKeys) {
  // Esc pressed just before F1 or Up (or sent together, as a paste or a slow link does) must
  // not be taken as Alt: the Esc and the key both arrive.
  scripted_input in;
  in.script = {ch(27), {KEY_F(1), true}, ch(27), {KEY_UP, true}};
  key_reader rd;
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), std::vector<int>{27});
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), (std::vector<int>{0, 59}));
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), std::vector<int>{27});
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), (std::vector<int>{0, 72}));
  EXPECT_TRUE(in.script.empty());
}

TEST(KeyReader, UnknownEscapeSequencesAreSwallowedWhole) {
  scripted_input in;
  // F13 as "ESC [ 2 5 ~", then Alt+Up in the SS3 form "ESC O a", then a typed letter.
  in.script = {ch(27), ch('['), ch('2'), ch('5'), ch('~'), ch(27), ch('O'), ch('a'), ch('q')};
  key_reader rd;
  EXPECT_EQ(read_terminal_key(rd, in.source()).effect, key_effect::none);
  EXPECT_EQ(read_terminal_key(rd, in.source()).effect, key_effect::none);
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), std::vector<int>{'q'});

  // A long one (a mouse release) goes whole as well, nothing of it arriving as typed text.
  in.script = {ch(27)};
  for (const char* p = "[<0;120;45m"; *p; ++p) in.script.push_back(ch(*p));
  in.script.push_back(ch('q'));
  EXPECT_EQ(read_terminal_key(rd, in.source()).effect, key_effect::none);
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), std::vector<int>{'q'});
}

// The bytes after an Esc, as the terminal sends them.
void push_sequence(std::deque<term_input>& script, const char* seq) {
  script.push_back(ch(27));
  for (const char* p = seq; *p; ++p) script.push_back(ch(*p));
}

TEST(KeyReader, MouseReportsAreClicksAndPages) {
  struct mouse_case {
    const char* report;
    std::vector<int> bytes;  // nothing when empty
    int row, col;            // of a click, 0-based
  } const cases[] = {
      {"[<0;4;16M", {0, scan_mouse_click}, 15, 3},  // a press of the first button
      {"[<0;120;45M", {0, scan_mouse_click}, 44, 119},
      {"[<0;4;16m", {}, -1, -1},         // its release
      {"[<64;10;10M", {0, 73}, -1, -1},  // the wheel up: PgUp
      {"[<65;10;10M", {0, 81}, -1, -1},  // down: PgDn
      {"[<2;4;16M", {}, -1, -1},         // the second button
      {"[<4;4;16M", {}, -1, -1},         // with Shift
      {"[<32;4;16M", {}, -1, -1},        // a drag
      {"[<0;4M", {}, -1, -1},            // cut short
  };
  for (const mouse_case& c : cases) {
    scripted_input in;
    push_sequence(in.script, c.report);
    in.script.push_back(ch('q'));
    key_reader rd;
    const decoded_key k = read_terminal_key(rd, in.source());
    EXPECT_EQ(bytes_of(k), c.bytes) << c.report;
    EXPECT_EQ(k.click_row, c.row) << c.report;
    EXPECT_EQ(k.click_col, c.col) << c.report;
    EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), std::vector<int>{'q'}) << c.report;
  }
}

TEST(KeyReader, PastedTextIsCharactersAndLineEndsNeverKeys) {
  // A column of amounts with CR, LF and CR LF line ends, an Esc, the Up key's sequence, a tab, a
  // key the library decoded and a code page letter inside the paste; then a key typed after it.
  scripted_input in;
  push_sequence(in.script, "[200~");
  for (const char* p = "12\r34\n5\r\n"; *p; ++p) in.script.push_back(ch(*p));
  in.script.push_back(ch(27));
  in.script.push_back(ch('x'));
  push_sequence(in.script, "[A");
  in.script.push_back(ch('\t'));
  in.script.push_back({KEY_F(1), true});
  in.script.push_back(ch(0xC3));
  in.script.push_back(ch(0xA9));
  push_sequence(in.script, "[201~");
  in.script.push_back(ch(27));  // typed after the paste: the Esc key
  key_reader rd;
  std::vector<std::vector<int>> got;
  int refused = 0;
  while (!in.script.empty()) {
    const decoded_key k = read_terminal_key(rd, in.source());
    if (k.effect == key_effect::refused) ++refused;
    if (k.effect == key_effect::deliver) got.push_back(bytes_of(k));
  }
  const std::vector<std::vector<int>> want = {{'1'}, {'2'}, {13},  {'3'},  {'4'}, {13},
                                              {'5'}, {13},  {'x'}, {0x82}, {27}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(refused, 4);  // the Esc, the Up sequence, the tab and F1
  EXPECT_FALSE(rd.in_paste);
}

TEST(KeyReader, CursorKeysTheTerminalDescriptionLacksStillArrive) {
  // A multiplexer or console may send Home and End (and the other editing keys) in a form the
  // terminal description does not list, e.g. ESC [ 1 ~ and ESC [ 4 ~ under xterm-256color:
  // they must still work as those keys, not vanish.
  struct seq_case {
    const char* seq;
    std::vector<int> bytes;
  } const cases[] = {
      {"[1~", {0, 71}},  {"[7~", {0, 71}}, {"[H", {0, 71}},   {"OH", {0, 71}},  {"[4~", {0, 79}},
      {"[8~", {0, 79}},  {"[F", {0, 79}},  {"OF", {0, 79}},   {"[2~", {0, 82}}, {"[3~", {0, 83}},
      {"[5~", {0, 73}},  {"[6~", {0, 81}}, {"[A", {0, 72}},   {"OB", {0, 80}},  {"[D", {0, 75}},
      {"OC", {0, 77}},   {"OP", {0, 59}},  {"[11~", {0, 59}}, {"OQ", {0, 60}},  {"[12~", {0, 60}},
      {"[15~", {0, 63}}, {"[Z", {0, 15}},
  };
  for (const seq_case& c : cases) {
    scripted_input in;
    in.script = {ch(27)};
    for (const char* p = c.seq; *p; ++p) in.script.push_back(ch(*p));
    in.script.push_back(ch('q'));
    key_reader rd;
    EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), c.bytes) << c.seq;
    EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), std::vector<int>{'q'}) << c.seq;
  }
}

TEST(KeyReader, KeycodesPassStraightThrough) {
  scripted_input in;
  in.script = {{KEY_UP, true}, {KEY_RESIZE, true}};
  key_reader rd;
  EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), (std::vector<int>{0, 72}));
  EXPECT_EQ(read_terminal_key(rd, in.source()).effect, key_effect::repaint);
  EXPECT_EQ(read_terminal_key(rd, in.source()).effect, key_effect::none);  // nothing came
}

// Bytes from 80h up, as the terminal sends them, one script per case: what each key gives, in
// order, with nothing following a bad byte lost.
TEST(KeyReader, LettersFromBytesAndBadBytesDroppedWithoutHoldingBackWhatFollows) {
  const auto latin1 = [](uint8_t b) -> char32_t { return b; };
  struct byte_case {
    const char* name;
    std::vector<int> sent;
    byte_charset single_byte;
    std::vector<std::vector<int>> keys;  // what each read gives; {} for a key that gives nothing
  } const cases[] = {
      {"UTF-8 letters", {0xC3, 0xA9, 0xC2, 0xA3, 'a'}, nullptr, {{0x82}, {0x9C}, {'a'}}},
      {"three-byte letter", {0xE2, 0x96, 0x88, 'a'}, nullptr, {{0xDB}, {'a'}}},
      {"letter outside code page 437", {0xE4, 0xB8, 0xAD, 'a'}, nullptr, {{}, {'a'}}},
      {"lone continuation byte", {0x80, 'a', 'b'}, nullptr, {{}, {'a'}, {'b'}}},
      {"byte UTF-8 never uses", {0xFF, 'a'}, nullptr, {{}, {'a'}}},
      {"lead byte then a letter", {0xE9, 'a', 'b'}, nullptr, {{}, {'a'}, {'b'}}},
      {"lead byte then Ctrl-L", {0xC3, 12, 'a'}, nullptr, {{}, {}, {'a'}}},
      {"lead byte then Esc", {0xC3, 27}, nullptr, {{}, {27}}},
      {"lead byte cut short by a new letter", {0xE2, 0x96, 0xC3, 0xA9}, nullptr, {{}, {0x82}}},
      {"lead byte at the end of the input", {0xC3}, nullptr, {{}}},
      {"overlong form of a slash", {0xC0, 0xAF, 'a'}, nullptr, {{}, {'a'}}},
      {"surrogate", {0xED, 0xA0, 0x80, 'a'}, nullptr, {{}, {'a'}}},
      {"single-byte locale: its own letter", {0xE9, 'a'}, latin1, {{0x82}, {'a'}}},
      {"single-byte locale: UTF-8 still read", {0xC3, 0xA9, 'a'}, latin1, {{0x82}, {'a'}}},
  };
  for (const byte_case& c : cases) {
    scripted_input in;
    for (int b : c.sent) in.script.push_back(ch(b));
    key_reader rd;
    rd.single_byte = c.single_byte;
    for (size_t i = 0; i < c.keys.size(); ++i)
      EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), c.keys[i]) << c.name << " key " << i;
    EXPECT_TRUE(in.script.empty() && !rd.has_pending) << c.name << ": input left over";
    // Only the first byte of each key was waited for; the rest of a letter was already there.
    size_t waited = 0;
    for (bool w : in.waits) waited += w;
    EXPECT_LE(waited, c.keys.size()) << c.name;
  }
  // Ctrl-L behind a broken letter still repaints.
  scripted_input in;
  in.script = {ch(0xC3), ch(12)};
  key_reader rd;
  read_terminal_key(rd, in.source());
  EXPECT_EQ(read_terminal_key(rd, in.source()).effect, key_effect::repaint);
}

// A letter whose bytes come in two reads is put together when the rest comes within the short
// wait; one whose rest never comes (or comes too late) is dropped, and what follows is kept.
TEST(KeyReader, LettersSentInPiecesArePutTogether) {
  struct piece_case {
    const char* name;
    std::vector<term_input> sent;
    std::vector<std::vector<int>> keys;
    int short_waits;
  } const cases[] = {
      {"two bytes, cut after the first", {ch(0xC3), pause, ch(0xA9), ch('5')}, {{0x82}, {'5'}}, 1},
      {"three bytes, cut after the first",
       {ch(0xE2), pause, ch(0x94), ch(0x80), ch('6')},
       {{0xC4}, {'6'}},
       1},
      {"three bytes, cut after the second",
       {ch(0xE2), ch(0x94), pause, ch(0x80), ch('7')},
       {{0xC4}, {'7'}},
       1},
      {"three bytes in three reads", {ch(0xE2), pause, ch(0x94), pause, ch(0x80)}, {{0xC4}}, 2},
      {"rest never comes", {ch(0xC3), long_pause, ch('a'), ch('b')}, {{}, {'a'}, {'b'}}, 1},
      {"rest too late for the second piece",
       {ch(0xE2), pause, ch(0x94), long_pause, ch(0x80), ch('a')},
       {{}, {}, {'a'}},
       2},
      {"a letter instead of the rest", {ch(0xC3), pause, ch('a')}, {{}, {'a'}}, 1},
      {"a function key instead of the rest", {ch(0xC3), pause, {KEY_F(1), true}}, {{}, {0, 59}}, 1},
      {"whole letters need no wait", {ch(0xC3), ch(0xA9), ch('a')}, {{0x82}, {'a'}}, 0},
  };
  for (const piece_case& c : cases) {
    scripted_input in;
    in.script.assign(c.sent.begin(), c.sent.end());
    key_reader rd;
    rd.next_soon = in.soon();
    for (size_t i = 0; i < c.keys.size(); ++i)
      EXPECT_EQ(bytes_of(read_terminal_key(rd, in.source())), c.keys[i]) << c.name << " key " << i;
    EXPECT_TRUE(in.script.empty() && !rd.has_pending) << c.name << ": input left over";
    EXPECT_EQ(in.short_waits, c.short_waits) << c.name;
  }
}

TEST(CodePage437, LineCharactersAndLettersMapToTheirUnicode) {
  const std::pair<int, char32_t> cases[] = {
      {0xDA, U'┌'}, {0xBF, U'┐'}, {0xC0, U'└'}, {0xD9, U'┘'}, {0xC4, U'─'}, {0xB3, U'│'},
      {0xC3, U'├'}, {0xB4, U'┤'}, {0xCD, U'═'}, {0xDB, U'█'}, {0x82, U'é'}, {0x9C, U'£'},
      {0xE1, U'ß'}, {0xFE, U'■'}, {0x41, U'A'}, {0x7F, U'⌂'}, {0x01, U'☺'}, {0x00, U' '},
  };
  for (auto [byte, u] : cases) EXPECT_EQ(cp437_to_unicode(static_cast<uint8_t>(byte)), u) << byte;
}

TEST(CodePage437, EveryByteShowsAsItsOwnPrintableCharacter) {
  std::set<char32_t> seen;
  for (int b = 1; b < 256; ++b) {
    char32_t u = cp437_to_unicode(static_cast<uint8_t>(b));
    EXPECT_FALSE(u < 0x20 || (u >= 0x7F && u < 0xA0)) << "control character for byte " << b;
    EXPECT_TRUE(seen.insert(u).second) << "byte " << b << " shares its character";
  }
  for (int b = 128; b < 256; ++b)
    EXPECT_EQ(cp437_from_unicode(cp437_to_unicode(static_cast<uint8_t>(b))), b);
  EXPECT_EQ(cp437_from_unicode(U'A'), 0);  // only the upper half is looked up
}

TEST(CodePage437, WithoutUnicodeLinesUseTheTerminalSetAndTheRestAscii) {
  const std::pair<int, char> acs[] = {{0xDA, 'l'}, {0xBF, 'k'}, {0xC0, 'm'}, {0xD9, 'j'},
                                      {0xC4, 'q'}, {0xB3, 'x'}, {0xC3, 't'}, {0xB4, 'u'},
                                      {0xCD, 'q'}, {0xC9, 'l'}, {0xB0, 'a'}, {0xF8, 'f'}};
  for (auto [byte, sel] : acs) {
    narrow_glyph g = cp437_narrow(static_cast<uint8_t>(byte));
    EXPECT_TRUE(g.acs) << byte;
    EXPECT_EQ(g.ch, sel) << byte;
  }
  const std::pair<int, char> ascii[] = {{'A', 'A'},  {' ', ' '},  {0x00, ' '}, {0x82, 'e'},
                                        {0x9A, 'U'}, {0xE3, '{'}, {0xFD, '2'}};
  for (auto [byte, c] : ascii) {
    narrow_glyph g = cp437_narrow(static_cast<uint8_t>(byte));
    if (byte == 0xE3) {
      EXPECT_TRUE(g.acs);  // pi has a line-set character
    } else {
      EXPECT_FALSE(g.acs) << byte;
    }
    EXPECT_EQ(g.ch, c) << byte;
  }
  for (int b = 0; b < 256; ++b) {
    char c = cp437_narrow(static_cast<uint8_t>(b)).ch;
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << b;
  }
}

struct style_case {
  int attr;
  int colours;
  cell_style want;
};

TEST(Attributes, ColoursBrightnessAndReverse) {
  const style_case cases[] = {
      {0x07, 16, {COLOR_WHITE, COLOR_BLACK, false, false}},
      {0x70, 16, {COLOR_BLACK, COLOR_WHITE, false, false}},
      {0xE0, 16, {COLOR_BLACK, COLOR_YELLOW + 8, false, false}},  // black on yellow
      {0x1F, 16, {COLOR_WHITE + 8, COLOR_BLUE, false, false}},
      {0x4E, 16, {COLOR_YELLOW + 8, COLOR_RED, false, false}},
      {0x1F, 8, {COLOR_WHITE, COLOR_BLUE, true, false}},  // bright foreground by bold
      {0xE0, 8, {COLOR_BLACK, COLOR_YELLOW, false, false}},
      {0x36, 8, {COLOR_YELLOW, COLOR_CYAN, false, false}},  // PC brown, curses yellow
      // Without colours the intensity bit is drawn bold, so the menu's selection letters
      // (written with 08h added) stand out on the box and on the bar.
      {0x07, 0, {-1, -1, false, false}},
      {0x0F, 0, {-1, -1, true, false}},
      {0x70, 0, {-1, -1, false, true}},
      {0x78, 0, {-1, -1, true, true}},
      {0x4E, 0, {-1, -1, true, true}},
  };
  for (const style_case& c : cases) {
    cell_style s = style_for_attr(static_cast<uint8_t>(c.attr), c.colours);
    EXPECT_EQ(s.fg, c.want.fg) << std::hex << c.attr << " " << std::dec << c.colours;
    EXPECT_EQ(s.bg, c.want.bg) << std::hex << c.attr << " " << std::dec << c.colours;
    EXPECT_EQ(s.bold, c.want.bold) << std::hex << c.attr << " " << std::dec << c.colours;
    EXPECT_EQ(s.reverse, c.want.reverse) << std::hex << c.attr << " " << std::dec << c.colours;
  }
}

TEST(ScreenText, RowsAsTextWithoutTrailingBlanksOrEmptyRows) {
  // 4 rows of 6 cells: a framed word, an empty row, a line, and an empty last row.
  const char* rows[] = {"\xDA\xC4\xBF   ", "      ",
                        "\xB3"
                        "A"
                        "\xB3 \x82 ",
                        "      "};
  std::vector<uint8_t> cells;
  for (const char* r : rows)
    for (int c = 0; c < 6; ++c) {
      cells.push_back(static_cast<uint8_t>(r[c]));
      cells.push_back(0x70);
    }
  EXPECT_EQ(cells_as_text(cells.data(), 4, 6, true), "┌─┐\n\n│A│ é\n");
  EXPECT_EQ(cells_as_text(cells.data(), 4, 6, false), "+-+\n\n|A| e\n");
  std::vector<uint8_t> blank(2 * 6 * 2, ' ');
  EXPECT_EQ(cells_as_text(blank.data(), 2, 6, true), "");
}

}  // namespace
