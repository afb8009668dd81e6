// Window stack repaint cost with five overlapping bordered windows open over a full base screen.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/platform.h"
#include "screen/scr.h"
#include "screen/win.h"

namespace {

void start_with_five_windows() {
  win_reset();
  headless_reset(25, 80, 3);
  scr_init();
  win_init_base();
  const std::string line(80, 'x');
  for (int16_t r = 1; r <= 25; ++r) scr_print_at(1, r, line.c_str());
  for (int16_t i = 0; i < 5; ++i) {
    win_open(static_cast<int16_t>(4 + 8 * i), static_cast<int16_t>(3 + 2 * i), 40, 12, box_single,
             "", scrstate.normal_attr, scrstate.hilite_attr);
    scr_print_at(2, 2, "some text in the window");
  }
}

// A full repaint of the stack: the bottom-most of the five windows is put just below the top,
// so every pass composes all six windows off-screen and copies the result to the screen.
void BM_FullRepaint(benchmark::State& state) {
  start_with_five_windows();
  for (auto _ : state) {
    win_restack(winstack.order[1], static_cast<int16_t>(winstack.depth - 1));
    benchmark::DoNotOptimize(video_buffer());
  }
  win_reset();
}
BENCHMARK(BM_FullRepaint);

// Closing a covered window (one full repaint) and opening it again.
void BM_CloseAndReopen(benchmark::State& state) {
  start_with_five_windows();
  for (auto _ : state) {
    win_close(winstack.order[1]);
    win_open(4, 3, 40, 12, box_single, "", scrstate.normal_attr, scrstate.hilite_attr);
    benchmark::DoNotOptimize(video_buffer());
  }
  win_reset();
}
BENCHMARK(BM_CloseAndReopen);

// Raising a covered window: one save and one paint, no full repaint.
void BM_Raise(benchmark::State& state) {
  start_with_five_windows();
  for (auto _ : state) {
    win_raise(winstack.order[1]);
    benchmark::DoNotOptimize(video_buffer());
  }
  win_reset();
}
BENCHMARK(BM_Raise);

}  // namespace

BENCHMARK_MAIN();
