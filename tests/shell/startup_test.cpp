// Start-up: reading the screen options, applying them, and the start screen.
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "shell/shell.h"
#include "support/headless.h"

namespace {

// Builds an argv whose first entry is the program name, as a real command line has, so the parser
// sees only the option arguments from index 1 on. The vector is taken by value so that data()
// gives the writable char pointers argv needs; they stay valid for the whole call.
start_options parse(std::vector<std::string> args) {
  std::string name = "orvex";
  std::vector<char*> argv{name.data()};
  for (std::string& a : args) argv.push_back(a.data());
  return parse_start_options(static_cast<int>(argv.size()), argv.data());
}

TEST(StartOptions, ValueIsReadFromTheThirdCharacterOnAtMostFour) {
  // The value starts at the third character, and at most four characters are read, spaces
  // included. So "R43" gives 3, "R:   43" gives 4 (three spaces and a 4), and "R:12345" gives
  // 1234. Reading stops at a non-digit, so "R:4x3" gives 4. A missing or non-numeric value gives
  // 0.
  const std::pair<const char*, int> cases[] = {
      {"R:43", 43}, {"R=43", 43},      {"R43", 3},    {"R:0", 0},      {"C", 0},
      {"C:", 0},    {"R:x", 0},        {"R: 43", 43}, {"R:   43", 4},  {"R:-5", -5},
      {"R:+7", 7},  {"R:12345", 1234}, {"R:4x3", 4},  {"C:0100", 100},
  };
  for (auto [arg, value] : cases) EXPECT_EQ(option_value(arg), value) << arg;
}

TEST(StartOptions, LettersInEitherCaseLaterOnesOverride) {
  struct option_case {
    std::vector<std::string> args;
    int rows, cols;
    bool mono, no_snow;
  };
  // Arguments whose first letter is not an option letter are ignored here, leading dashes
  // included. "bw" still sets mono because B reads no value and the rest of the word is dropped.
  const option_case cases[] = {
      {{"R:43"}, 43, 0, false, false},
      {{"r:43", "c:132"}, 43, 132, false, false},
      {{"R:0", "C"}, 0, 0, false, false},       // leave the detected size
      {{"R:30", "R:40"}, 40, 0, false, false},  // a later one wins
      {{"R:30", "R:0"}, 30, 0, false, false},   // 0 changes nothing
      {{"X:99", "-R:43", "", "--x"}, 0, 0, false, false},
      {{"B"}, 0, 0, true, false},
      {{"b"}, 0, 0, true, false},
      {{"bw"}, 0, 0, true, false},  // B takes no value
      {{"N"}, 0, 0, false, true},
      {{"n"}, 0, 0, false, true},
      {{"S:4660", "O:16"}, 0, 0, false, false},
  };
  for (const option_case& c : cases) {
    start_options o = parse(c.args);
    // Only the first argument labels a failure; it is enough to tell the cases apart.
    std::string what = c.args[0];
    EXPECT_EQ(o.rows, c.rows) << what;
    EXPECT_EQ(o.cols, c.cols) << what;
    EXPECT_EQ(o.mono, c.mono) << what;
    EXPECT_EQ(o.no_snow, c.no_snow) << what;
  }
  // S and O follow the same rule as R: a later 0 leaves the earlier 4660 in place, and lower case
  // works too.
  start_options so = parse({"s:4660", "o:16", "S:0"});
  EXPECT_EQ(so.segment, 4660);
  EXPECT_EQ(so.offset, 16);
}

TEST(StartOptions, ScreenSizesTheTerminalLayerCannotHoldAreRefused) {
  struct size_case {
    int rows, cols;
    bool ok;
  };
  // The upper limit depends on the cell count, rows times columns. 409×80 = 32,720 cells is held,
  // but 410×80 = 32,800 is not. In the same way 164×199 = 32,636 is held and 165×199 = 32,835 is
  // not. Below 25 rows or 80 columns is refused whatever the product.
  const size_case cases[] = {
      {25, 80, true},  {43, 80, true},   {409, 80, true},   {410, 80, false},
      {25, 199, true}, {164, 199, true}, {165, 199, false}, {25, 200, false},
      {24, 80, false}, {25, 79, false},  {-5, 80, false},   {25, -80, false},
  };
  for (const size_case& c : cases) {
    std::string err = screen_size_error(c.rows, c.cols);
    EXPECT_EQ(err.empty(), c.ok) << c.rows << "x" << c.cols << ": " << err;
    if (!c.ok) {
      // rfind from position 0 checks for a prefix: every refusal must start with the program name
      // and fit on one line.
      EXPECT_EQ(err.rfind("orvex: ", 0), 0u) << err;
      EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    }
  }
}

class StartUp : public ::testing::Test {
 protected:
  // The program's screen start-up without a terminal, the adapter answering `mode`.
  void start(std::vector<std::string> args, int mode = 3) {
    // The order matters. The headless session and the window stack are reset first, then the
    // adapter is made to report 25×80 in `mode`, and only then are the options applied. Every
    // start in a test therefore begins from the same detected screen.
    headless_start(mode);
    win_reset();
    headless_reset(25, 80, mode);
    prepare_screen(parse(std::move(args)));
  }
};

TEST_F(StartUp, OptionsOverrideWhatWasDetected) {
  // R:0 and a bare C keep the detected 25×80, and X is no option letter, so neither the state nor
  // the adapter mode changes.
  start({"R:0", "C", "X:99"});
  EXPECT_EQ(scrstate.rows, 25);
  EXPECT_EQ(scrstate.cols, 80);
  EXPECT_EQ(scrstate.mode, 3);
  EXPECT_EQ(bios_get_mode(), 3);

  start({"R:43", "c:132"});
  EXPECT_EQ(scrstate.rows, 43);
  EXPECT_EQ(scrstate.cols, 132);
  EXPECT_EQ(video_rows(), 43);
  EXPECT_EQ(video_cols(), 132);
  // After a resize the screen state must write into the new video buffer. Window 0 is stretched to
  // match it, so later windows are placed on the new size.
  EXPECT_EQ(scrstate.base, video_buffer());
  EXPECT_EQ(winstack.recs[0].bottom, 43);  // the base window covers the whole new screen
  EXPECT_EQ(winstack.recs[0].right, 132);

  // B on an adapter reporting mode 7 switches to mode 2. The program's own state and the adapter
  // must agree afterwards.
  for (const char* b : {"b", "B"}) {
    start({b}, 7);
    EXPECT_EQ(scrstate.mode, 2) << b;
    EXPECT_EQ(bios_get_mode(), 2) << b;
  }
}

TEST_F(StartUp, OptionNTurnsTheRetraceWaitOff) {
  for (const char* n : {"n", "N"}) {
    headless_start();
    scrstate.snow_guard = 1;  // as on an adapter that needs the wait
    apply_start_options(parse({n}));
    EXPECT_EQ(scrstate.snow_guard, 0) << n;
  }
  headless_start();
  scrstate.snow_guard = 1;
  // A letter that is not N leaves the retrace wait as it was set.
  apply_start_options(parse({"X"}));
  EXPECT_EQ(scrstate.snow_guard, 1);
}

// The 68-character lines of the start screen by window row (2 to 21), as the screen must hold
// them; the maker's line (row 17) is checked apart.
std::vector<std::string> expected_box() {
  // The 68-character lines are indexed by window row, so entries 0 and 1 are unused blanks. Each
  // line is a corner or side, 66 inner cells, and a corner or side. text() places a string at a
  // 1-based column of that line: at = 4 starts it at index 3.
  const std::string h(66, '\xC4');
  const std::string blank = "\xB3" + std::string(66, ' ') + "\xB3";
  auto text = [&](const std::string& t, int at) {
    std::string s = blank;
    s.replace(static_cast<size_t>(at - 1), t.size(), t);
    return s;
  };
  std::vector<std::string> rows(22, blank);
  rows[2] = "\xDA" + h + "\xBF";
  rows[3] = text("Thank you for trying ORVEX.  This program will allow you to", 4);
  rows[5] = text("calculate an estimate of your 1040 federal tax return for 1992", 4);
  rows[7] = text("to assist you in tax planning and estimating quarterly payments.", 4);
  rows[9] = "\xC3" + h + "\xB4";
  rows[18] = "\xC3" + h + "\xB4";
  rows[20] = text("<< PRESS ANY KEY TO CONTINUE >>", 19);
  rows[21] = "\xC0" + h + "\xD9";
  return rows;
}

TEST_F(StartUp, StartScreenShowsTheBoxAndItsTexts) {
  // No keys are scripted, so show_start_screen ends with program_ended while waiting. The screen
  // is then still the one it drew.
  start({});
  // No key in the script: the screen is read while the start screen waits for one.
  EXPECT_THROW(show_start_screen(), program_ended);
  // The window: a single-line border on the screen's edges.
  EXPECT_TRUE(screen_shows(1, 1, "\xDA"));
  EXPECT_TRUE(screen_shows(80, 1, "\xBF"));
  EXPECT_TRUE(screen_shows(1, 25, "\xC0"));
  EXPECT_TRUE(screen_shows(80, 25, "\xD9"));
  EXPECT_EQ(screen_text(2, 1, 78), std::string(78, '\xC4'));
  EXPECT_TRUE(screen_shows(1, 13, "\xB3"));
  std::vector<std::string> box = expected_box();
  for (int row = 2; row <= 21; ++row) {
    if (row == 17) continue;
    // Window column 5, window row `row`: absolute column 6, row `row` + 1.
    EXPECT_EQ(screen_text(6, row + 1, 68), box[static_cast<size_t>(row)]) << "window row " << row;
  }
  std::string maker = screen_text(6, 18, 68);
  EXPECT_EQ(maker.front(), '\xB3');
  EXPECT_EQ(maker.back(), '\xB3');
  EXPECT_NE(maker.find("ORVEX"), std::string::npos) << maker;
  // Columns 2–5 and 74–79 stay blank around the 68-wide box: 1 + 4 + 68 + 6 + 1 = 80 columns.
  for (int row = 2; row <= 24; ++row) {
    EXPECT_TRUE(screen_shows(2, row, "    ")) << row;
    EXPECT_TRUE(screen_shows(74, row, "      ")) << row;
  }
  EXPECT_EQ(screen_text(2, 2, 78), std::string(78, ' '));   // window row 1
  EXPECT_EQ(screen_text(2, 23, 78), std::string(78, ' '));  // window rows 22 and 23
  EXPECT_EQ(screen_text(2, 24, 78), std::string(78, ' '));
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) ASSERT_EQ(cell_attr(col, row), 0x07) << col << "," << row;
}

TEST_F(StartUp, AnyKeyClosesItAndRestoresTheScreenBeneath) {
  start({});
  scr_print_at(3, 7, "text on the screen beneath");
  scr_print_at(70, 25, "corner");
  const std::string before = screen_bytes();
  keys("q");
  show_start_screen();
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_EQ(winstack.depth, 0);
  EXPECT_EQ(winstack.cur, 0);
}

TEST_F(StartUp, AnExtendedKeyIsConsumedWhole) {
  for (int scan : {scan_f1, scan_up, scan_pgdn}) {
    start({});
    const std::string before = screen_bytes();
    // An extended key is its scan code plus a prefix. Exactly one key, the 'x', must be left,
    // which shows that both parts of the extended key were taken.
    key(scan);
    keys("x");
    show_start_screen();
    EXPECT_EQ(screen_bytes(), before) << scan;
    ASSERT_EQ(headless_keys_left(), 1) << scan;
    EXPECT_EQ(kbd_read(), 'x') << scan;
  }
}

TEST(ProgramMain, HelpVersionAndBadSizesEndBeforeTheTerminal) {
  std::string name = "orvex", help_arg = "--help", version_arg = "--version", bad = "C:250",
              b = "B";
  // The B ahead of --help does not stop the help text from printing with status 0.
  char* help[] = {name.data(), b.data(), help_arg.data()};
  testing::internal::CaptureStdout();
  EXPECT_EQ(program_main(3, help), 0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Usage: orvex"), std::string::npos);
  EXPECT_NE(out.find(".tax"), std::string::npos);
  // Every line fits an 80-column terminal without wrapping.
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;

  char* version[] = {name.data(), version_arg.data()};
  testing::internal::CaptureStdout();
  EXPECT_EQ(program_main(2, version), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("orvex ") + ORVEX_VERSION + "\n");

  char* too_wide[] = {name.data(), bad.data()};
  testing::internal::CaptureStderr();
  // A column count of 250 is refused with status 2, and the message on standard error names the
  // size.
  EXPECT_EQ(program_main(2, too_wide), 2);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("250 columns"), std::string::npos) << err;
}

// -h and -V are --help and --version; any other argument beginning with '-' is refused with one
// line naming it and status 2. The first such argument decides.
TEST(ProgramMain, DashArgumentsAreHelpVersionOrRefused) {
  // The order of arguments decides. "--colour" comes before "--help" and is refused, while
  // "--version" comes before "-x" and wins. ORVEX_VERSION joins the literals around it at compile
  // time.
  struct dash_case {
    std::vector<std::string> args;
    int status;
    const char* out;  // what standard output begins with
    const char* err;  // the one line on standard error
  } cases[] = {
      {{"-h"}, 0, "Usage: orvex", ""},
      {{"R:30", "-V"}, 0, "orvex " ORVEX_VERSION "\n", ""},
      {{"-x"}, 2, "", "orvex: unknown option '-x' (orvex --help lists the options)\n"},
      {{"B", "--colour", "--help"},
       2,
       "",
       "orvex: unknown option '--colour' (orvex --help lists the options)\n"},
      {{"-"}, 2, "", "orvex: unknown option '-' (orvex --help lists the options)\n"},
      {{"--version", "-x"}, 0, "orvex ", ""},
  };
  for (dash_case& c : cases) {
    std::vector<char*> argv = {const_cast<char*>("orvex")};
    for (std::string& a : c.args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = program_main(static_cast<int>(argv.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << c.args[0];
    // Only the start of standard output is compared, because help text is long. An empty
    // expectation instead requires no output at all.
    EXPECT_EQ(out.substr(0, std::strlen(c.out)), c.out) << c.args[0];
    if (std::strlen(c.out) == 0) {
      EXPECT_EQ(out, "") << c.args[0];
    }
    EXPECT_EQ(err, c.err) << c.args[0];
  }
}

}  // namespace
