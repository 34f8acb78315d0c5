// Loading a level into the current level record (yxsj::jzgksj): the preparation screen does it
// at every refresh, so a load from the kept files must stay far below a frame (goal ≤ 20 µs).
#include <benchmark/benchmark.h>

#include "core/yxsj.h"
#include "engine/resources.h"
#include "levels/gk_files.h"

namespace {

// Levels across every range of the mapping: first levels, the doubled tens, both pattern files
// of the later ranges, a repeat at a capped power and far repeats.
constexpr int kLevels[] = {0, 4, 7, 23, 49, 60, 149, 175, 230, 300, 1000, 100000};

// Loads level bh and stops the benchmark when the packaged files did not give a board: a
// rejected load is quicker than a real one and would measure nothing.
bool load(benchmark::State& state, int bh) {
  game::yxsj::jzgksj(bh);
  benchmark::DoNotOptimize(game::yxsj::dqgk);
  if (game::yxsj::dqgk.loaded) return true;
  state.SkipWithError(("level " + std::to_string(bh) + " did not load").c_str());
  return false;
}

void BM_LoadKeptLevel(benchmark::State& state) {
  eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
  for (int bh : kLevels)
    if (!load(state, bh)) return;  // read every file once
  std::size_t i = 0;
  for (auto _ : state)
    if (!load(state, kLevels[i++ % std::size(kLevels)])) break;
}
BENCHMARK(BM_LoadKeptLevel);

// The first load of a level: both files read from disk and parsed (the large pattern file 1
// dominates).
void BM_LoadLevelFromDisk(benchmark::State& state) {
  eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
  const int bh = static_cast<int>(state.range(0));
  for (auto _ : state) {
    game::yxsj::forget_level_files();
    if (!load(state, bh)) break;
  }
}
BENCHMARK(BM_LoadLevelFromDisk)->Arg(3)->Arg(60)->Arg(175);

}  // namespace
