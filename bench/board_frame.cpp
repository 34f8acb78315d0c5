// Speed of one frame of play on a full board.
//   BM_FullBoardFrame: the scene's whole frame (every cell's step, the five lanes, the game
//   screen's step with its line checks, a few effects running) on the 5 × 15 board: goal
//   <= 40 us median.
//   BM_PlayStep: the game screen's own step and the five lanes' steps on that board (the share of
//   the frame that the play loop adds to the cells and the engine).
//   BM_FrameByCells: the same frame over 75 … 1000 resting cells; the cost per cell stays flat.
// Every benchmark reports allocs_per_frame, the heap allocations of its measured frames (goal: 0).
// Instructions per frame: run it under valgrind --tool=callgrind --collect-atstart=no (see
// bench/measured.h) and divide by the calls of eng::Scene::update.
#include <benchmark/benchmark.h>

#include "bench/measured.h"
#include "bench/shipped_scene.h"
#include "board/fk.h"
#include "board/fkgzkz.h"
#include "board/wzgzkz.h"
#include "board/yxjmkz.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace {

using game::xt;
using game::yxjmkz;

constexpr int kEffects = 8;  // effects kept running during the frames

// The shipped scene with a level-1 game started directly, its board cleared.
struct Game : bench::ShippedScene {
  Game() : ShippedScene("board_frame") {
    xt::zlgk = 1;
    xt::jzjs();
    yx().fkqc();
    frame();
  }
  yxjmkz& yx() { return *xt::yxjm; }
  // cols × rows resting cells, bottom row centred at y0; the top row grey so that nothing rises,
  // ranks chosen so that no two neighbours are equal (nothing merges).
  void fill(int cols, int rows, float x0, float y0) {
    const auto& t = *game::yxsj::yzwt.at("fkgz");
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < cols; ++j) {
        eng::GameObject& o = eng::SceneLoader::instantiate(*scene, t, &yx().fkbj->game_object());
        o.transform().set_position({x0 + 184.0f * j, y0 + 180.0f * i});
        auto& c = *o.get_component<game::fkgzkz>();
        if (i == rows - 1) {
          c.csh(nullptr);
          c.zksc();
        } else {
          c.csh(std::make_shared<game::FK>((2 * i + j) % 7, 0, 0, 0));
          c.fksc();
        }
      }
  }
  // kEffects removal effects playing over the board. They loop, so they never end and no
  // effect is made or destroyed during the measured frames (that belongs to the merge frame).
  void keep_effects() {
    while (yx().txbj->child_count() < kEffects) yx().cjtxxs("pstx", {0, 600});
    frame();  // their start: the effect controller sets them playing once
    for (eng::ParticleSystem* ps : yx().txbj->game_object().get_components_in_children<eng::ParticleSystem>())
      ps->looping = true;
  }
  // The board in descent, back at the same height each frame so the game never ends.
  void hold(float y) {
    yx().ydzt = 1;
    xt::yxzt = 1;
    yx().fkbj->set_local_position({0, y});
  }
};

// One measured frame: the board held in descent at board_y, then the scene's frame. Its heap
// allocations are added to allocs.
void one_frame(Game& g, float board_y, std::size_t& allocs) {
  const bench::Measured m(allocs);
  g.hold(board_y);
  g.frame();
}

void run(benchmark::State& state, Game& g, float board_y) {
  g.keep_effects();
  // Settle for a second of play: snaps, lane states, the collision index filled, the effects'
  // particle lists at their full length.
  for (int k = 0; k < 60; ++k) {
    g.hold(board_y);
    g.frame();
  }
  std::size_t allocs = 0;
  for (auto _ : state) one_frame(g, board_y, allocs);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}

void BM_FullBoardFrame(benchmark::State& state) {
  Game g;
  g.fill(5, 15, -368, 300);
  run(state, g, -50);  // the bottom row lies on the arrival line: descent
  state.counters["cells"] = static_cast<double>(g.yx().cells().size());
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlayStep(benchmark::State& state) {
  Game g;
  g.fill(5, 15, -368, 300);
  g.keep_effects();
  for (int k = 0; k < 60; ++k) {
    g.hold(-50);
    g.frame();
  }
  std::size_t allocs = 0;
  for (auto _ : state) {
    const bench::Measured m(allocs);
    g.hold(-50);
    g.yx().update();
    for (game::wzgzkz* w : g.yx().wzgzlb) w->update();
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameByCells(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int rows = 25, cols = n / rows;
  Game g;
  // Centred on the board's column 2 and above the loss line, inside the physics grid.
  g.fill(cols, rows, -184.0f * (cols / 2), -600);
  run(state, g, 0);
  state.SetComplexityN(n);
  state.counters["ns_per_cell"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameByCells)
    ->Arg(75)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
