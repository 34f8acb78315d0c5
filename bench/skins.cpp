// Speed of the skin screens on the shipped scene, loaded headless with a player on the main menu.
//   BM_ThemeScreenFirstOpen: opening the theme-skin screen with no cells yet, so its 21 cells are
//   built from their template, refreshed and placed: goal <= 2 ms. Between openings the cells are
//   destroyed again (not measured). The template is compiled at its first use, in the first
//   opening only; BM_ThemeScreenFirstOpenCold is that one opening of the run.
// Both report allocs_per_iteration, the heap allocations of their measured stretches. A frame with
// a skin screen open is measured with the other screens in bench/progression_frames.cpp.
#include <benchmark/benchmark.h>

#include "bench/measured.h"
#include "bench/shipped_scene.h"
#include "core/xt.h"
#include "progression/fkpfjmkz.h"
#include "progression/ztpfgzkz.h"
#include "progression/ztpfjmkz.h"

namespace {

using game::xt;

// The menu scene, and the theme screen taken back to before its first opening.
struct Menu : bench::MenuScene {
  Menu() : MenuScene("skins") {}
  // The theme screen closed with no cells, as before its first opening; the frame frees them.
  void unbuild_themes() {
    game::ztpfjmkz& zt = *xt::ztpfjm;
    zt.gb();
    for (game::ztpfgzkz* c : zt.gzlb) scene->destroy(c->game_object());
    zt.gzlb.clear();
    frame();
  }
};

void open_themes(benchmark::State& state, Menu& m) {
  std::size_t allocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    m.unbuild_themes();
    state.ResumeTiming();
    const bench::Measured measured(allocs);
    xt::show("ztpfjm");
  }
  benchmark::DoNotOptimize(xt::ztpfjm->gzlb.size());
  state.counters["cells"] = static_cast<double>(xt::ztpfjm->gzlb.size());
  state.counters["allocs_per_iteration"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}

void BM_ThemeScreenFirstOpenCold(benchmark::State& state) {
  Menu m;
  open_themes(state, m);
}
BENCHMARK(BM_ThemeScreenFirstOpenCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ThemeScreenFirstOpen(benchmark::State& state) {
  Menu m;
  open_themes(state, m);
}
BENCHMARK(BM_ThemeScreenFirstOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
