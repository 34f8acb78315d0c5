// Speed of the skin screens on the shipped scene, loaded headless with a player on the main menu.
//   BM_ThemeScreenFirstOpen: opening the theme-skin screen with no cells yet, so its 21 cells are
//   built from their template, refreshed and placed: goal <= 2 ms. Between openings the cells are
//   destroyed again (not measured). The template is compiled at its first use, in the first
//   opening only; BM_ThemeScreenFirstOpenCold is that one opening of the run.
//   BM_SkinScreenFrame: one frame (the scene's update, no drawing) with the block-skin screen open
//   over the menu: goal <= 30 us.
// Both report allocs_per_iteration, the heap allocations of their measured stretches.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/measured.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/storage.h"
#include "game/compose.h"
#include "game/reset.h"
#include "progression/fkpfjmkz.h"
#include "progression/ztpfgzkz.h"
#include "progression/ztpfjmkz.h"
#include "screens/xyjmkz.h"

namespace {

using game::xt;

// The shipped scene with a player past the agreement and the tutorial, standing on the main menu.
struct Menu {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillaby_bench_skins";
  std::unique_ptr<eng::Scene> scene;

  Menu() {
    eng::Log::set_level(eng::LogLevel::Error);
    std::filesystem::remove_all(dir);
    eng::Storage::set_root(dir.string());
    eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
    eng::register_engine_components();
    game::compose();
    game::reset_run_state();
    eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:00:00"));
    eng::Random::seed(1);
    scene = std::make_unique<eng::Scene>();
    eng::SceneLoader::load_scene(*scene, "scene/main");
    frame();
    game::yxsj::jzzy();
    for (game::YD& y : game::yxsj::jd->ydlb) y.wc = true;
    xt::xyjm->gb();
    xt::qdts = false;
    xt::zjmxs();
    frame();
  }
  ~Menu() {
    scene.reset();
    game::reset_run_state();
    std::filesystem::remove_all(dir);
  }
  void frame() {
    eng::Time::tick();
    scene->update();
  }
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

void BM_SkinScreenFrame(benchmark::State& state) {
  Menu m;
  xt::show("fkpfjm");
  xt::show("jbxx");
  for (int k = 0; k < 60; ++k) m.frame();
  std::size_t allocs = 0;
  for (auto _ : state) {
    const bench::Measured measured(allocs);
    m.frame();
  }
  state.counters["allocs_per_iteration"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SkinScreenFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
