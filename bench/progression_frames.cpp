// Speed of one frame (the scene's update, no drawing) on the shipped scene with one of the screens
// around the main menu open over it — the shop, both skin screens, the sign-in, the tasks, the
// settings — as the menu opens them (with the coin bar where it shows one). Goal: <= 30 us median.
// It reports allocs_per_frame, the heap allocations of the measured frames.
#include <benchmark/benchmark.h>

#include "bench/measured.h"
#include "bench/shipped_scene.h"
#include "core/xt.h"
#include "engine/bind.h"
#include "engine/input.h"
#include "screens/zjmkz.h"

namespace {

// The menu button that opens each screen, in the order of the benchmark's argument.
constexpr const char* kButtons[] = {"sdkg", "fkpfkg", "ztpfkg", "qdkg", "rwkg", "szkg"};

void BM_FrameWithScreenOpen(benchmark::State& state) {
  bench::MenuScene m("frames");
  const char* button = kButtons[state.range(0)];
  eng::GameObject* kg = eng::Binder(game::xt::zjm->game_object(), "bench").find(button);
  if (!kg || !eng::Input::click(*kg)) {
    state.SkipWithError("menu button not found");
    return;
  }
  for (int k = 0; k < 60; ++k) m.frame();
  std::size_t allocs = 0;
  for (auto _ : state) {
    const bench::Measured measured(allocs);
    m.frame();
  }
  state.SetLabel(button);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithScreenOpen)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
