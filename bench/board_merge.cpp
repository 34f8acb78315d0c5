// Speed of merging: one frame in which ten merges happen at once (ten pairs of equal blocks, each
// under a brick), each with its clear-around, two removals and a new popping cell.
//   BM_TenMergesOneFrame: goal <= 1.5 times BM_FullBoardFrame of bench_board_frame (measured in the
//   same run), and no allocation. Cells are made as the game makes them: the board keeps the cells
//   it removed and the merges take theirs from them. The progress record is absent here, so the
//   save that ends every merge (xt::sjgx, measured by bench_core) is left out of the figure.
// allocs_per_frame counts the heap allocations of the measured frames. Instructions per frame: run
// it under valgrind --tool=callgrind --collect-atstart=no (see bench/measured.h) and divide by the
// calls of eng::Scene::update.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/measured.h"
#include "board/fk.h"
#include "board/fkgzkz.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "game/compose.h"
#include "game/reset.h"

namespace {

using game::fkgzkz;

// A bare board in a scene of its own, laid out again before every measured frame.
struct Board {
  std::unique_ptr<eng::Scene> scene;
  eng::GameObject* board = nullptr;

  Board() {
    eng::Log::set_level(eng::LogLevel::Warn);
    eng::register_engine_components();
    game::compose();
    eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
    game::reset_run_state();
    game::yxsj::jzzy();
    scene = std::make_unique<eng::Scene>();
    board = &scene->create("fkbj");
    fkgzkz::stock(*board);
  }
  ~Board() {
    scene.reset();
    game::reset_run_state();
  }

  void cell(eng::Vec2 p, game::FKp f) {
    fkgzkz* c = fkgzkz::make(*board, p);
    const bool numbered = f != nullptr;
    c->csh(std::move(f));
    if (numbered)
      c->fksc();
    else
      c->zksc();
  }
  // Ten columns, 368 units apart so no two pairs touch: brick, then 2 over 2. What the last frame
  // left on the board goes back to the shelf first, as a new game's set-up does.
  void ten_pairs() {
    std::vector<fkgzkz*> left;
    for (auto& ch : board->children())
      if (auto* c = ch->get_component<fkgzkz>()) left.push_back(c);
    for (fkgzkz* c : left) c->recycle();
    game::xt::yxzt = 0;
    for (int k = 0; k < 10; ++k) {
      const float x = -1800.0f + 368.0f * k;
      cell({x, 480}, nullptr);
      cell({x, 300}, std::make_shared<game::FK>(0, 0, 0, 0));
      cell({x, 120}, std::make_shared<game::FK>(0, 0, 0, 0));
    }
    scene->update();  // the cells' first frame: their components start; nothing moves yet
    game::xt::dqfs = 0;
    game::xt::yxzt = 1;
  }
};

void BM_TenMergesOneFrame(benchmark::State& state) {
  Board b;
  // One round before the measured ones: the shelf fills with the cells of a frame of merges.
  b.ten_pairs();
  b.scene->update();
  int merges = 0;
  std::size_t allocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    b.ten_pairs();
    state.ResumeTiming();
    {
      const bench::Measured m(allocs);
      b.scene->update();
    }
    state.PauseTiming();
    merges = game::xt::dqfs / 4;
    state.ResumeTiming();
  }
  state.counters["merges"] = merges;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TenMergesOneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
