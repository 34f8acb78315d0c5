// The backends' side of scrolling lists. A viewport clips what lies below it in the drawn frame:
// cells scrolled out of the window leave no pixel, a cell across its edge is cut there, nested
// viewports intersect, an empty one shows nothing, the clip follows a camera shake, and what comes
// after is drawn whole. And the window's mouse, finger and wheel events reach the list.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input.h"
#include "engine/resource_index.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/scroll_view.h"
#include "engine/sdl/backend.h"
#include "engine/widgets.h"
#include "tests/sdl/sdl_fixture.h"

namespace eng::sdl::scroll_backend {
namespace {
using testing::Picture;
using testing::Rgba;

const Rgba kBackground{0x20, 0x40, 0x60}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0},
    kMagenta{255, 0, 255};

// A 400 × 400 window at the centre onto a 1200-tall content (its top on the window's top): one
// cell inside, one across the bottom edge, one far below. Above it a 200 × 200 window holding a
// second one shifted half out of it; below it a window of no size; and a later sibling beside.
constexpr const char* kScene = R"({"name": "ui", "children": [
  {"name": "list", "size": [400, 400], "components": {"ScrollView": {"content": "rows"}}, "children": [
    {"name": "rows", "size": [400, 1200], "children": [
      {"name": "inside", "pos": [0, 500], "size": [300, 100], "components": {"Image": {"color": "#ff0000"}}},
      {"name": "across", "pos": [0, 250], "size": [300, 200], "components": {"Image": {"color": "#0000ff"}}},
      {"name": "below", "pos": [0, -100], "size": [300, 200], "components": {"Image": {"color": "#00ff00"}}}]}]},
  {"name": "outer", "pos": [0, 600], "size": [200, 200], "components": {"ScrollView": {"content": "page"}},
   "children": [{"name": "page", "size": [200, 200], "children": [
     {"name": "inner", "pos": [100, 0], "size": [200, 200], "components": {"ScrollView": {"content": "c"}},
      "children": [{"name": "c", "size": [200, 200], "components": {"Image": {"color": "#ffff00"}}}]}]}]},
  {"name": "empty", "pos": [0, -700], "size": [0, 0], "components": {"ScrollView": {"content": "c"}},
   "children": [{"name": "c", "size": [300, 100], "components": {"Image": {"color": "#ff0000"}}}]},
  {"name": "after", "pos": [300, -500], "size": [100, 100], "components": {"Image": {"color": "#ff00ff"}}}]})";

class ScrollClip : public ::testing::Test {
 protected:
  void SetUp() override {
    register_engine_components();
    write_resource_index(dir_.path().string());
    Resources::set_root(dir_.path().string());
    SceneLoader::build(scene_, R"({"name": "camera", "tag": "MainCamera",
                                   "components": {"Camera": {"background": "#204060"}}})",
                       nullptr);
    SceneLoader::build(scene_, kScene, nullptr);
    scene_.update();  // the lists start: their contents go to their starts
    backend_ = make_headless_backend({});
  }
  void TearDown() override {
    backend_.reset();
    Resources::clear();
  }

  testing::TempDir dir_{"quillaby-clip"};
  Scene scene_;
  std::unique_ptr<Backend> backend_;
};

TEST_F(ScrollClip, WhatLiesOutsideAViewportIsNotDrawn) {
  struct Probe {
    const char* what;
    float x, y;
    Rgba expected;
  };
  const Probe probes[] = {
      {"a cell inside the window", 0, 100, kRed},
      {"a cell across the edge, inside", 0, -190, kBlue},
      {"the same cell, outside", 0, -230, kBackground},
      {"a cell scrolled out of the window", 0, -500, kBackground},
      {"nested windows: inside both", 50, 600, kYellow},
      {"nested windows: inside the inner only", 150, 600, kBackground},
      {"a window of no size", 0, -700, kBackground},
      {"a later sibling beside the windows", 300, -500, kMagenta},
  };
  for (const float shift : {0.0f, 0.1f}) {  // the camera shaken a tenth of the width to the right
    SCOPED_TRACE(shift);
    scene_.find_with_tag("MainCamera")->get_component<Camera>()->viewport = {shift, 0, 1, 1};
    ASSERT_TRUE(backend_->screenshot(scene_, dir_.file("clip.png")));
    const Picture pic(dir_.file("clip.png"));
    ASSERT_TRUE(pic.ok());
    for (const Probe& p : probes) EXPECT_EQ(pic.at_reference(p.x + shift * 1080, p.y), p.expected) << p.what;
  }
}

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}
SDL_Event wheel(float up, float right, bool flipped) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = up;
  e.wheel.preciseX = right;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  e.wheel.mouseX = 270;  // the middle of the 540 × 960 window: the list
  e.wheel.mouseY = 480;
  return e;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Events pushed into SDL's queue as the system would deliver them to a 540 × 960 window (half
// the reference size), and the scroll they leave the list at.
TEST(WindowPointer, MouseFingerAndWheelEventsReachTheList) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a caller's choice wins
  Scene scene;
  register_engine_components();
  GameObject& ui = SceneLoader::build(scene, R"({"name": "list", "size": [600, 400],
      "components": {"ScrollView": {"content": "rows"}}, "children": [{"name": "rows", "size": [600, 1000],
      "children": [{"name": "b", "pos": [0, 0], "size": [600, 1000], "components": {"Image": {}, "Button": {}}}]}]})",
                                      nullptr);
  int clicks = 0;
  ui.find_descendant("b")->get_component<Button>()->add_listener([&] { ++clicks; });
  reset_platform_state();
  BackendOptions options;
  options.audio = false;
  options.vsync = false;
  std::unique_ptr<Backend> window;
  try {
    window = make_window_backend(options);
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << "no window here: " << e.what();
  }
  scene.update();
  ScrollView& list = *ui.get_component<ScrollView>();

  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    float scroll;
  } cases[] = {
      {"a mouse drag 100 pixels up",
       {mouse(SDL_MOUSEBUTTONDOWN, 270, 520), mouse(SDL_MOUSEMOTION, 270, 470), mouse(SDL_MOUSEMOTION, 270, 420),
        mouse(SDL_MOUSEBUTTONUP, 270, 420)},
       200},
      {"a wheel notch toward the player", {wheel(-1, 0, false)}, 320},
      {"the same on a flipped wheel", {wheel(1, 0, true)}, 440},
      {"a wheel tilted right", {wheel(0, 1, false)}, 560},
      {"a finger drag down, a second finger ignored",
       {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 8, 0.5f, 0.0f),
        finger(SDL_FINGERMOTION, 7, 0.5f, 0.6f), finger(SDL_FINGERUP, 7, 0.5f, 0.6f)},
       560 - 192},
  };
  for (auto& c : cases) {
    for (SDL_Event e : c.events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    window->poll_events(scene);
    EXPECT_FLOAT_EQ(list.scroll(), c.scroll) << c.what;
  }
  EXPECT_EQ(clicks, 0);
  reset_platform_state();
}

}  // namespace
}  // namespace eng::sdl::scroll_backend
