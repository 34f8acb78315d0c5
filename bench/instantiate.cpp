// Speed of building one block cell from its template (yzwt/fkgz: about 22 objects with Images,
// Texts, a collider and the cell's own components) under a board, as a merge does when it pops a
// new cell. A chain of ten merges builds ten cells in one frame, so one must stay well inside the
// frame's budget.
//   BM_InstantiateCell: goal <= 8 us median per cell.
#include <benchmark/benchmark.h>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "game/compose.h"
#include "game/reset.h"

namespace {

void BM_InstantiateCell(benchmark::State& state) {
  eng::Log::set_level(eng::LogLevel::Warn);
  eng::register_engine_components();
  game::compose();
  eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
  const eng::Template* t = eng::Resources::template_at("yzwt/fkgz");
  if (!t) {
    state.SkipWithError("no template yzwt/fkgz");
    return;
  }
  eng::Scene scene;
  eng::GameObject& board = scene.create("fkbj");
  eng::SceneLoader::instantiate(scene, *t, &board);  // the first use checks the template
  int built = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&eng::SceneLoader::instantiate(scene, *t, &board));
    // Clear the board now and then, as merges and clears do, so the tree stays game-sized.
    if (++built % 64 == 0) {
      state.PauseTiming();
      while (!board.children().empty()) scene.destroy(*board.children().back());
      scene.reclaim();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(built);
}
BENCHMARK(BM_InstantiateCell)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
