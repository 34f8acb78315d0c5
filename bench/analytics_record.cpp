// Cost on the frame of recording one usage event (id, time, player id, queue), with the file
// append that follows at the end of the frame measured apart.
//   BM_Record: frames of 100 events each; time per event = time / items (the append shared).
//   BM_RecordAndFlush: frames of one event (its append alone).
//   BM_AcknowledgeBatch: a batch of 500 acknowledged out of a full queue (the file is compacted later).
// Goal: ≤ 5 µs per event.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "online/analytics/sdk.h"

namespace {

// A fresh data folder and SDK for one benchmark.
struct Bench {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quillaby_bench_asdk_" + std::to_string(::getpid()));
  game::analytics::Sdk sdk;
  Bench() {
    std::filesystem::remove_all(dir);
    eng::Storage::set_root(dir.string());
    eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:00:00"));
    game::yxsj::jd = std::make_unique<game::JD>();
    game::yxsj::jd->id = 123456;
    sdk.configure({"a3f9e1b07d5c28e4b6f0a91d", "http://127.0.0.1:8765/tesselar/php_sql.php", 1000000, 15});
  }
  ~Bench() { std::filesystem::remove_all(dir); }
};

const game::AnalyticsAttrs kAttrs = {
    {"UserId", "123456"}, {"LevelType", "普通关卡"}, {"LevelState", "Start"}, {"LevelId", "12"}};

// Recorder — records `per_frame` events in its update, as call sites do during a frame.
struct Recorder : eng::Component {
  game::analytics::Sdk* sdk = nullptr;
  int per_frame = 1;
  void update() override {
    for (int i = 0; i < per_frame; ++i) sdk->record("Level", kAttrs);
  }
};

// One frame of `per_frame` events: their records and the one file append at the frame's end.
void run(benchmark::State& state, int per_frame) {
  Bench b;
  eng::Scene scene;
  auto& r = scene.create("recorder").add_component<Recorder>();
  r.sdk = &b.sdk;
  r.per_frame = per_frame;
  for (auto _ : state) scene.update();
  state.SetItemsProcessed(state.iterations() * per_frame);
}

void BM_Record(benchmark::State& state) {
  run(state, 100);
}
BENCHMARK(BM_Record);

void BM_RecordAndFlush(benchmark::State& state) {
  run(state, 1);
}
BENCHMARK(BM_RecordAndFlush);

// One acknowledged batch of 500 leaving a full queue of 10 000: the file rewritten on the frame.
void BM_AcknowledgeBatch(benchmark::State& state) {
  Bench b;
  game::analytics::EventQueue q;
  q.load(10000);
  for (auto _ : state) {
    state.PauseTiming();
    while (q.events().size() < 10000) q.push({b.sdk.new_id(), "Level", kAttrs, "2026-12-23 10:00:00", 123456});
    q.flush();
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < 500; ++i) ids.push_back(q.events()[i].id);
    state.ResumeTiming();
    q.remove(ids);
  }
}
BENCHMARK(BM_AcknowledgeBatch)->Unit(benchmark::kMillisecond);

}  // namespace
