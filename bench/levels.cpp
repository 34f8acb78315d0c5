// Loading a level into the current level record (yxsj::jzgksj): the preparation screen does it
// at every refresh, so a load from the kept files must stay far below a frame (goal ≤ 50 µs).
#include <benchmark/benchmark.h>

#include "core/yxsj.h"
#include "levels/gk_files.h"

namespace {

// Levels across every range of the mapping: first levels, the doubled tens, both pattern files
// of the later ranges and a far repeat.
constexpr int kLevels[] = {0, 4, 7, 23, 49, 60, 149, 175, 230, 1000};

void BM_LoadKeptLevel(benchmark::State& state) {
  for (int bh : kLevels) game::yxsj::jzgksj(bh);  // read every file once
  std::size_t i = 0;
  for (auto _ : state) {
    game::yxsj::jzgksj(kLevels[i++ % std::size(kLevels)]);
    benchmark::DoNotOptimize(game::yxsj::dqgk);
  }
}
BENCHMARK(BM_LoadKeptLevel);

// The first load of a level: both files read from disk and parsed (the large pattern file 1
// dominates).
void BM_LoadLevelFromDisk(benchmark::State& state) {
  const int bh = static_cast<int>(state.range(0));
  for (auto _ : state) {
    game::yxsj::forget_level_files();
    game::yxsj::jzgksj(bh);
    benchmark::DoNotOptimize(game::yxsj::dqgk);
  }
}
BENCHMARK(BM_LoadLevelFromDisk)->Arg(3)->Arg(60)->Arg(175);

}  // namespace
