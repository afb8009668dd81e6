// The video mode the terminal stands for, as NO_COLOR decides it (no terminal is started here,
// so the terminal counts as one without colours).
#include "platform/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace {

TEST(TerminalMode, NoColorSetAndNotEmptyGivesMode2) {
  struct {
    const char* no_color;  // nullptr: not set
    int mode;
  } cases[] = {{nullptr, 7}, {"", 7}, {"1", 2}, {"0", 2}, {"yes", 2}};
  for (const auto& c : cases) {
    if (c.no_color)
      setenv("NO_COLOR", c.no_color, 1);
    else
      unsetenv("NO_COLOR");
    EXPECT_EQ(term_detect_mode(), c.mode) << (c.no_color ? c.no_color : "(unset)");
  }
  unsetenv("NO_COLOR");
}

}  // namespace

// The terminal back end on a pseudo-terminal of 25 x 80 as standard input and output. Nothing is
// checked while it runs, since test output would go to the pseudo-terminal: the test gathers
// what it needs, stops it, then checks.
class pty_terminal {
 public:
  explicit pty_terminal(const char* locale = "C.UTF-8") {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ioctl(slave_, TIOCSWINSZ, &ws);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    std::fflush(stdout);
    saved_in_ = dup(STDIN_FILENO);
    saved_out_ = dup(STDOUT_FILENO);
    dup2(slave_, STDIN_FILENO);
    dup2(slave_, STDOUT_FILENO);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", locale, 1);
    unsetenv("NO_COLOR");
    video_alloc(25, 80);
    started_ = term_start();
  }
  ~pty_terminal() { stop(); }
  bool started() const { return started_; }
  int slave() const { return slave_; }
  // Types keys and waits until the program's side can read them all.
  void type(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return;
    for (int i = 0; i < 1000; ++i) {
      int ready = 0;
      ioctl(slave_, FIONREAD, &ready);
      if (ready >= static_cast<int>(bytes.size())) return;
      usleep(1000);
    }
  }
  // Everything the terminal has been sent since the last call.
  std::string output() {
    std::string out;
    char buf[4096];
    pollfd p{master_, POLLIN, 0};
    while (poll(&p, 1, 50) > 0) {
      ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }
  void stop() {
    if (saved_out_ < 0) return;
    term_stop();
    output();
    dup2(saved_in_, STDIN_FILENO);
    dup2(saved_out_, STDOUT_FILENO);
    close(saved_in_);
    close(saved_out_);
    close(slave_);
    close(master_);
    saved_out_ = -1;
  }

 private:
  int master_ = -1, slave_ = -1, saved_in_ = -1, saved_out_ = -1;
  bool started_ = false;
};

void put_cell(int row, int col, char ch, uint8_t attr) {
  uint8_t* cell = video_buffer() + (row * video_cols() + col) * 2;
  cell[0] = static_cast<uint8_t>(ch);
  cell[1] = attr;
}

// Each presentation hands the terminal library only the cells that changed since the one before,
// all of them again when the colours change, and the changed cells do reach the terminal.
TEST(TerminalPresent, HandsOverOnlyTheCellsThatChanged) {
  pty_terminal term;
  bios_set_mode(3);
  term_present();
  const long first = term_statistics().cells_drawn;
  term_present();
  const long unchanged = term_statistics().cells_drawn - first;
  term.output();
  put_cell(3, 10, 'Q', 0x1E);
  put_cell(3, 11, 'Z', 0x1E);
  put_cell(20, 70, 'W', 0x70);
  term_present();
  const long changed = term_statistics().cells_drawn - first;
  const std::string sent = term.output();
  bios_set_mode(2);
  term_present();
  const long after_mode = term_statistics().cells_drawn - first - changed;
  term.stop();

  ASSERT_TRUE(term.started());
  EXPECT_EQ(first, 25 * 80);
  EXPECT_EQ(unchanged, 0);
  EXPECT_EQ(changed, 3);
  EXPECT_NE(sent.find("QZ"), std::string::npos) << sent;
  EXPECT_NE(sent.find('W'), std::string::npos) << sent;
  EXPECT_EQ(after_mode, 25 * 80);
}

// Keys typed ahead are all handled, bells and all, before the screen is presented again.
TEST(TerminalPresent, TypedAheadKeysAreReadWithoutPresenting) {
  pty_terminal term;
  term_present();
  const long before = term_statistics().presentations;
  term.type("abc\x1b[6~");
  std::string got;
  for (int i = 0; i < 5; ++i) {
    got += static_cast<char>(kbd_read());
    if (i == 1) bell();  // a bell while keys wait does not show the screen either
  }
  const long presented = term_statistics().presentations - before;
  term.stop();

  ASSERT_TRUE(term.started());
  EXPECT_EQ(got, std::string("abc\0\x51", 5));
  EXPECT_EQ(presented, 0);
}

// Bytes the locale cannot make a character of are dropped (a UTF-8 letter is still taken) and
// the keys behind them are there at once, nothing waiting for more bytes.
TEST(TerminalKeys, AnUndecodableByteHoldsBackNoKey) {
  const struct {
    const char* locale;
    std::string typed;
    std::string keys;
  } cases[] = {
      {"C.UTF-8", "\x80q\xC3\xA9\xE9z\x0cw", "q\x82zw"},
      {"C", "\xC3\xA9\x80q\xFFz\x0cw", "\x82qzw"},
  };
  for (const auto& c : cases) {
    std::string got;
    bool started = false;
    {
      pty_terminal term(c.locale);
      started = term.started();
      term_present();
      term.type(c.typed);
      while (kbd_waiting()) got += static_cast<char>(kbd_read());
    }
    ASSERT_TRUE(started) << c.locale;
    EXPECT_EQ(got, c.keys) << c.locale;
  }
  setlocale(LC_ALL, "C");
}

// Continued after a stop it did not make itself (kill -STOP, then fg), the program sets its
// terminal modes again, though the shell left echo and line mode on, and draws the whole screen.
TEST(TerminalLife, AContinueRestoresTheModesAndRepaints) {
  pty_terminal term;
  put_cell(5, 5, 'K', 0x1E);
  term_present();
  term.output();
  termios program{}, shell{};
  tcgetattr(term.slave(), &program);
  shell = program;
  shell.c_lflag |= ICANON | ECHO;
  tcsetattr(term.slave(), TCSANOW, &shell);
  const long drawn = term_statistics().cells_drawn;

  kill(getpid(), SIGCONT);
  term.type("x");  // in line mode this would wait for Enter
  alarm(10);       // a read that never comes ends the test program instead of hanging it
  const int key = kbd_read();
  alarm(0);
  term_present();
  termios after{};
  tcgetattr(term.slave(), &after);
  const long redrawn = term_statistics().cells_drawn - drawn;
  const std::string sent = term.output();
  term.stop();

  ASSERT_TRUE(term.started());
  EXPECT_EQ(key, 'x');
  EXPECT_EQ(after.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_EQ(redrawn, 25 * 80);
  EXPECT_NE(sent.find('K'), std::string::npos);
}
