// Batch returns per second on one core: TAXSIM 35 rows of every filing status, with and without
// dependants, itemizing and not, with the marginal rates, read from memory, computed, and written to a sink that keeps
// nothing.
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/taxsim.h"

namespace {

// Counts what is written and keeps nothing.
class null_buf : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::string make_rows(int n, int idtl) {
  std::string s =
      "taxsimid,year,mstat,page,sage,depx,age1,age2,pwages,swages,intrec,dividends,psemp,ltcg,"
      "pensions,gssi,pui,proptax,otheritem,mortgage,idtl\n";
  const int statuses[] = {1, 2, 6, 8};
  for (int i = 0; i < n; ++i) {
    int mstat = statuses[i % 4];
    int depx = mstat == 8 ? 0 : i % 3;
    std::ostringstream row;
    row << i << ",1992," << mstat << ',' << 30 + i % 50 << ',' << (mstat == 2 ? 40 + i % 40 : 0)
        << ',' << depx << ',' << (depx > 0 ? 1 + i % 21 : 0) << ',' << (depx > 1 ? 1 + i % 7 : 0)
        << ',' << 5000 + (i * 7919) % 120000 << ',' << (mstat == 2 ? (i * 104729) % 60000 : 0)
        << ',' << i % 900 << ',' << i % 1300 << ',' << (i % 5 == 0 ? 8000 : 0) << ','
        << (i % 11 == 0 ? 25000 : 0) << ',' << (i % 13 == 0 ? 12000 : 0) << ','
        << (i % 17 == 0 ? 9000 : 0) << ',' << (i % 19 == 0 ? 3000 : 0) << ',' << (i % 2 ? 2500 : 0)
        << ',' << (i % 2 ? 4000 : 0) << ',' << (i % 2 ? 9000 : 0) << ',' << idtl << '\n';
    s += row.str();
  }
  return s;
}

void BM_batch_rows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string input = make_rows(rows, static_cast<int>(state.range(1)));
  null_buf sink;
  std::ostream out(&sink);
  std::ostringstream err;
  for (auto _ : state) {
    std::istringstream in(input);
    int status = batch_run(in, "bench", out, err, {});
    benchmark::DoNotOptimize(status);
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.SetLabel("returns");
}
// 10,000 rows with the short output (idtl 0) and the detailed one (idtl 2); the marginal rates
// (on wages) are worked out for every row.
BENCHMARK(BM_batch_rows)
    ->Args({10000, 0})
    ->Args({10000, 2})
    ->ArgNames({"rows", "idtl"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
