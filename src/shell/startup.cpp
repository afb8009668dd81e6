// The program's entry: --help and --version, the screen options, the terminal and screen
// start-up, and the start screen.
#include "shell/startup.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/quote.h"
#include "platform/terminal.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "shell/shell.h"

namespace {

// The screen the forms are laid out for.
constexpr int min_rows = 25;
// Also the size checked for a setting left at 0: program_main puts these in place of a zero R or
// C, so with no screen options the check is on 25 rows by 80 columns.
constexpr int min_cols = 80;

// Written to standard output as it stands by --help or -h, after which program_main answers 0
// without starting the terminal.
constexpr const char* usage_text =
    "Usage: orvex [OPTION]...\n"
    "Estimates a 1992 US federal Form 1040 on full-screen forms laid out like the\n"
    "paper ones.\n"
    "\n"
    "Screen options: a letter in either case, any second character, then a number,\n"
    "as in R:43. A number of 0 leaves the setting as it is.\n"
    "  R:n         use n screen rows (at least 25)\n"
    "  C:n         use n screen columns (80 to 199)\n"
    "              rows times columns may be at most 32,767; another size is refused\n"
    "              with exit status 2\n"
    "  B           black and white: no colours (as NO_COLOR set in the environment)\n"
    "  N           never wait for the display's retrace (no effect on a terminal)\n"
    "  S:n, O:n    screen buffer segment and offset (no effect on a terminal)\n"
    "  --eic 1991  the earned income credit of the original 1991 schedule's tables\n"
    "              on the forms (--eic 1992, the credit of 1992 law, is the default)\n"
    "  --no-mouse  leave the mouse to the terminal (as ORVEX_NO_MOUSE set in the\n"
    "              environment); with the mouse on, hold Shift to select text\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "Any other argument beginning with '-' is refused with exit status 2.\n"
    "\n"
    "On the command line, without a terminal:\n"
    "  orvex --report [--json] FILE.tax    print the tax report, as text or as JSON\n"
    "  orvex --explain [--json] FILE.tax   print how each report figure was worked\n"
    "                                      out: its rule and the amounts it used\n"
    "  orvex --export FILE.tax             print the return as JSON\n"
    "  orvex --import FILE.json NAME.tax   save a return built from such JSON\n"
    "  orvex --batch [--save-returns DIR [--replace-returns]] [IN.csv]\n"
    "        TAXSIM 35 rows in (standard input without IN.csv), one row of federal\n"
    "        tax figures out for each; DIR gets each return as <taxsimid>.tax,\n"
    "        replacing a file there only with --replace-returns\n"
    "  --eic 1991   with any of them, or alone for the forms: the earned income\n"
    "               credit of the 1991 schedule's tables instead of 1992 law's\n"
    "  orvex --pdf [--paper letter|a4] FILE.tax OUT.pdf\n"
    "        write the return as a PDF (OUT.pdf - for standard output): the 1040,\n"
    "        the schedules and worksheets that hold anything, the report's figures\n"
    "  orvex --pdf --out-dir DIR [--replace] FILE.tax ...\n"
    "        a PDF for each return in DIR (A.tax gives DIR/A.pdf); a PDF already\n"
    "        there is left alone unless --replace\n"
    "  See man orvex for the batch columns and the exit statuses.\n"
    "\n"
    "Keys:\n"
    "  Enter, Up, Down        next or previous line (Tab and Shift-Tab too)\n"
    "  PgUp, PgDn             previous or next page\n"
    "  F1 or Alt+1            tax report; in it Down and Up pick a figure, Enter\n"
    "                         explains it (and a figure in the explanation), Esc\n"
    "                         goes back\n"
    "  F2 or Alt+2            the schedule or worksheet behind the current line\n"
    "  F3 or Alt+3            help on the current line; Esc or F3 closes it\n"
    "  F5 or Alt+5            file menu: load, save, New, Print to PDF\n"
    "  Esc                    leave a schedule or worksheet; on the 1040, leave\n"
    "                         orvex (it asks first)\n"
    "  Ctrl-L                 repaint the terminal\n"
    "  Ctrl-Z                 suspend orvex; fg brings it back (nothing without job\n"
    "                         control in the shell)\n"
    "  Ctrl-A, Ctrl-E         start and end of the entry\n"
    "  Ctrl-U, Ctrl-W         empty the entry; delete the word before the cursor\n"
    "  Alt+U                  give back what the line held before its last change\n"
    "  Typing into an amount before any cursor or editing key, or right after Home,\n"
    "  replaces the whole amount. Amounts may be written $1,234.50, (500) or +500.\n"
    "  Mouse: a click on a line goes there, on a key of the bottom row does what the\n"
    "  key does, on a menu item or a return in the list chooses it; the wheel turns\n"
    "  pages. Pasted text is typed, a line at a time into successive lines.\n"
    "  In the file menu: Up, Down and Enter, or the capital letter of an item.\n"
    "  In the list of returns: Up, Down, PgUp, PgDn or the first letters of a name,\n"
    "  then Enter to load it; Esc goes back to the menu.\n"
    "\n"
    "Returns are saved, when you choose \"Save a file\" in the file menu, as NAME.tax\n"
    "in the current directory, and loaded from there. Nothing is saved on leaving.\n"
    "The terminal must be at least as large as the screen, normally 80 columns by\n"
    "25 rows. Without a terminal, or with a TERM that cannot be driven, orvex says\n"
    "so and ends with exit status 1.\n";

// Named by where each goes: the four corners, the two edges, and the two tee pieces that the start
// screen's divider rows use.
constexpr char box_tl = '\xDA', box_tr = '\xBF', box_bl = '\xC0', box_br = '\xD9';
constexpr char box_h = '\xC4', box_v = '\xB3', box_lt = '\xC3', box_rt = '\xB4';
// Every row built by box_edge and box_text is exactly this wide: two edge characters around 66 of
// fill.
constexpr int box_width = 68;

// For example, box_edge(box_tl, box_h, box_tr) gives the top-left corner, 66 horizontals and the
// top-right corner.
std::string box_edge(char left, char fill, char right) {
  return left + std::string(box_width - 2, fill) + right;
}

// An empty box row with `text` from its character `at` (counted from 1, the edge being 1).
std::string box_text(const std::string& text, int at) {
  // The text goes in only if it starts after the left edge and ends before the right one (at - 1 +
  // size <= 67); otherwise the row stays empty rather than losing an edge.
  std::string s = box_edge(box_v, ' ', box_v);
  if (at >= 2 && at - 1 + text.size() <= static_cast<size_t>(box_width - 1))
    s.replace(static_cast<size_t>(at - 1), text.size(), text);
  return s;
}

// Rows 2 to 21, as show_start_screen asks for them; any row not listed is an empty box row.
std::string start_screen_line(int row) {
  // Built once, on the first call.
  static const std::string maker =
      std::string("ORVEX ") + ORVEX_VERSION + " - a program of the ORVEX desk-tools group";
  switch (row) {
    case 2:
      return box_edge(box_tl, box_h, box_tr);
    case 3:
      return box_text("Thank you for trying ORVEX.  This program will allow you to", 4);
    case 5:
      return box_text("calculate an estimate of your 1040 federal tax return for 1992", 4);
    case 7:
      return box_text("to assist you in tax planning and estimating quarterly payments.", 4);
    case 9:
    case 18:
      return box_edge(box_lt, box_h, box_rt);
    case 17:
      // Centred in the 66 inner characters: a 50-character maker line gives (66 - 50) / 2 = 8, so
      // it starts at character 10 with 8 spaces on each side; a line too long to fit leaves the
      // row empty through box_text's check.
      return box_text(maker, 2 + (box_width - 2 - static_cast<int>(maker.size())) / 2);
    case 20:
      return box_text("<< PRESS ANY KEY TO CONTINUE >>", 19);
    case 21:
      return box_edge(box_bl, box_h, box_br);
    default:
      return box_text("", 2);
  }
}

}  // namespace

// Reads the number from the third character on, at most four characters of it: "R:43" gives 43,
// "C:12345" gives 1234, and anything of two characters or fewer, or with no digits, gives 0.
int option_value(const char* arg) {
  if (std::strlen(arg) <= 2) return 0;
  // strncpy writes no terminator when the argument is longer than four characters, so the zeroed
  // fifth byte ends the copy.
  char digits[5] = {};
  std::strncpy(digits, arg + 2, 4);
  const char* p = digits;
  while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
  int sign = 1;
  // One sign may come after any leading spaces; it takes one of the four characters, so a signed
  // number keeps at most three digits.
  if (*p == '+' || *p == '-') sign = *p++ == '-' ? -1 : 1;
  int value = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) value = value * 10 + (*p++ - '0');
  return sign * value;
}

// Every argument is judged by its first letter alone, in either case, so any word beginning with B
// or N sets that flag; arguments beginning with '-' or a digit fall to the default and change
// nothing.
start_options parse_start_options(int argc, char** argv) {
  start_options o;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    int value = option_value(arg);
    switch (std::toupper(static_cast<unsigned char>(arg[0]))) {
      case 'S':
        // A value of 0 leaves the field as start_options first had it, which apply_start_options
        // and program_main take as "unchanged".
        if (value != 0) o.segment = value;
        break;
      case 'O':
        if (value != 0) o.offset = value;
        break;
      case 'R':
        if (value != 0) o.rows = value;
        break;
      case 'C':
        if (value != 0) o.cols = value;
        break;
      case 'B':
        o.mono = true;
        break;
      case 'N':
        o.no_snow = true;
        break;
      default:
        break;  // not an option of ours
    }
  }
  return o;
}

// Answers an empty string when the size can be used, otherwise the one message of the first check
// that fails: too small, then too wide, then too many cells. For example, 20 rows by 80 columns
// fails the first check, whose message names both minimums.
std::string screen_size_error(int rows, int cols) {
  // snprintf cuts a message that would not fit into 200 bytes.
  char msg[200];
  if (rows < min_rows || cols < min_cols) {
    std::snprintf(msg, sizeof msg,
                  "orvex: a screen of %d columns and %d rows is too small; the forms need at "
                  "least %d columns and %d rows",
                  cols, rows, min_cols, min_rows);
  } else if (cols > scr_max_cols) {
    std::snprintf(msg, sizeof msg,
                  "orvex: a screen of %d columns is too wide; at most %d columns are possible",
                  cols, scr_max_cols);
  } else if (rows * cols > scr_max_cells) {
    std::snprintf(msg, sizeof msg,
                  "orvex: a screen of %d columns and %d rows has %d cells; at most %d are "
                  "possible",
                  cols, rows, rows * cols, scr_max_cells);
  } else {
    return "";
  }
  return msg;
}

// S and O are read by parse_start_options but change nothing here.
void apply_start_options(const start_options& o) {
  // S and O would move the screen buffer; the video buffer here has no address to choose.
  if (o.rows != 0) scrstate.rows = static_cast<int16_t>(o.rows);
  if (o.cols != 0) scrstate.cols = static_cast<int16_t>(o.cols);
  // Both sizes are stored first, so R and C together cause a single resize.
  if (o.rows != 0 || o.cols != 0) scr_apply_size();
  // B's black-and-white choice goes through scr_set_mode(2).
  if (o.mono) scr_set_mode(2);
  if (o.no_snow) scrstate.snow_guard = 0;
}

// win_init_base comes last, so the base window, the whole screen, is set up after any change of
// size.
void prepare_screen(const start_options& opts) {
  scr_init();
  scr_query_shadow();
  apply_start_options(opts);
  win_init_base();
}

// A bordered 78 by 23 window at column 2, row 2; if win_open answers a negative handle nothing is
// shown and no key is awaited.
void show_start_screen() {
  int16_t h = win_open(2, 2, 78, 23, box_single, "", scrstate.normal_attr, scrstate.normal_attr);
  if (h < 0) return;
  // Each row is one 68-character line of start_screen_line, printed from column 5 of the window.
  for (int16_t row = 2; row <= 21; ++row) win_print_at(h, 5, row, start_screen_line(row).c_str());
  win_raise(h);
  uint8_t ch = 0, scan = 0;
  key_read(&ch, &scan);
  win_close(h);
}

// Answers 0 after --help or --version, 2 for a bad --eic value, an unknown option or a screen size
// that cannot be used, and 1 when the terminal cannot be started; otherwise it never returns,
// since run_page_loop ends the program.
int program_main(int argc, char** argv) {
  // The session of this run: the return the user edits, its figures and the form engine's
  // state, handed down to every screen.
  session ses{};
  // The mouse is the program's unless --no-mouse or ORVEX_NO_MOUSE (set and not empty) keeps
  // it for the terminal's own selection of text.
  const char* no_mouse_env = std::getenv("ORVEX_NO_MOUSE");
  // An ORVEX_NO_MOUSE that is set but empty counts as not set.
  bool mouse = no_mouse_env == nullptr || *no_mouse_env == '\0';
  // Arguments beginning with '-' are taken in order; the first one decides, but --eic (with its
  // value) only sets the credit and lets the rest decide. The screen options never begin with
  // '-'.
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // Screen options are left to parse_start_options.
    if (arg[0] != '-') continue;
    if (std::strcmp(arg, "--eic") == 0 || std::strncmp(arg, "--eic=", 6) == 0) {
      // "--eic=1991" takes the text after '='; "--eic 1991" takes the next argument and skips it;
      // a bare "--eic" at the end hands read_eic_law an empty value.
      const char* value = arg[5] == '=' ? arg + 6 : i + 1 < argc ? argv[++i] : "";
      if (!read_eic_law(value, ses.eic_rules)) {
        std::fputs("orvex: --eic takes 1992 or 1991 (see orvex --help)\n", stderr);
        return 2;
      }
      continue;
    }
    if (std::strcmp(arg, "--no-mouse") == 0) {
      mouse = false;
      continue;
    }
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      std::fputs(usage_text, stdout);
      return 0;
    }
    if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-V") == 0) {
      std::printf("orvex %s\n", ORVEX_VERSION);
      return 0;
    }
    std::fprintf(stderr, "orvex: unknown option '%s' (orvex --help lists the options)\n",
                 quoted_input(arg).c_str());
    return 2;
  }
  // Runs over every argument again, but the ones taken above begin with '-' or a digit and change
  // nothing there.
  start_options opts = parse_start_options(argc, argv);
  // Checked before the terminal is touched, so the message reaches a normal terminal.
  std::string size_error = screen_size_error(opts.rows != 0 ? opts.rows : min_rows,
                                             opts.cols != 0 ? opts.cols : min_cols);
  if (!size_error.empty()) {
    std::fprintf(stderr, "%s\n", size_error.c_str());
    return 2;
  }
  // Exit status 1 with nothing written here; the screen is prepared only once the terminal has
  // started.
  if (!term_start(mouse)) return 1;
  prepare_screen(opts);
  show_start_screen();
  run_page_loop(ses);
}
