// Speed of one refresh of the shop (sdjmkz::sjgx) while it is shown, on the shipped scene loaded
// headless: the four counters and the four cells' amounts and states. Goal: <= 20 us median.
// It reports allocs_per_refresh, the heap allocations of the measured refreshes.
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
#include "progression/sdjmkz.h"

namespace {

using game::xt;

// The shipped scene past its first frame, with the shop open from the coin bar.
struct ShopScene {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillaby_bench_shop";
  std::unique_ptr<eng::Scene> scene;

  ShopScene() {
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
    eng::Time::tick();
    scene->update();
    game::yxsj::jzzy();
    xt::show("sdjm");
  }
  ~ShopScene() {
    scene.reset();
    game::reset_run_state();
    std::filesystem::remove_all(dir);
  }
};

void BM_ShopRefresh(benchmark::State& state) {
  ShopScene s;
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
