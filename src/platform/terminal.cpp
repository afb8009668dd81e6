// The video buffer on a real terminal through ncursesw, and terminal keys into the key stream.
#include "platform/terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/jobctl.h"
#include "platform/platform.h"
#include "platform/quote.h"
#include "platform/termmap.h"

namespace {

// Everything the terminal back end keeps. The signal handler reads only the plain fields at
// the end (the saved terminal modes and the byte string that undoes the screen set-up).
struct term_state {
  bool active = false;
  SCREEN* screen = nullptr;
  bool utf8 = false;
  int colours = 0;          // 16, 8, or 0 when the terminal has none
  short pair_of[16][16]{};  // colour pair given to (fg, bg), 0 = none yet
  short next_pair = 1;
  bool full_repaint = false;
  int cursor_shown = -1;      // last curs_set value sent
  bool block_cursor = false;  // the cursor's shape was set to a block
  int failed_reads = 0;
  std::deque<uint8_t> queue;  // decoded bytes not yet read
  key_reader reader;
  term_stats stats{};
  // What the terminal library was last handed: the cells and the colours they were drawn with.
  // Invalid after anything else was drawn or the terminal is to be redrawn in full.
  std::vector<uint8_t> shown;
  int shown_colours = -1;
  bool shown_valid = false;
  term_wait_hook wait_hook = nullptr;
  // The signal mask before the terminal was taken, and the one in force while waiting for a key:
  // the continue and resize signals are held back at all other times, so neither can slip in
  // between the last look at the input and the wait.
  sigset_t mask_before{};
  sigset_t wait_mask{};

  // The mouse is reported (SGR form) unless the user keeps it for the terminal's own selection.
  bool mouse = false;

  volatile sig_atomic_t restore_armed = 0;
  volatile sig_atomic_t continued = 0;  // SIGCONT came: the modes and screen are to be restored
  bool input_came = false;              // the last reads without waiting found input
  struct termios saved_modes {};
  char restore_seq[256]{};
  size_t restore_len = 0;
};

term_state t;

bool fail(const std::string& why) {
  std::fprintf(stderr, "orvex: %s\n", why.c_str());
  return false;
}

void append_cap(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return;
  size_t n = std::strlen(s);
  if (t.restore_len + n >= sizeof t.restore_seq) return;
  std::memcpy(t.restore_seq + t.restore_len, s, n);
  t.restore_len += n;
}

// The terminal's own cursor shape again, for the sequence that undoes the set-up.
void append_shape_reset() {
  const char* ss = tigetstr("Ss");
  if (ss == nullptr || ss == reinterpret_cast<const char*>(-1)) return;
  const char* s = tiparm(ss, 0);
  size_t n = s == nullptr ? 0 : std::strlen(s);
  if (n == 0 || t.restore_len + n >= sizeof t.restore_seq) return;
  std::memcpy(t.restore_seq + t.restore_len, s, n);
  t.restore_len += n;
}

// The terminal's input modes the program asks for beyond the terminal library's: bracketed
// paste (pasted text comes between marks, so it is never taken for keys) and, unless the user
// keeps the mouse for the terminal, mouse reports of presses and the wheel in the SGR form. On
// at the start and after every continue; off on every way out, as the other modes are.
constexpr const char paste_on[] = "\033[?2004h";
constexpr const char paste_off[] = "\033[?2004l";
constexpr const char mouse_on[] = "\033[?1000h\033[?1006h";
constexpr const char mouse_off[] = "\033[?1006l\033[?1000l";

void put_input_modes(bool on) {
  std::fputs(on ? paste_on : paste_off, stdout);
  if (t.mouse) std::fputs(on ? mouse_on : mouse_off, stdout);
  std::fflush(stdout);
}

void append_text(const char* s) {
  const size_t n = std::strlen(s);
  if (t.restore_len + n >= sizeof t.restore_seq) return;
  std::memcpy(t.restore_seq + t.restore_len, s, n);
  t.restore_len += n;
}

// Every catchable signal whose default action ends the program: put the terminal back with
// nothing but write and tcsetattr, then end by the signal's own default action, so that the
// status (and a core dump, where the signal makes one) is what it would have been.
extern "C" void on_fatal_signal(int sig) {
  if (t.restore_armed) {
    if (write(STDOUT_FILENO, t.restore_seq, t.restore_len) < 0) {
      // The terminal may be gone (hang-up); nothing more can be done for it.
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &t.saved_modes);
  }
  raise(sig);  // the handler was reset to the default on entry
  _exit(128 + sig);
}

void install_signal_handlers() {
  struct sigaction sa {};
  sa.sa_handler = on_fatal_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int sig : {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGABRT, SIGSEGV,  SIGBUS,  SIGFPE,
                  SIGILL,  SIGTRAP,   SIGSYS,  SIGUSR1, SIGUSR2, SIGALRM,  SIGPIPE, SIGXCPU,
                  SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT})
    sigaction(sig, &sa, nullptr);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaction(sig, &sa, nullptr);
}

// Continued after a stop the program did not make itself (kill -STOP, then fg or kill -CONT):
// marked here, acted on when the program next looks at the terminal.
extern "C" void on_continue(int) {
  t.continued = 1;
}

sigset_t signals_held_while_running() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGCONT);
  sigaddset(&set, SIGWINCH);
  return set;
}

void install_continue_handler() {
  struct sigaction sa {};
  sa.sa_handler = on_continue;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGCONT, &sa, nullptr);
  const sigset_t held = signals_held_while_running();
  sigprocmask(SIG_BLOCK, &held, &t.mask_before);
  t.wait_mask = t.mask_before;
  sigdelset(&t.wait_mask, SIGCONT);
  sigdelset(&t.wait_mask, SIGWINCH);
}

void remove_continue_handler() {
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGCONT, &sa, nullptr);
  sigprocmask(SIG_SETMASK, &t.mask_before, nullptr);
  t.continued = 0;
}

// Whoever had the terminal while the program was stopped may have left it echoing and in line
// mode: the program's modes are set again at once, so typed keys arrive one by one and unseen,
// and the whole screen is drawn again at the next presentation.
void take_terminal_back() {
  reset_prog_mode();
  put_input_modes(true);
  t.restore_armed = 1;
  t.cursor_shown = -1;
  t.full_repaint = true;
}

void act_on_continue() {
  if (t.continued == 0 || !t.active) return;
  t.continued = 0;
  take_terminal_back();
}

bool too_small() {
  return LINES < video_rows() || COLS < video_cols();
}

// The terminal's cursor-shape setting (DECSCUSR), when its description has one: the block of
// insert mode is shape 2, and 0 gives back the cursor the user has set for the terminal.
const char* shape_cap() {
  const char* s = tigetstr("Ss");
  return s == nullptr || s == reinterpret_cast<const char*>(-1) ? nullptr : s;
}

// Written at once: the terminal library keeps no account of the cursor's shape.
void put_shape(const char* ss, int shape) {
  const char* seq = tiparm(ss, shape);
  if (seq == nullptr) return;
  std::fputs(seq, stdout);
  std::fflush(stdout);
}

void show_cursor(int visibility) {
  if (visibility == t.cursor_shown) return;
  curs_set(visibility);
  t.cursor_shown = visibility;
  // Very visible alone is only a blinking cursor on most terminals: insert mode would not show.
  bool block = visibility == 2;
  const char* ss = shape_cap();
  if (visibility != 0 && block != t.block_cursor && ss != nullptr) {
    put_shape(ss, block ? 2 : 0);
    t.block_cursor = block;
  }
}

short pair_for(int fg, int bg) {
  short& p = t.pair_of[fg][bg];
  if (p == 0 && t.next_pair < COLOR_PAIRS) {
    init_pair(t.next_pair, static_cast<short>(fg), static_cast<short>(bg));
    p = t.next_pair++;
  }
  return p;
}

void draw_cell(int row, int col, uint8_t ch, uint8_t attr, int colours) {
  cell_style s = style_for_attr(attr, colours);
  attr_t a = A_NORMAL;
  short pair = 0;
  if (s.fg >= 0) {
    pair = pair_for(s.fg, s.bg);
    if (pair == 0 && (attr & 0x70) != 0) a |= A_REVERSE;  // out of colour pairs
  }
  // Where the terminal has no bold, the intensity shows underlined instead.
  if (s.bold) a |= (termattrs() & A_BOLD) != 0 ? A_BOLD : A_UNDERLINE;
  if (s.reverse) a |= A_REVERSE;
  if (t.utf8) {
    wchar_t wc[2] = {static_cast<wchar_t>(cp437_to_unicode(ch)), 0};
    cchar_t cc;
    setcchar(&cc, wc, a, pair, nullptr);
    mvwadd_wch(stdscr, row, col, &cc);
  } else {
    narrow_glyph g = cp437_narrow(ch);
    chtype c = g.acs ? NCURSES_ACS(g.ch) : static_cast<chtype>(static_cast<unsigned char>(g.ch));
    mvwaddch(stdscr, row, col, c | a | static_cast<chtype>(COLOR_PAIR(pair)));
  }
}

// The words of text in lines of at most width characters (a longer word is cut).
std::vector<std::string> wrapped(const std::string& text, int width) {
  std::vector<std::string> lines;
  const size_t w = static_cast<size_t>(std::max(width, 1));
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    while (word.size() > w) {
      if (!line.empty()) lines.push_back(line);
      line.clear();
      lines.push_back(word.substr(0, w));
      word.erase(0, w);
    }
    if (line.empty()) {
      line = word;
    } else if (line.size() + 1 + word.size() <= w) {
      line += ' ' + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The message of a terminal too small for the screen, each line centred, the whole in the
// middle rows. Unsaved changes are said first, so that the narrowest or lowest terminal shows
// that before anything else; without them the message ends with how to quit.
void show_too_small() {
  char size[96];
  std::snprintf(size, sizeof size, "Please enlarge the terminal to %dx%d (it is %dx%d).",
                video_cols(), video_rows(), COLS, LINES);
  const bool unsaved = platform_unsaved();
  std::vector<std::string> lines;
  for (const std::string& part : {std::string(unsaved ? "The return has unsaved changes." : size),
                                  std::string(unsaved ? size : "Press Esc to quit.")}) {
    for (std::string& line : wrapped(part, COLS)) lines.push_back(std::move(line));
  }
  werase(stdscr);
  t.shown_valid = false;
  int row = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (const std::string& line : lines) {
    if (row >= LINES) break;
    const int len = static_cast<int>(line.size());
    mvwaddnstr(stdscr, row++, std::max(0, (COLS - len) / 2), line.c_str(), COLS);
  }
  show_cursor(0);
}

// On the message of a terminal too small for the screen, Esc, q and Ctrl-C leave the program,
// unless that would lose unsaved changes: then the message waits for the terminal to grow.
bool quits_while_too_small(const decoded_key& k) {
  if (k.effect != key_effect::deliver || k.count != 1 || platform_unsaved()) return false;
  const uint8_t b = k.bytes[0];
  return b == 27 || b == 'q' || b == 'Q' || b == 3;
}

// Hands the terminal library the cells that differ from what it was handed last time (all of
// them after a full repaint, a change of colours, or the too-small message).
void show_buffer() {
  int rows = video_rows();
  int cols = video_cols();
  const uint8_t* v = video_buffer();
  const size_t bytes = static_cast<size_t>(rows) * static_cast<size_t>(cols) * 2;
  int colours = bios_get_mode() == 3 ? t.colours : 0;
  const bool all =
      !t.shown_valid || t.full_repaint || colours != t.shown_colours || t.shown.size() != bytes;
  for (int r = 0; r < rows; ++r) {
    const size_t row_start = static_cast<size_t>(r) * cols * 2;
    if (!all && std::memcmp(v + row_start, t.shown.data() + row_start, cols * 2) == 0) continue;
    for (int c = 0; c < cols; ++c) {
      const uint8_t* cell = v + row_start + c * 2;
      if (!all && cell[0] == t.shown[row_start + c * 2] &&
          cell[1] == t.shown[row_start + c * 2 + 1])
        continue;
      draw_cell(r, c, cell[0], cell[1], colours);
      ++t.stats.cells_drawn;
    }
    if (all && COLS > cols) {
      wmove(stdscr, r, cols);
      wclrtoeol(stdscr);
    }
  }
  if (all && LINES > rows) {
    wmove(stdscr, rows, 0);
    wclrtobot(stdscr);
  }
  t.shown.assign(v, v + bytes);
  t.shown_colours = colours;
  t.shown_valid = true;
  int start = 0, end = 0;
  bios_get_cursor_shape(&start, &end);
  show_cursor(start >= 16 || start > end ? 0 : start == 0 ? 2 : 1);
  int row = 0, col = 0;
  bios_get_cursor(&row, &col);
  wmove(stdscr, std::clamp(row, 0, rows - 1), std::clamp(col, 0, cols - 1));
}

// Waits for input, letting the continue and resize signals through while it waits. False when
// one of them came first: the caller acts on it and looks again. The terminal that stopped
// answering (hung up, or input that keeps ending without a hang-up signal) ends the program.
bool wait_for_input() {
  struct pollfd p {};
  p.fd = STDIN_FILENO;
  p.events = POLLIN;
  if (ppoll(&p, 1, nullptr, &t.wait_mask) < 0) return false;
  if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 || ++t.failed_reads > 50) {
    term_stop();
    std::fputs("orvex: the terminal stopped answering\n", stderr);
    program_exit(1);
  }
  return true;
}

// One byte or function-key code at a time: characters are put together from the bytes by the
// key reader, so a byte the locale cannot decode never holds back the keys after it.
bool next_input(bool wait, term_input* in) {
  act_on_continue();
  for (;;) {
    wtimeout(stdscr, 0);
    const int r = wgetch(stdscr);
    if (r != ERR) {
      t.failed_reads = 0;
      in->code = r;
      in->is_keycode = r >= KEY_MIN;
      return true;
    }
    if (!wait || !wait_for_input()) return false;
  }
}

// The next input unit for the rest of a character sent in pieces: waits for it as long as the
// terminal library waits for the rest of an Esc sequence. The continue and resize signals stay
// held back meanwhile and are acted on at the next wait for a key.
bool next_input_soon(term_input* in) {
  wtimeout(stdscr, get_escdelay());
  const int r = wgetch(stdscr);
  wtimeout(stdscr, 0);
  if (r == ERR) return false;
  t.failed_reads = 0;
  in->code = r;
  in->is_keycode = r >= KEY_MIN;
  return true;
}

// The locale's own character for a byte, where the locale has one byte a character.
char32_t locale_char(uint8_t byte) {
  const wint_t w = std::btowc(byte);
  return w == WEOF ? 0 : static_cast<char32_t>(w);
}

// Input already there, without waiting for any.
const input_source read_without_waiting = [](bool, term_input* in) {
  const bool came = next_input(false, in);
  t.input_came = t.input_came || came;
  return came;
};

// Ctrl-Z: the terminal goes back to its normal mode and screen, the program stops as the shell's
// job control expects, and when it is continued the whole screen is drawn again. Where no shell
// does job control the system would throw the stop away: then nothing at all happens, and the
// terminal never leaves the program's modes.
void suspend() {
  if (!job_control_present()) return;
  if (t.block_cursor) put_shape(shape_cap(), 0);
  t.block_cursor = false;
  t.restore_armed = 0;
  put_input_modes(false);
  endwin();
  std::fflush(stdout);
  // Stopped by the default action, not by a handler the terminal library may have set.
  struct sigaction dfl {
  }, old{};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGTSTP, &dfl, &old);
  kill(0, SIGTSTP);
  sigaction(SIGTSTP, &old, nullptr);
  // Continued: the modes at once; the screen at the next refresh, where the terminal library
  // takes the terminal's screen again.
  take_terminal_back();
}

void take_key(const decoded_key& k) {
  if (k.effect == key_effect::repaint) {
    t.full_repaint = true;
    return;
  }
  if (k.effect == key_effect::suspend) {
    suspend();
    return;
  }
  if (k.effect == key_effect::refused) {
    beep();
    return;
  }
  // While the screen cannot be shown, keys would act on something the user does not see; only
  // the keys that quit are taken.
  if (too_small() && quits_while_too_small(k)) program_exit(1);
  if (k.effect != key_effect::deliver || too_small()) return;
  if (k.click_row >= 0) mouse_click_queue(k.click_row, k.click_col);
  for (int i = 0; i < k.count; ++i) t.queue.push_back(k.bytes[i]);
}

// Works through the input already there until a key gives the program bytes (keys that give
// none, such as Ctrl-L or a dropped byte, do not end it); answers whether one did.
bool take_waiting_keys() {
  while (t.queue.empty()) {
    t.input_came = t.reader.has_pending;
    take_key(read_terminal_key(t.reader, read_without_waiting));
    if (!t.input_came) break;
  }
  return !t.queue.empty();
}

const char* cap_or_empty(const char* name) {
  const char* s = tigetstr(name);
  return s == nullptr || s == reinterpret_cast<const char*>(-1) ? "" : s;
}

void append_glyph(std::string& out, uint8_t ch) {
  append_cp437(out, ch, t.utf8);
}

// The screen as lines of text with the terminal's own attribute sequences: colours, reverse
// video and bold as the presenter shows them. Each row ends after its last character or its
// last coloured or reverse cell (so a bar keeps its full width); empty rows at the end are left
// off, and every row ends with the attributes reset.
std::string styled_screen_text() {
  const int rows = video_rows();
  const int cols = video_cols();
  const uint8_t* v = video_buffer();
  const int colours = bios_get_mode() == 3 ? t.colours : 0;
  const std::string reset = cap_or_empty("sgr0");
  const char* setaf = cap_or_empty("setaf");
  const char* setab = cap_or_empty("setab");
  const std::string emphasis = cap_or_empty((termattrs() & A_BOLD) != 0 ? "bold" : "smul");
  const std::string reverse = cap_or_empty("rev");
  std::string text;
  size_t kept = 0;
  for (int r = 0; r < rows; ++r) {
    const uint8_t* row = v + static_cast<size_t>(r) * cols * 2;
    int used = 0;
    for (int c = 0; c < cols; ++c) {
      cell_style s = style_for_attr(row[c * 2 + 1], colours);
      const uint8_t ch = row[c * 2];
      if ((ch != ' ' && ch != 0 && ch != 0xFF) || s.reverse || s.bg > 0) used = c + 1;
    }
    int last_attr = -1;
    for (int c = 0; c < used; ++c) {
      const uint8_t attr = row[c * 2 + 1];
      if (attr != last_attr) {
        cell_style s = style_for_attr(attr, colours);
        text += reset;
        if (s.fg >= 0 && *setaf != '\0') text += tiparm(setaf, s.fg);
        if (s.bg >= 0 && *setab != '\0') text += tiparm(setab, s.bg);
        if (s.bold) text += emphasis;
        if (s.reverse) text += reverse;
        last_attr = attr;
      }
      append_glyph(text, row[c * 2]);
    }
    if (used > 0) text += reset;
    text += '\n';
    if (used > 0) kept = text.size();
  }
  text.resize(kept);
  return text;
}

}  // namespace

bool term_start(bool mouse) {
  if (t.active) return true;
  std::setlocale(LC_ALL, "");
  if (!isatty(STDIN_FILENO))
    return fail("standard input is not a terminal; orvex must be run from a terminal");
  if (!isatty(STDOUT_FILENO))
    return fail("standard output is not a terminal; orvex must be run from a terminal");
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0')
    return fail("TERM is not set, so the terminal cannot be driven");
  std::string damaged;
  int type_check = term_type_check(term, &damaged);
  if (type_check == 3)
    return fail("the description of terminal type '" + quoted_input(term) + "' in '" +
                quoted_input(damaged, 256) + "' is damaged");
  if (type_check == 1) return fail("unknown terminal type '" + quoted_input(term) + "' (TERM)");
  if (type_check == 2)
    return fail("terminal type '" + quoted_input(term) + "' cannot place the cursor (TERM)");
  tcgetattr(STDIN_FILENO, &t.saved_modes);
  // Our handlers go in first so the terminal library leaves these signals to us.
  install_signal_handlers();
  t.screen = newterm(nullptr, stdout, stdin);
  if (t.screen == nullptr) return fail(std::string("cannot start terminal type '") + term + "'");
  set_term(t.screen);
  const char* codeset = nl_langinfo(CODESET);
  t.utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  // Mouse reports are read by the key reader, never by the terminal library.
  keyok(KEY_MOUSE, FALSE);
  set_escdelay(25);
  t.colours = 0;
  if (has_colors()) {
    start_color();
    use_default_colors();  // pair 0 keeps the terminal's own colours (monochrome modes)
    t.colours = COLORS >= 16 ? 16 : 8;
  }
  std::memset(t.pair_of, 0, sizeof t.pair_of);
  t.next_pair = 1;
  t.cursor_shown = -1;
  t.block_cursor = false;
  t.failed_reads = 0;
  t.queue.clear();
  t.reader = key_reader{};
  if (!t.utf8) t.reader.single_byte = locale_char;
  t.reader.next_soon = next_input_soon;
  t.stats = term_stats{};
  t.shown_valid = false;
  t.full_repaint = true;
  t.restore_len = 0;
  append_cap("sgr0");
  append_cap("cnorm");
  append_shape_reset();
  append_cap("rmkx");
  t.mouse = mouse;
  append_text(paste_off);
  if (t.mouse) append_text(mouse_off);
  append_cap("rmcup");
  put_input_modes(true);
  t.active = true;
  t.restore_armed = 1;
  t.continued = 0;
  install_continue_handler();
  static bool at_exit_set = false;
  if (!at_exit_set) {
    std::atexit(term_stop);
    at_exit_set = true;
  }
  bios_set_mode(term_detect_mode());
  return true;
}

void term_stop() {
  if (!t.active) return;
  t.restore_armed = 0;
  t.active = false;
  if (t.block_cursor) {
    put_shape(shape_cap(), 0);
    t.block_cursor = false;
  }
  put_input_modes(false);
  endwin();
  delscreen(t.screen);
  t.screen = nullptr;
  std::fflush(stdout);
  remove_continue_handler();
}

void term_stop_keeping_screen() {
  if (!t.active) return;
  // Made while the terminal's description is still loaded; written once the screen is given
  // back, on the terminal's normal screen, where it stays after the program has ended.
  std::string text = styled_screen_text();
  term_stop();
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

bool term_active() {
  return t.active;
}

int term_detect_mode() {
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour != nullptr && *no_colour != '\0') return 2;
  return t.colours > 0 ? 3 : 7;
}

void term_present() {
  if (!t.active) return;
  act_on_continue();
  if (too_small())
    show_too_small();
  else
    show_buffer();
  if (t.full_repaint) {
    clearok(curscr, TRUE);
    t.full_repaint = false;
  }
  wnoutrefresh(stdscr);
  doupdate();
  ++t.stats.presentations;
}

int term_read_byte() {
  while (t.queue.empty()) {
    // Keys already typed are handled before the screen is shown again: a burst of typed-ahead
    // or pasted keys is shown once, when it has been worked through.
    if (take_waiting_keys()) break;
    term_present();
    if (t.wait_hook != nullptr) t.wait_hook();
    take_key(read_terminal_key(t.reader, next_input));
  }
  int b = t.queue.front();
  t.queue.pop_front();
  return b;
}

int term_byte_waiting() {
  if (t.queue.empty() && t.active) take_waiting_keys();
  return t.queue.empty() ? 0 : 1;
}

void term_bell() {
  if (!t.active) return;
  // The screen the bell belongs to is shown with it, unless more keys are already waiting: then
  // it is shown once they have been worked through.
  if (term_byte_waiting() == 0) term_present();
  beep();
}

term_stats term_statistics() {
  return t.stats;
}

void set_term_wait_hook(term_wait_hook hook) {
  t.wait_hook = hook;
}
