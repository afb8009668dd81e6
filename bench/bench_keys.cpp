// The cost of a key on a real terminal. A recorded key stream (a 10-digit amount on line 7,
// Enter, PgDn, F1, a key, F5, Esc) runs through the real page loop with the screen presented on
// a pseudo-terminal, one key at a time, each key sent only once the program waits for it. In
// the same run a baseline hands the terminal library exactly the cells that changed at each of
// the same steps and refreshes once, as a minimal terminal program would. Both are measured in
// CPU time of this thread, without the time spent feeding keys and reading the terminal's
// output; the bytes are what reached the terminal. A second benchmark runs the stream with no
// terminal, for the program's own share, and a third sends 100 keys at once and counts the
// presentations they cause.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "platform/terminal.h"
#include "platform/termmap.h"
#include "shell/shell.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

constexpr const char* term_type = "xterm-256color";

double cpu_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A pseudo-terminal of 25 x 80; the master side is read without waiting.
struct pty_pair {
  int master = -1;
  int slave = -1;
  pty_pair() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) std::abort();
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0) std::abort();
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ioctl(slave, TIOCSWINSZ, &ws);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  }
  ~pty_pair() {
    close(slave);
    close(master);
  }
  // Reads everything the terminal has been sent so far; answers the byte count. With `settle`,
  // goes on until nothing more has come for 20 ms.
  long drain(bool settle = false) const {
    long total = 0;
    char buf[8192];
    for (;;) {
      ssize_t n = read(master, buf, sizeof buf);
      if (n > 0) {
        total += n;
        continue;
      }
      if (!settle) return total;
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) return total;
    }
  }
  // Sends keys to the program and waits until all of them can be read on its side.
  void send(const std::string& bytes) const {
    if (write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      std::abort();
    for (;;) {
      int ready = 0;
      ioctl(slave, FIONREAD, &ready);
      if (ready >= static_cast<int>(bytes.size())) return;
      timespec pause{0, 20000};
      nanosleep(&pause, nullptr);
    }
  }
};

// The program on a pseudo-terminal as its standard input and output; normal output again after.
class terminal_program {
 public:
  terminal_program() {
    std::fflush(stdout);
    saved_in_ = dup(STDIN_FILENO);
    saved_out_ = dup(STDOUT_FILENO);
    dup2(pty_.slave, STDIN_FILENO);
    dup2(pty_.slave, STDOUT_FILENO);
    setenv("TERM", term_type, 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    if (!term_start()) std::abort();
  }
  ~terminal_program() {
    set_term_wait_hook(nullptr);
    term_stop();
    pty_.drain(true);
    dup2(saved_in_, STDIN_FILENO);
    dup2(saved_out_, STDOUT_FILENO);
    close(saved_in_);
    close(saved_out_);
  }
  const pty_pair& pty() const { return pty_; }

 private:
  pty_pair pty_;
  int saved_in_ = -1;
  int saved_out_ = -1;
};

// One screen as presented: every cell, and the cursor.
struct snapshot {
  std::vector<uint8_t> cells;
  int row = 0;
  int col = 0;
};

// What the wait hook works through during one run of the page loop.
struct feed {
  const pty_pair* pty = nullptr;
  std::vector<std::string> steps;  // what is sent at each wait, in order
  size_t next = 0;
  double hook_cpu = 0;  // time spent in the hook, left out of the measurement
  long bytes = 0;
  std::vector<snapshot>* record = nullptr;  // when set, each presented screen is kept
  std::vector<long> presentations;          // presentation count at each wait
};
feed current;

void feed_next_keys() {
  double start = cpu_seconds();
  // Keys sent earlier and not yet read: the program is not really waiting.
  int waiting = 0;
  ioctl(STDIN_FILENO, FIONREAD, &waiting);
  if (waiting > 0) {
    current.hook_cpu += cpu_seconds() - start;
    return;
  }
  current.bytes += current.pty->drain();
  current.presentations.push_back(term_statistics().presentations);
  if (current.record != nullptr) {
    snapshot s;
    s.cells.assign(video_buffer(), video_buffer() + video_rows() * video_cols() * 2);
    bios_get_cursor(&s.row, &s.col);
    current.record->push_back(std::move(s));
  }
  if (current.next == current.steps.size()) {
    current.hook_cpu += cpu_seconds() - start;
    program_exit(keys_exhausted_status);
  }
  current.pty->send(current.steps[current.next++]);
  current.hook_cpu += cpu_seconds() - start;
}

// Runs the page loop from line 7 through the steps; answers the CPU seconds it took.
double run_steps(const terminal_program& prog, const std::vector<std::string>& steps,
                 std::vector<snapshot>* record = nullptr) {
  headless_start(3);
  forms.current_page = 2;  // the page that begins with line 7
  current = feed{};
  current.pty = &prog.pty();
  current.steps = steps;
  current.record = record;
  set_term_wait_hook(feed_next_keys);
  double start = cpu_seconds();
  try {
    run_page_loop(ses);
  } catch (const program_ended&) {
  }
  double spent = cpu_seconds() - start - current.hook_cpu;
  current.bytes += prog.pty().drain(true);
  return spent;
}

const std::vector<std::string> key_stream = {"1",      "2", "3",        "4",   "5",  "6",
                                             "7",      "8", "9",        "0",   "\r", "\x1b[6~",
                                             "\x1bOP", " ", "\x1b[15~", "\x1b"};

// A minimal terminal program on the same terminal: handed the cells that changed at each step,
// then one refresh.
class baseline_screen {
 public:
  explicit baseline_screen(const pty_pair& pty) : pty_(pty) {}
  struct change {
    int row, col;
    uint8_t ch, attr;
  };
  // Shows each step's changes; answers CPU seconds spent, adds the bytes sent to `bytes`.
  double show(const std::vector<std::vector<change>>& steps, const std::vector<snapshot>& shots,
              long* bytes) {
    double spent = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
      double start = cpu_seconds();
      for (const change& c : steps[i]) draw(c);
      wmove(stdscr, shots[i].row, shots[i].col);
      wnoutrefresh(stdscr);
      doupdate();
      spent += cpu_seconds() - start;
      *bytes += pty_.drain();
    }
    *bytes += pty_.drain(true);
    return spent;
  }

 private:
  void draw(const change& c) {
    cell_style s = style_for_attr(c.attr, 16);
    short& pair = pairs_[s.fg & 15][s.bg & 15];
    if (pair == 0) pair = pair_for(static_cast<short>(s.fg), static_cast<short>(s.bg));
    wchar_t wc[2] = {static_cast<wchar_t>(cp437_to_unicode(c.ch)), 0};
    cchar_t cc;
    setcchar(&cc, wc, A_NORMAL, pair, nullptr);
    mvwadd_wch(stdscr, c.row, c.col, &cc);
  }
  // The pair the program already uses for these colours, so that both hand the terminal library
  // the same cells and neither leaves the other extra work; a new pair where there is none.
  short pair_for(short fg, short bg) {
    for (short p = 1; p < 200; ++p) {
      short f = 0, b = 0;
      if (pair_content(p, &f, &b) == OK && f == fg && b == bg) return p;
    }
    init_pair(next_pair_, fg, bg);
    return next_pair_++;
  }
  const pty_pair& pty_;
  short pairs_[16][16]{};
  short next_pair_ = 200;
};

// The cells that differ between consecutive screens; the first step against the last screen,
// as the loop runs the stream again and again.
std::vector<std::vector<baseline_screen::change>> changes_between(const std::vector<snapshot>& s) {
  std::vector<std::vector<baseline_screen::change>> out;
  for (size_t i = 0; i < s.size(); ++i) {
    const snapshot& before = s[i == 0 ? s.size() - 1 : i - 1];
    std::vector<baseline_screen::change> step;
    for (size_t k = 0; k < s[i].cells.size(); k += 2) {
      if (s[i].cells[k] == before.cells[k] && s[i].cells[k + 1] == before.cells[k + 1]) continue;
      int cell = static_cast<int>(k / 2);
      step.push_back({cell / 80, cell % 80, s[i].cells[k], s[i].cells[k + 1]});
    }
    out.push_back(std::move(step));
  }
  return out;
}

void BM_KeyStream(benchmark::State& state) {
  double orvex_cpu = 0, base_cpu = 0;
  long orvex_bytes = 0, base_bytes = 0, runs = 0;
  {
    terminal_program prog;
    baseline_screen base(prog.pty());
    std::vector<snapshot> shots;
    run_steps(prog, key_stream);  // settles the screen into the state every run starts from
    run_steps(prog, key_stream, &shots);
    auto steps = changes_between(shots);
    long ignored = 0;
    base.show({steps.back()}, {shots.back()}, &ignored);  // the same starting screen
    for (auto _ : state) {
      orvex_cpu += run_steps(prog, key_stream);
      orvex_bytes += current.bytes;
      base_cpu += base.show(steps, shots, &base_bytes);
      ++runs;
    }
  }
  const double keys = static_cast<double>(key_stream.size()) * static_cast<double>(runs);
  state.counters["orvex_us_per_key"] = orvex_cpu / keys * 1e6;
  state.counters["base_us_per_key"] = base_cpu / keys * 1e6;
  state.counters["ratio"] = orvex_cpu / base_cpu;
  state.counters["orvex_bytes_per_key"] = static_cast<double>(orvex_bytes) / keys;
  state.counters["base_bytes_per_key"] = static_cast<double>(base_bytes) / keys;
}
BENCHMARK(BM_KeyStream)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same key stream with no terminal at all: the program's own work per key (page editor,
// report, menu), which the baseline above does not do.
void BM_KeyStreamHeadless(benchmark::State& state) {
  std::string script;
  for (const std::string& k : key_stream)
    script += k == "\x1b[6~"    ? std::string("\0Q", 2)
              : k == "\x1bOP"   ? std::string("\0;", 2)
              : k == "\x1b[15~" ? std::string("\0?", 2)
                                : k;
  for (auto _ : state) {
    headless_start(3);
    forms.current_page = 2;
    keys(script);
    try {
      run_page_loop(ses);
    } catch (const program_ended&) {
    }
  }
  state.counters["time_per_key"] = benchmark::Counter(
      static_cast<double>(key_stream.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeyStreamHeadless)->Unit(benchmark::kMillisecond);

// 100 keys typed ahead at once while the program waits (a 10-digit amount on line 7, then
// Down and Up 45 times): how many presentations they cause before it waits again, and the time
// per key.
void BM_Burst100(benchmark::State& state) {
  std::string burst = "1234567890";
  for (int i = 0; i < 45; ++i) burst += "\x1b[B\x1b[A";
  double cpu = 0;
  long presentations = 0, bytes = 0, runs = 0;
  {
    terminal_program prog;
    for (auto _ : state) {
      cpu += run_steps(prog, {burst});
      presentations += current.presentations.back() - current.presentations.front();
      bytes += current.bytes;
      ++runs;
    }
  }
  state.counters["us_per_key"] = cpu / (100.0 * static_cast<double>(runs)) * 1e6;
  state.counters["presentations"] = static_cast<double>(presentations) / static_cast<double>(runs);
  state.counters["bytes_per_burst"] = static_cast<double>(bytes) / static_cast<double>(runs);
}
BENCHMARK(BM_Burst100)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
