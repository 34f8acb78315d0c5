// ScrollView: where the content sits, drags that never click, glides, the wheel, hit testing held
// to the viewport, nested lists, and lists that change or go away under the finger.
#include "engine/scroll_view.h"

#include <cmath>

#include "engine/data_fields.h"
#include "engine/input.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::Input;
using eng::ScrollView;
using eng::Vec2;

// A viewport 600 × 400 (vertical) or 400 × 600 (horizontal) at the centre of a full-screen panel,
// its content 1000 long holding ten 100-unit buttons laid out from the content's top (or left).
std::string list_json(bool vertical, const std::string& view_fields = "") {
  std::string cells;
  for (int i = 0; i < 10; ++i) {
    const int at = 450 - 100 * i;  // from the top edge down (or the left edge rightwards)
    cells += std::string(i ? "," : "") + R"({"name": "row)" + std::to_string(i) + R"(", "pos": )" +
             (vertical ? "[0, " + std::to_string(at) + "]" : "[" + std::to_string(-at) + ", 0]") + R"(, "size": )" +
             (vertical ? "[600, 100]" : "[100, 600]") + R"(, "components": {"Image": {}, "Button": {}}})";
  }
  const std::string view = vertical ? "[600, 400]" : "[400, 600]";
  const std::string content = vertical ? "[600, 1000]" : "[1000, 600]";
  return R"({"name": "panel", "size": [1080, 1920], "components": {"Image": {}}, "children": [
    {"name": "list", "size": )" +
         view + R"(, "components": {"ScrollView": {"content": "rows", "axis": ")" +
         (vertical ? "vertical" : "horizontal") + "\"" + view_fields + R"(}}, "children": [
      {"name": "rows", "size": )" +
         content + R"(, "children": [)" + cells + "]}]}]}";
}

class ScrollViewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::reset_platform_state();
  }
  void TearDown() override {
    eng::reset_platform_state();
    EngineTest::TearDown();
  }
  ScrollView& build(bool vertical = true, const std::string& view_fields = "") {
    panel = &eng::SceneLoader::build(scene, list_json(vertical, view_fields), nullptr);
    GameObject& list = *panel->find_child("list");
    for (int i = 0; i < 10; ++i) row(i).get_component<eng::Button>()->add_listener([this, i] { clicked.push_back(i); });
    step();  // starts the list: the content goes to its start
    return *list.get_component<ScrollView>();
  }
  GameObject& row(int i) { return *panel->find_descendant("row" + std::to_string(i)); }
  GameObject& rows() { return *panel->find_descendant("rows"); }
  // A press at from, n moves of the pointer toward to with a frame after each, and a release.
  void drag(Vec2 from, Vec2 to, int n = 10) {
    Input::press(scene, from);
    for (int i = 1; i <= n; ++i) {
      Input::move(scene, Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
      step();
    }
    Input::release(scene, to);
  }

  GameObject* panel = nullptr;
  std::vector<int> clicked;
};

// At scroll 0 the content's top edge is on the viewport's top edge (its left on the left for a
// horizontal strip); scrolling d moves it d up (left), held to 0 … extent − viewport length.
TEST_F(ScrollViewTest, TheContentStartsAtTheTopOrLeftEdgeAndStaysWithinItsRange) {
  for (const bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    ScrollView& list = build(vertical);
    // The content's leading edge in world units, and the viewport's.
    auto content_edge = [&] {
      const eng::Rect r = rows().transform().world_rect();
      return vertical ? r.y + r.h : r.x;
    };
    const float view_edge = vertical ? 200 : -200;
    const float toward_end = vertical ? 1 : -1;  // the direction the content moves as it scrolls
    EXPECT_FLOAT_EQ(list.max_scroll(), 600);
    const struct {
      float asked, held;
    } table[] = {{0, 0}, {250, 250}, {-40, 0}, {600, 600}, {5000, 600}, {std::nanf(""), 600}};
    for (auto& row : table) {
      list.scroll_to(row.asked);
      EXPECT_FLOAT_EQ(list.scroll(), row.held) << row.asked;
      EXPECT_FLOAT_EQ(content_edge(), view_edge + toward_end * row.held) << row.asked;
    }
    // A content shorter than the window sits at the start and does not scroll.
    rows().transform().set_size(vertical ? Vec2{600, 300} : Vec2{300, 600});
    step();
    EXPECT_FLOAT_EQ(list.max_scroll(), 0);
    EXPECT_FLOAT_EQ(list.scroll(), 0);
    EXPECT_FLOAT_EQ(content_edge(), view_edge);
    scene.destroy(*panel);
    step();
  }
}

TEST_F(ScrollViewTest, AContentResizedAtRunTimeIsHeldToItsNewRange) {
  ScrollView& list = build();
  rows().transform().set_size({600, 2300});  // the game lays out more cells once it knows them
  list.scroll_to(1900);
  EXPECT_FLOAT_EQ(list.scroll(), 1900);
  rows().transform().set_size({600, 1000});
  step();
  EXPECT_FLOAT_EQ(list.scroll(), 600);
  EXPECT_FLOAT_EQ(rows().transform().world_rect().y, -200);  // the bottom on the viewport's bottom: no gap
}

// The content follows the finger (the grabbed point stays under it, whatever the viewport's
// scale); a drag clicks nothing, a tap or a wobble under the threshold still clicks.
TEST_F(ScrollViewTest, ADragMovesTheContentWithTheFingerAndClicksNothing) {
  const struct {
    const char* what;
    float scale;  // of the panel around the list
    Vec2 from, to;
    int clicks;
    float moved;  // world units row 3 moved up
  } cases[] = {
      // Each starts on row 3; the drags end on it too (it came along), yet click nothing.
      {"a drag up", 1, {0, -130}, {0, 70}, 0, 200},
      {"a drag in a half-size panel", 0.5f, {0, -65}, {0, 35}, 0, 100},
      {"a wobble under the threshold", 1, {0, -130}, {5, -124}, 1, 0},
      {"a drag down at the start", 1, {0, -130}, {0, -180}, 0, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    build();
    panel->transform().set_local_scale(c.scale);
    const float before = row(3).transform().position().y;
    Input::press(scene, c.from);
    for (int i = 1; i <= 10; ++i) {
      Input::move(scene, Vec2::lerp(c.from, c.to, static_cast<float>(i) / 10));
      step();
      if (c.moved > 0 && i > 1) {
        EXPECT_NEAR(row(3).transform().position().y - before, (c.to.y - c.from.y) * i / 10, 1e-3);
      }
    }
    Input::release(scene, c.to);
    EXPECT_EQ(clicked.size(), static_cast<std::size_t>(c.clicks));
    EXPECT_NEAR(row(3).transform().position().y - before, c.moved, 1e-3);
    EXPECT_EQ(Input::hit_test(scene, c.to), &row(3));
    clicked.clear();
    scene.destroy(*panel);
    step();
  }
}

TEST_F(ScrollViewTest, TurningBackAtAnEndMovesTheListAtOnce) {
  ScrollView& list = build();
  Input::press(scene, {0, 0});
  Input::move(scene, {0, 900});  // far past the end: held at 600
  EXPECT_FLOAT_EQ(list.scroll(), 600);
  Input::move(scene, {0, 850});
  EXPECT_FLOAT_EQ(list.scroll(), 550);
  Input::release(scene, {0, 850});
}

TEST_F(ScrollViewTest, AReleasedFlickGlidesAndSlowsToAStop) {
  ScrollView& list = build();
  drag({0, -150}, {0, 50});  // 20 units a frame up to the release
  const float released = list.scroll();
  EXPECT_TRUE(list.gliding());
  float last = released, last_step = 1e9f;
  int frames = 0;
  while (list.gliding() && frames < 600) {
    step();
    ++frames;
    const float moved = list.scroll() - last;
    EXPECT_GE(moved, 0);
    EXPECT_LE(moved, last_step);  // never faster than the frame before
    last_step = moved;
    last = list.scroll();
  }
  EXPECT_LT(frames, 120);
  EXPECT_GT(list.scroll(), released + 20);
  EXPECT_LE(list.scroll(), 600);

  // A finger held still before lifting lets the list stay where it is.
  list.scroll_to(0);
  Input::press(scene, {0, -150});
  Input::move(scene, {0, 50});
  step(10);
  Input::release(scene, {0, 50});
  EXPECT_FALSE(list.gliding());
  EXPECT_FLOAT_EQ(list.scroll(), 200);
}

TEST_F(ScrollViewTest, APressCatchesAGlidingListWithoutClicking) {
  ScrollView& list = build();
  drag({0, -150}, {0, 0});
  ASSERT_TRUE(list.gliding());
  Input::tap(scene, {0, 0});
  EXPECT_FALSE(list.gliding());
  EXPECT_TRUE(clicked.empty());
  const float caught = list.scroll();
  step(5);
  EXPECT_FLOAT_EQ(list.scroll(), caught);
  Input::tap(scene, {0, 0});  // the list is still now: a tap clicks
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ScrollViewTest, AWheelNotchScrollsItsStepOverTheList) {
  ScrollView& list = build(true, R"(, "wheel_step": 150)");
  EXPECT_EQ(Input::wheel(scene, {0, 0}, -1), panel->find_child("list"));  // toward the end
  EXPECT_FLOAT_EQ(list.scroll(), 150);
  Input::wheel(scene, {0, 0}, -10);
  EXPECT_FLOAT_EQ(list.scroll(), 600);
  Input::wheel(scene, {0, 0}, 2);
  EXPECT_FLOAT_EQ(list.scroll(), 300);
  EXPECT_EQ(Input::wheel(scene, {0, 500}, 1), nullptr);  // beside the list
  EXPECT_FLOAT_EQ(list.scroll(), 300);
  rows().transform().set_size({600, 300});  // nothing left to scroll
  EXPECT_EQ(Input::wheel(scene, {0, 0}, 1), nullptr);
}

// Cells scrolled out of the window cannot be reached from beside it, unless the list draws them
// there (clip off); the window's own gaps catch presses, so they drag the list.
TEST_F(ScrollViewTest, HitsBelowTheViewportStayInsideIt) {
  for (const bool clip : {true, false}) {
    SCOPED_TRACE(clip ? "clipped" : "not clipped");
    ScrollView& list = build(true, clip ? "" : R"(, "clip": false)");
    list.scroll_to(300);  // row 0 now at y 450, above the window's top (200)
    GameObject* beside = Input::hit_test(scene, {0, 450});
    EXPECT_EQ(beside, clip ? panel : &row(0));
    EXPECT_EQ(Input::hit_test(scene, {0, 150}), &row(3));
    row(3).get_component<eng::Image>()->raycast_target = false;
    EXPECT_EQ(Input::hit_test(scene, {0, 150}), panel->find_child("list"));
    scene.destroy(*panel);
    step();
  }
}

// A horizontal strip of vertical lists: each motion drags the list of its own direction.
TEST_F(ScrollViewTest, NestedListsTakeTheDragOfTheirOwnDirection) {
  GameObject& strip = eng::SceneLoader::build(scene, R"({"name": "strip", "size": [400, 600],
      "components": {"ScrollView": {"content": "pages", "axis": "horizontal"}},
      "children": [{"name": "pages", "size": [1200, 600]}]})",
                                              nullptr);
  panel = &eng::SceneLoader::build(scene, list_json(true), strip.find_child("pages"));
  panel->transform().set_local_position({-400, 0});  // the first page's list in the strip's window
  step();
  ScrollView& outer = *strip.get_component<ScrollView>();
  ScrollView& inner = *panel->find_child("list")->get_component<ScrollView>();
  Input::press(scene, {-100, 0});
  Input::move(scene, {-100, 100});
  Input::release(scene, {-100, 100});
  EXPECT_FLOAT_EQ(inner.scroll(), 100);
  EXPECT_FLOAT_EQ(outer.scroll(), 0);
  inner.scroll_to(0);
  Input::press(scene, {-100, 0});
  Input::move(scene, {-200, 10});
  Input::release(scene, {-200, 10});
  EXPECT_FLOAT_EQ(outer.scroll(), 100);
  EXPECT_FLOAT_EQ(inner.scroll(), 0);
}

// The list goes away under the finger: the rest of the drag moves nothing, clicks nothing and
// leaves nothing behind for the next press.
TEST_F(ScrollViewTest, AListClosedOrDestroyedMidDragIsLetGo) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "closed");
    ScrollView& list = build();
    Input::press(scene, {0, 50});
    Input::move(scene, {0, 100});
    const float held = list.scroll();
    if (destroy)
      scene.destroy(*panel->find_child("list"));
    else
      panel->find_child("list")->set_active(false);
    step();
    Input::move(scene, {0, 300});
    Input::release(scene, {0, 300});
    EXPECT_TRUE(clicked.empty());
    if (!destroy) {
      EXPECT_FLOAT_EQ(list.scroll(), held);
      panel->find_child("list")->set_active(true);
      step();
      EXPECT_FALSE(list.gliding());
      Input::tap(scene, {0, 80 + held});  // row 1, wherever it now is
      EXPECT_EQ(clicked, std::vector<int>{1});
    }
    clicked.clear();
    scene.destroy(*panel);
    step();
  }
}

TEST_F(ScrollViewTest, BadDataIsAFaultOfItsPlace) {
  const struct {
    const char* fields;
    const char* error;
  } cases[] = {
      {R"({})", "needs the name of the child that scrolls"},
      {R"({"content": "rows", "axis": "diagonal"})", "diagonal"},
      {R"({"content": "rows", "wheel_step": 0})", "must be above 0"},
  };
  for (auto& c : cases) {
    const std::string json = std::string(R"({"name": "v", "components": {"ScrollView": )") + c.fields + "}}";
    try {
      eng::SceneLoader::build(scene, json, nullptr);
      ADD_FAILURE() << c.fields << " was taken";
    } catch (const eng::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("/components/ScrollView/"), std::string::npos) << e.what();
    }
  }
  eng::SceneLoader::build(scene, R"({"name": "v", "components": {"ScrollView": {"content": "rows"}}})", nullptr);
  step();
  EXPECT_TRUE(logged(eng::LogLevel::Error, "v: ScrollView: no child named \"rows\""));
}

}  // namespace
}  // namespace enginetest
