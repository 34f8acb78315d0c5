// The headless backend draws a scene built in code into a 1080 × 1920 PNG: colours land where
// the objects are, hierarchy order and group opacity hold, and the frame repeats byte for byte.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

#include "engine/resource_index.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/sdl/backend.h"
#include "engine/widgets.h"
#include "tests/sdl/sdl_fixture.h"
#include "tests/support/read_file.h"

namespace eng::sdl {
namespace {
using testing::Picture;
using testing::Rgba;

// Same colour as the camera's "#204060" in SetUp. Probes expect it wherever nothing is drawn, so
// the two must change together.
const Rgba kBackground{0x20, 0x40, 0x60};

// Each test starts with a scene holding only a camera, adds objects as JSON through add(), and
// reads pixels back from the PNG that shoot() writes.
class HeadlessRender : public ::testing::Test {
 protected:
  // Order matters: component types are registered before any JSON naming them is built, and the
  // picture is on disk before the index of its folder is written.
  void SetUp() override {
    register_engine_components();
    testing::write_png(dir_.path(), "tex/blue", 16, 16, {0, 0, 255});
    write_resource_index(dir_.path().string());
    Resources::set_root(dir_.path().string());
    SceneLoader::build(scene_, R"({"name": "camera", "tag": "MainCamera",
                                   "components": {"Camera": {"background": "#204060"}}})",
                       nullptr);
    backend_ = make_headless_backend({});
  }
  // The backend goes first, while the resources it has drawn from are still loaded.
  void TearDown() override {
    backend_.reset();
    Resources::clear();
  }
  void add(const std::string& json) { SceneLoader::build(scene_, json, nullptr); }
  // A failed screenshot is recorded but does not end the test, so callers can check ok() on the
  // result. Reusing a name replaces the earlier frame.
  Picture shoot(const std::string& name = "frame.png") {
    EXPECT_TRUE(backend_->screenshot(scene_, dir_.file(name)));
    return Picture(dir_.file(name));
  }

  testing::TempDir dir_{"quillaby-render"};
  Scene scene_;
  std::unique_ptr<Backend> backend_;
};

TEST_F(HeadlessRender, DrawsTheSceneWhereItIsAndRepeatsByteForByte) {
  add(R"({"name": "panel", "pos": [-300, 600], "size": [200, 200], "components": {"Image": {"color": "#ff0000"}}})");
  add(R"({"name": "round", "pos": [200, 600], "size": [300, 200],
          "components": {"Image": {"color": "#00ff00", "radius": 60}}})");
  add(R"({"name": "picture", "pos": [-300, 0], "size": [200, 200], "components": {"Image": {"sprite": "tex/blue"}}})");
  // The bar spans x 0 to 400. Half filled, it covers 0 to 200, which is why the probes sit at 50
  // and 350.
  add(R"({"name": "bar", "pos": [200, 0], "size": [400, 100],
          "components": {"Image": {"sprite": "tex/blue", "fill": "horizontal", "fill_amount": 0.5}}})");
  add(R"({"name": "label", "pos": [0, -500], "size": [900, 200],
          "components": {"Text": {"text": "你好，世界！第 12 关", "font_size": 80, "color": "#ffffff",
                                  "outline": "#000000"}}})");
  add(R"({"name": "hidden", "active": false, "pos": [0, -800], "size": [200, 100],
          "components": {"Image": {"color": "#ff0000"}}})");

  const Picture pic = shoot();
  ASSERT_TRUE(pic.ok());
  EXPECT_EQ(pic.width(), 1080);
  EXPECT_EQ(pic.height(), 1920);

  // Positions are in reference units, with the origin in the middle of the picture and y pointing
  // up, as in the objects' "pos".
  struct Probe {
    const char* what;
    float x, y;
    Rgba expected;
  };
  // The rounded rectangle spans x 50 to 350 and y 500 to 700. Its top left arc has its centre at
  // (110, 640), and (52, 698) lies about 82 units from it, beyond the radius of 60, so the
  // background shows there.
  const Probe probes[] = {
      {"plain rectangle", -300, 600, {255, 0, 0}},
      {"outside everything", 0, 900, kBackground},
      {"rounded rectangle's middle", 200, 600, {0, 255, 0}},
      {"rounded rectangle's straight edge", 200, 505, {0, 255, 0}},
      {"outside the rounded corner", 52, 698, kBackground},
      {"sprite", -300, 0, {0, 0, 255}},
      {"filled half", 50, 0, {0, 0, 255}},
      {"unfilled half", 350, 0, kBackground},
      {"inactive object", 0, -800, kBackground},
  };
  for (const Probe& p : probes) EXPECT_EQ(pic.at_reference(p.x, p.y), p.expected) << p.what;

  // The text drew white glyphs (and their dark rim) inside its rectangle, nothing outside it.
  int white = 0, dark = 0;
  // The label's rectangle in pixels: y -600 to -400 becomes rows 960 + 400 to 960 + 600, and x
  // -450 to 450 becomes columns 90 to 990. Only exact white and black count, so blended glyph
  // edges add to neither.
  for (int y = 1360; y < 1560; ++y)
    for (int x = 90; x < 990; ++x) {
      const Rgba c = pic.at(x, y);
      if (c == Rgba{255, 255, 255}) ++white;
      if (c == Rgba{0, 0, 0}) ++dark;
    }
  EXPECT_GT(white, 2000);
  EXPECT_GT(dark, 500);

  // Read before the second shot, which takes its own file name; the scene does not change in
  // between.
  const std::string first = test_support::read_file(dir_.file("frame.png"));
  shoot("again.png");
  EXPECT_EQ(test_support::read_file(dir_.file("again.png")), first);
}

TEST_F(HeadlessRender, LaterSiblingsOnTopAndGroupOpacityMultiplies) {
  // This square spans x -100 to 100 and the next one 0 to 200, so x = 50 lies in the overlap and x
  // = -50 on this one alone.
  add(R"({"name": "under", "pos": [0, 0], "size": [200, 200], "components": {"Image": {"color": "#ff0000"}}})");
  add(R"({"name": "over", "pos": [100, 0], "size": [200, 200], "components": {"Image": {"color": "#00ff00"}}})");
  add(R"({"name": "group", "alpha": 0.5, "pos": [0, 600],
          "children": [{"name": "inner", "alpha": 0.5, "size": [200, 200],
                        "components": {"Image": {"color": "#ffffff"}}}]})");
  const Picture pic = shoot();
  EXPECT_EQ(pic.at_reference(-50, 0), (Rgba{255, 0, 0}));
  EXPECT_EQ(pic.at_reference(50, 0), (Rgba{0, 255, 0}));
  // White at a quarter over the background.
  const Rgba c = pic.at_reference(0, 600);
  // The two alphas multiply to 0.25, so red is 32 + 223 / 4 = 87. The tolerance of 2 absorbs
  // rounding in the blend.
  EXPECT_NEAR(c.r, 0x20 + (255 - 0x20) / 4, 2);
  EXPECT_NEAR(c.g, 0x40 + (255 - 0x40) / 4, 2);
  EXPECT_NEAR(c.b, 0x60 + (255 - 0x60) / 4, 2);
}

TEST_F(HeadlessRender, CameraViewportShiftsThePicture) {
  add(R"({"name": "panel", "pos": [0, 0], "size": [100, 100], "components": {"Image": {"color": "#ff0000"}}})");
  // The offsets are fractions of the screen: the panel's centre moves to (108, 96), so its left
  // edge is at 58 and the origin is left uncovered.
  scene_.find_with_tag("MainCamera")->get_component<Camera>()->viewport = {0.1f, 0.05f, 1, 1};
  const Picture pic = shoot();
  EXPECT_EQ(pic.at_reference(0, 0), kBackground);
  EXPECT_EQ(pic.at_reference(108, 96), (Rgba{255, 0, 0}));  // 10 % of 1080 right, 5 % of 1920 up
}

TEST(HeadlessBackend, MissingFontNamesThePackage) {
  BackendOptions o;
  o.font_file = "/nonexistent/font.ttc";
  try {
    // Reached only if nothing was thrown. An exception not derived from std::runtime_error passes
    // the handler and fails the test too.
    make_headless_backend(o);
    FAIL() << "a missing font must stop the start";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("fonts-wqy-microhei"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace eng::sdl
