// Speed of merging: one frame in which ten merges happen at once (ten pairs of equal blocks, each
// under a brick), each with its clear-around, removal and a new popping cell from the template.
//   BM_TenMergesOneFrame: goal <= 100 us for the frame. The progress record is absent here, so the
//   save that ends every merge (xt::sjgx, measured by bench_core) is left out of the figure.
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include <memory>

#include "board/fk.h"
#include "board/fkgzkz.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "game/compose.h"
#include "game/reset.h"

namespace {

using game::fkgzkz;

fkgzkz& cell(eng::Scene& s, eng::GameObject& board, eng::Vec2 p, game::FKp f) {
  eng::GameObject& o = eng::SceneLoader::instantiate(s, *game::yxsj::yzwt.at("fkgz"), &board);
  o.transform().set_position(p);
  fkgzkz& c = *o.get_component<fkgzkz>();
  const bool numbered = f != nullptr;
  c.csh(std::move(f));
  if (numbered)
    c.fksc();
  else
    c.zksc();
  return c;
}

// Ten columns, 368 units apart so no two pairs touch: brick, then 2 over 2.
std::unique_ptr<eng::Scene> ten_pairs() {
  auto s = std::make_unique<eng::Scene>();
  eng::GameObject& board = s->create("fkbj");
  for (int k = 0; k < 10; ++k) {
    const float x = -1800.0f + 368.0f * k;
    cell(*s, board, {x, 480}, nullptr);
    cell(*s, board, {x, 300}, std::make_shared<game::FK>(0, 0, 0, 0));
    cell(*s, board, {x, 120}, std::make_shared<game::FK>(0, 0, 0, 0));
  }
  s->update();  // first frame: components start; xt::yxzt is 0, so nothing moves yet
  return s;
}

[[gnu::noinline]] void one_frame(eng::Scene& s, std::size_t& allocs) {
  const std::size_t before = bench::allocations();
  s.update();
  allocs += bench::allocations() - before;
}

void BM_TenMergesOneFrame(benchmark::State& state) {
  eng::Log::set_level(eng::LogLevel::Warn);
  eng::register_engine_components();
  game::compose();
  eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
  game::reset_run_state();
  game::yxsj::jzzy();
  int merges = 0;
  std::size_t allocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game::xt::yxzt = 0;
    auto s = ten_pairs();
    game::xt::dqfs = 0;
    game::xt::yxzt = 1;
    state.ResumeTiming();
    one_frame(*s, allocs);
    state.PauseTiming();
    merges = game::xt::dqfs / 4;
    s.reset();
    state.ResumeTiming();
  }
  state.counters["merges"] = merges;
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  game::reset_run_state();
}
BENCHMARK(BM_TenMergesOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
