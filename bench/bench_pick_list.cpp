// Opening the list of returns in a directory of 10, 1,000 and 100,000 ".tax" files: reading the
// directory, sorting, drawing the first page, and Esc.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/files.h"
#include "platform/platform.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "support/headless.h"

namespace {

// A fresh directory of `count` empty return files, made the current one; removed afterwards.
class return_directory {
 public:
  explicit return_directory(int count) {
    char tmpl[] = "/tmp/orvex-bench-XXXXXX";
    dir_ = mkdtemp(tmpl);
    if (getcwd(old_, sizeof old_) == nullptr || chdir(dir_.c_str()) != 0) std::abort();
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "R%07d.tax", (i * 7919) % count);
      close(open(name, O_WRONLY | O_CREAT, 0644));
    }
  }
  ~return_directory() {
    if (chdir(old_) != 0) return;
    std::string cmd = "rm -rf '" + dir_ + "'";
    if (std::system(cmd.c_str()) != 0) std::fputs("could not remove the directory\n", stderr);
  }

 private:
  std::string dir_;
  char old_[4096] = {};
};

void BM_OpenReturnList(benchmark::State& state) {
  return_directory dir(static_cast<int>(state.range(0)));
  headless_start(3);
  win_open(35, 2, 12, 20, box_single, "", scrstate.normal_attr, scrstate.normal_attr);
  char entry[13];
  for (auto _ : state) {
    keys("\x1b");
    file_list("*.tax", entry);
    benchmark::DoNotOptimize(entry);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenReturnList)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
