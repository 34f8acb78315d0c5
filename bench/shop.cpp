// Speed of one refresh of the shop (sdjmkz::sjgx) while it is shown, on the shipped scene loaded
// headless: the four counters and the four cells' amounts and states. Goal: <= 20 us median.
// It reports allocs_per_refresh, the heap allocations of the measured refreshes.
#include <benchmark/benchmark.h>

#include "bench/measured.h"
#include "bench/shipped_scene.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "progression/sdjmkz.h"

namespace {

using game::xt;

void BM_ShopRefresh(benchmark::State& state) {
  bench::MenuScene s("shop");
  xt::show("sdjm");
  game::sdjmkz& shop = *xt::sdjm;
  game::JD& jd = *game::yxsj::jd;
  std::size_t allocs = 0;
  int k = 0;
  for (auto _ : state) {
    // A purchase's worth of change between refreshes, so every text is written anew.
    ++k;
    jd.zs = k % 7;
    jd.hp = k % 26;
    jd.splb[static_cast<std::size_t>(k % 7)].cs = k % 11;
    const bench::Measured m(allocs);
    shop.sjgx();
  }
  state.counters["allocs_per_refresh"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShopRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
