// The driver's drag and wheel over a scrolling list built in the test: what they answer, that a
// drag runs its frames and clicks nothing, that bad lines change nothing, and that a frame failing
// mid-drag leaves no finger on the list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/driver.h"
#include "app/frame_loop.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/scroll_view.h"
#include "engine/widgets.h"
#include "tests/app/stand_in_backend.h"

namespace scroll_driver {
namespace {

using json = nlohmann::json;

// A 600 × 400 window at the centre onto ten 100-unit buttons, row 0 at the top (y 150).
std::string list_json() {
  std::string rows;
  for (int i = 0; i < 10; ++i)
    rows += std::string(i ? "," : "") + R"({"name": "row)" + std::to_string(i) + R"(", "pos": [0, )" +
            std::to_string(450 - 100 * i) + R"(], "size": [600, 100], "components": {"Image": {}, "Button": {}}})";
  return R"({"name": "list", "size": [600, 400], "components": {"ScrollView": {"content": "rows"}},
             "children": [{"name": "rows", "size": [600, 1000], "children": [)" +
         rows + "]}]}";
}

class ScrollDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::register_engine_components();
    eng::reset_platform_state();
    eng::Time::reset();
    eng::GameObject& list = eng::SceneLoader::build(scene, list_json(), nullptr);
    view = list.get_component<eng::ScrollView>();
    for (auto& row : list.find_child("rows")->children())
      row->get_component<eng::Button>()->add_listener([this] { ++clicks; });
    ask(R"({"step": 1})");
  }
  void TearDown() override { eng::reset_platform_state(); }
  json ask(const std::string& line) {
    auto a = driver.handle(line);
    EXPECT_TRUE(a) << line;
    return a ? json::parse(*a) : json();
  }

  eng::Scene scene;
  test_support::StandInBackend backend;
  int frames_to_failure = -1;  // a frame fails when this count reaches 0
  app::Driver driver{scene, backend, [this] {
                       if (frames_to_failure >= 0 && frames_to_failure-- == 0) throw std::runtime_error("kaput");
                       app::run_frame(scene);
                     }};
  eng::ScrollView* view = nullptr;
  int clicks = 0;
};

TEST_F(ScrollDriver, ADragRunsItsFramesMovesTheListAndClicksNothing) {
  const std::uint64_t before = eng::Time::frame();
  json a = ask(R"({"drag": [[0, -130], [0, 70]], "frames": 20})");
  EXPECT_EQ(a["ok"], true) << a;
  EXPECT_EQ(a["hit"], "list/rows/row3");
  EXPECT_EQ(a["frame"], before + 20);
  EXPECT_EQ(clicks, 0);
  EXPECT_GE(view->scroll(), 200);  // with the finger, then gliding on

  a = ask(R"({"drag": [[0, 500], [0, 300]]})");  // from beside the list: nothing to drag
  EXPECT_EQ(a["hit"], nullptr);
  EXPECT_EQ(a["frame"], before + 30);  // ten steps when not told

  // In the background the finger still moves the list, but no frame runs.
  ask(R"({"step": 120})");
  view->scroll_to(0);
  ask(R"({"pause": true})");
  const auto frame = ask(R"({"drag": [[0, -130], [0, 70]]})")["frame"];
  EXPECT_EQ(frame, ask(R"({"step": 0})")["frame"]);
  EXPECT_FLOAT_EQ(view->scroll(), 200);
}

TEST_F(ScrollDriver, WheelNotchesScrollTheListUnderThePoint) {
  const struct {
    const char* line;
    const char* scrolled;  // null: nothing scrolled
    float scroll;
  } cases[] = {
      {R"({"wheel": [0, 0], "notches": -2})", "list", 240},
      {R"({"wheel": [0, 0]})", "list", 120},  // one notch toward the start when not told
      {R"({"wheel": [0, 600], "notches": -1})", nullptr, 120},
      {R"({"wheel": [0, 0], "notches": 0})", "list", 120},
  };
  for (auto& c : cases) {
    const json a = ask(c.line);
    EXPECT_EQ(a["ok"], true) << c.line << a;
    EXPECT_EQ(a["scrolled"], c.scrolled ? json(c.scrolled) : json(nullptr)) << c.line;
    EXPECT_FLOAT_EQ(view->scroll(), c.scroll) << c.line;
  }
}

TEST_F(ScrollDriver, BadLinesAreRefusedAndChangeNothing) {
  const char* lines[] = {
      R"({"drag": [0, 0]})",
      R"({"drag": [[0, 0]]})",
      R"({"drag": [[0, 0], [0, "up"]]})",
      R"({"drag": [[0, 0], [0, 100]], "frames": 0})",
      R"({"drag": [[0, 0], [0, 100]], "frames": 2.5})",
      R"({"drag": [[0, 0], [0, 100]], "frames": 601})",
      R"({"drag": [[0, 0], [0, 100]], "frames": 18446744073709551615})",
      R"({"drag": [[0, 0], [0, 100]], "notches": 1})",
      R"({"wheel": [0]})",
      R"({"wheel": [0, 0], "notches": "many"})",
      R"({"wheel": [0, 0], "notches": 1001})",
      R"({"wheel": [0, 0], "notches": -1001})",
      R"({"wheel": [0, 0], "frames": 1})",
  };
  const auto frame = ask(R"({"step": 0})")["frame"];
  for (const char* line : lines) {
    const json a = ask(line);
    EXPECT_EQ(a["ok"], false) << line;
    EXPECT_TRUE(a.contains("error")) << line;
  }
  EXPECT_EQ(ask(R"({"step": 0})")["frame"], frame);
  EXPECT_FLOAT_EQ(view->scroll(), 0);
  EXPECT_EQ(clicks, 0);
}

// The finger is lifted when a frame fails: the list is not left held (a wheel would do nothing)
// and the next tap clicks as usual.
TEST_F(ScrollDriver, AFrameFailingMidDragLiftsTheFinger) {
  frames_to_failure = 3;
  const json a = ask(R"({"drag": [[0, -130], [0, 70]]})");
  EXPECT_EQ(a["ok"], false);
  EXPECT_EQ(a["error"], "kaput");
  EXPECT_FALSE(view->dragging());
  EXPECT_FALSE(view->gliding());
  const float held = view->scroll();
  ask(R"({"wheel": [0, 0], "notches": -1})");
  EXPECT_FLOAT_EQ(view->scroll(), held + 120);
  ask(R"({"tap_at": [0, 0]})");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace scroll_driver
