// A scrolling list's viewport clips what lies below it in the drawn frame: cells scrolled out of
// the window leave no pixel, a cell across its edge is cut there, nested viewports intersect, an
// empty one shows nothing, the clip follows a camera shake, and what comes after is drawn whole.
#include <gtest/gtest.h>

#include "engine/resource_index.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/sdl/backend.h"
#include "engine/widgets.h"
#include "tests/sdl/sdl_fixture.h"

namespace eng::sdl::scroll_clip {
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

}  // namespace
}  // namespace eng::sdl::scroll_clip
