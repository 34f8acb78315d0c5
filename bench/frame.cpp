// Speed of one frame step (Scene::update) of a game-sized scene: a UI root with 20 panels of a few
// widgets each, and 150 board-like objects with colliders, each asking one point query per
// frame. Goal: <= 30 us median.
#include <benchmark/benchmark.h>

#include "engine/clock.h"
#include "engine/physics2d.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace {

// A block-like component: one question to the collision index per frame.
class Probe : public eng::Component {
 public:
  std::size_t hits = 0;
  void update() override {
    const eng::Vec2 below = transform().position() + eng::Vec2{0, -150};
    hits += game_object().scene().physics().overlap_point(below, ~0u) != nullptr;
  }
};

// Slides the board a little every frame, as the play loop moves blocks.
class Drift : public eng::Component {
 public:
  float y = 0;
  void update() override {
    y = y > 100 ? 0 : y + 2;
    transform().set_local_position({0, y});
  }
};

struct GameScene {
  eng::Scene scene;
  explicit GameScene(bool board_moves) {
    eng::GameObject& ui = scene.create("uiroot");
    ui.transform().set_size({1080, 1920});
    ui.add_component<eng::Image>();
    for (int p = 0; p < 20; ++p) {
      eng::GameObject& panel = scene.create("panel" + std::to_string(p), &ui);
      panel.add_component<eng::Image>();
      eng::GameObject& title = scene.create("title", &panel);
      title.add_component<eng::Text>().text = "标题";
      eng::GameObject& button = scene.create("button", &panel);
      button.add_component<eng::Image>();
      button.add_component<eng::Button>();
      panel.set_active(p < 3);  // a few screens show at a time
    }
    eng::GameObject& board = scene.create("board");
    if (board_moves) board.add_component<Drift>();
    for (int i = 0; i < 150; ++i) {
      eng::GameObject& block = scene.create("k" + std::to_string(i), &board);
      block.transform().set_local_position({(i % 5) * 150.0f - 300, (i / 5) * 150.0f - 1400});
      block.add_component<eng::Collider2D>().size = {140, 140};
      block.add_component<eng::Image>();
      block.add_component<Probe>();
    }
    scene.update();  // the first frame starts everything
  }
};

void frame(benchmark::State& state, bool board_moves) {
  GameScene g(board_moves);
  for (auto _ : state) {
    eng::Time::tick();
    g.scene.update();
  }
}

void BM_FrameStep(benchmark::State& state) {
  frame(state, false);
}
void BM_FrameStepBoardMoving(benchmark::State& state) {
  frame(state, true);
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameStepBoardMoving)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
