// Speed of the collision index with a board's worth of boxes.
//   overlap_point among 200 colliders: goal <= 100 ns.
//   a line cast (first hit) up a lane or across the board: goal <= 300 ns.
//   a board frame: 75 colliders move with their parent, then each probes its own place.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics2d.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace {

// 200 blocks of 140 units in 10 lanes of 20 rows, 150 apart, centred like the board.
struct Board {
  eng::Scene scene;
  eng::GameObject* parent = nullptr;
  std::vector<eng::Collider2D*> blocks;
  explicit Board(int count, int lanes = 10) {
    parent = &scene.create("board");
    for (int i = 0; i < count; ++i) {
      eng::GameObject& o = scene.create("k" + std::to_string(i), parent);
      o.transform().set_local_position({(i % lanes) * 150.0f - 675, (i / lanes) * 150.0f - 1400});
      auto& c = o.add_component<eng::Collider2D>();
      c.size = {140, 140};
      blocks.push_back(&c);
    }
  }
};

std::vector<eng::Vec2> points(int n) {
  eng::Random::seed(3);
  std::vector<eng::Vec2> out;
  for (int i = 0; i < n; ++i) out.push_back({eng::Random::range(-760, 760), eng::Random::range(-1500, 1600)});
  return out;
}

void BM_OverlapPoint(benchmark::State& state) {
  Board board(200);
  const auto at = points(1024);
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    hits += board.scene.physics().overlap_point(at[i++ & 1023], ~0u) != nullptr;
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapPoint);

void BM_LinecastUpALane(benchmark::State& state) {
  Board board(200);
  std::size_t i = 0;
  for (auto _ : state) {
    const float x = static_cast<float>(i++ % 10) * 150.0f - 675 + 20;
    benchmark::DoNotOptimize(board.scene.physics().linecast({x, -1900}, {x, 1900}, ~0u));
  }
}
BENCHMARK(BM_LinecastUpALane);

void BM_LinecastAnywhere(benchmark::State& state) {
  Board board(200);
  const auto at = points(1024);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.scene.physics().linecast(at[i & 1023], at[(i + 7) & 1023], ~0u));
    ++i;
  }
}
BENCHMARK(BM_LinecastAnywhere);

void BM_LinecastAll(benchmark::State& state) {
  Board board(200);
  std::size_t i = 0;
  for (auto _ : state) {
    const float x = static_cast<float>(i++ % 10) * 150.0f - 675;
    benchmark::DoNotOptimize(board.scene.physics().linecast_all({x, -1900}, {x, 1900}, ~0u));
  }
}
BENCHMARK(BM_LinecastAll);

// 75 blocks move each frame (their parent slides), then every block asks what is at its centre.
void BM_BoardFrameMoveAndProbe(benchmark::State& state) {
  Board board(75, 5);
  float y = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    y = y > 100 ? 0 : y + 2;
    board.parent->transform().set_local_position({0, y});
    for (eng::Collider2D* c : board.blocks)
      found += board.scene.physics().overlap_point(c->transform().position(), ~0u) == c;
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_BoardFrameMoveAndProbe)->Unit(benchmark::kMicrosecond);

}  // namespace
