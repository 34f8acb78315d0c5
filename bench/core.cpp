// Speed of the save point and of the absence credit.
//   bcjd of a new record, with the crash-safe write (the previous save kept as backup): goal <= 1 ms.
//   lxcz of a year away: goal <= 1 us.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/storage.h"

namespace {

void BM_SaveNewRecord(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "quillaby_bench_core";
  std::filesystem::remove_all(dir);
  eng::Storage::set_root(dir.string());
  eng::Log::set_level(eng::LogLevel::Warn);
  game::yxsj::reset();
  game::yxsj::jzjd();  // a first run: a new record, saved once
  for (auto _ : state) game::yxsj::bcjd();
  game::yxsj::reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveNewRecord)->Unit(benchmark::kMicrosecond);

void BM_YearAway(benchmark::State& state) {
  game::yxsj::jd = std::make_unique<game::JD>();
  for (auto _ : state) {
    game::yxsj::jd->hp = 3;
    game::yxsj::jd->hfdjs = 97.5f;
    game::yxsj::lxcz(365 * 86400);
    benchmark::DoNotOptimize(game::yxsj::jd->hfdjs);
  }
  game::yxsj::reset();
}
BENCHMARK(BM_YearAway)->Unit(benchmark::kNanosecond);

}  // namespace
