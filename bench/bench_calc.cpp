// The earned income credit and the whole return computed again, as the tax report does, on a
// return with every amount of the computation filled in.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/calc.h"
#include "forms/session.h"
#include "record/taxrec.h"
#include "support/test_session.h"

namespace {

void fill_return() {
  record_reset(ses);
  calc_reset(ses);
  const slot_ref marks[] = {slots::f1040_status_joint, slots::f1040_exempt_self,
                            slots::f1040_exempt_spouse, slots::f1040_age65_you,
                            slots::wks_ss_lived_with_spouse_no};
  for (slot_ref s : marks) slot_set(s, "X");
  slot_set(slots::f1040_children_home, "2");
  slot_set(slots::eic_child1_name1, "Ann");
  slot_set(slots::eic_child2_name1, "Bob");
  // Every amount slot from wages to the end of the record gets a different plausible amount;
  // text slots between them take it as text, which the computation never reads.
  int n = 0;
  for (int i = 0; i < slot_count; ++i) {
    slot_ref s = slot_table[i].ref;
    if (s.size != amount_field_size || s.offset < slots::f1040_wages.offset) continue;
    if (s.offset == slots::f1040_eic.offset) continue;
    std::string v = std::to_string(100 + 37 * (n++ % 50));
    slot_set(s, std::string(10 - v.size(), ' ') + v);
  }
  slot_set(slots::f1040_wages, "     14250");
}

void BM_eic_then_return(benchmark::State& state) {
  fill_return();
  for (auto _ : state) {
    compute_eic(ses);
    compute_return(ses);
    benchmark::DoNotOptimize(calc.refund);
    benchmark::DoNotOptimize(calc.amount_owed);
  }
}
BENCHMARK(BM_eic_then_return);

}  // namespace

BENCHMARK_MAIN();
