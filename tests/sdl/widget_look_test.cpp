// What a player sees of texts and buttons, read back from headless frames: a text never draws
// outside its rectangle (too long, it shrinks or wraps; far too long, it is scaled into it), the
// message dialog's long text stays on its card, and a button or toggle that cannot be used is grey
// with everything on it — the agreement screen's agree button too, until the box is ticked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resource_index.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/sdl/backend.h"
#include "engine/widgets.h"
#include "tests/sdl/sdl_fixture.h"

namespace eng::sdl {
namespace {
using testing::Picture;
using testing::Rgba;

// Pixels of a 1080 × 1920 frame, in reference units (origin at the centre, y up).
struct Area {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return right < left; }
  float height() const { return top - bottom; }
};

// Where two frames differ: the ink of whatever the second one added.
Area ink(const Picture& without, const Picture& with) {
  Area a{1e9f, 1e9f, -1e9f, -1e9f};
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (!(with.at(x, y) == without.at(x, y))) {
        const float rx = static_cast<float>(x) - 540, ry = 960 - static_cast<float>(y);
        a = {std::min(a.left, rx), std::min(a.bottom, ry), std::max(a.right, rx), std::max(a.top, ry)};
      }
  return a;
}

// The rectangle of an object in reference units.
Area area_of(const Transform& t) {
  const Rect r = t.world_rect();
  return {r.x, r.y, r.x + r.w, r.y + r.h};
}

::testing::AssertionResult inside(const Area& ink, const Area& box) {
  constexpr float kEdge = 1.5f;  // antialiasing may touch the pixel on the rectangle's edge
  if (ink.empty()) return ::testing::AssertionFailure() << "nothing drawn";
  if (ink.left >= box.left - kEdge && ink.right <= box.right + kEdge && ink.bottom >= box.bottom - kEdge &&
      ink.top <= box.top + kEdge)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "ink " << ink.left << ".." << ink.right << " × " << ink.bottom << ".."
                                       << ink.top << " outside the box " << box.left << ".." << box.right << " × "
                                       << box.bottom << ".." << box.top;
}

bool grey(const Rgba& c) {
  return std::abs(c.r - c.g) <= 2 && std::abs(c.g - c.b) <= 2;
}

class WidgetLook : public ::testing::Test {
 protected:
  void SetUp() override {
    register_engine_components();
    testing::write_png(dir_.path(), "tex/green", 16, 16, {40, 200, 60});
    write_resource_index(dir_.path().string());
    Resources::set_root(dir_.path().string());
    backend_ = make_headless_backend({});
  }
  void TearDown() override {
    backend_.reset();
    Resources::clear();
  }
  void start_scene() {
    SceneLoader::build(scene_, R"({"name": "camera", "tag": "MainCamera",
                                   "components": {"Camera": {"background": "#102030"}}})",
                       nullptr);
  }
  GameObject& add(const std::string& json) { return SceneLoader::build(scene_, json, nullptr); }
  Picture shoot(const std::string& name) {
    EXPECT_TRUE(backend_->screenshot(scene_, dir_.file(name)));
    return Picture(dir_.file(name));
  }

  testing::TempDir dir_{"quillaby-look"};
  Scene scene_;
  std::unique_ptr<Backend> backend_;
};

struct Overlong {
  const char* what;
  const char* text;
  float w, h;
  int font_size;
  bool wrap;
  float min_lines;  // the ink is at least this many font sizes tall (wrapped onto lines)
};

void PrintTo(const Overlong& c, std::ostream* os) {
  *os << c.what;
}

class TextInItsBox : public WidgetLook, public ::testing::WithParamInterface<Overlong> {};

TEST_P(TextInItsBox, DrawsNothingOutsideIt) {
  const Overlong& c = GetParam();
  start_scene();
  GameObject& label =
      add(R"({"name": "label", "pos": [0, 300], "size": [)" + std::to_string(c.w) + ", " + std::to_string(c.h) +
          R"(], "components": {"Text": {"font_size": )" + std::to_string(c.font_size) +
          R"(, "color": "#ffffff", "outline": "#000000", "wrap": )" + (c.wrap ? "true" : "false") + "}}}");
  const Picture without = shoot("without.png");
  label.get_component<Text>()->text = c.text;
  const Picture with = shoot("with.png");
  const Area drawn = ink(without, with);
  EXPECT_TRUE(inside(drawn, area_of(label.transform())));
  EXPECT_GE(drawn.height(), c.min_lines * static_cast<float>(c.font_size) * 0.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextInItsBox,
    ::testing::Values(
        // A coin count in the info bar's box: one line's room, it shrinks.
        Overlong{"number", "2000000000", 240, 80, 50, false, 1},
        // A sentence in a box with room for lines: it wraps (and shrinks as far as it must).
        Overlong{"sentence", "选择一个道具，观看广告后即可领取双倍奖励，还能再领一次", 420, 200, 40, false, 2},
        // Far too long for a badge even at the smallest size: scaled into it.
        Overlong{"badge", "123456789", 64, 50, 30, false, 0.5f},
        // Wrapped text taller than its box: smaller, on more lines each.
        Overlong{"wrapped", "我们很重视你的隐私。为了保存进度和参加排行榜，游戏会在你的手机上保存游戏进度。", 500, 150,
                 44, true, 2}),
    [](const auto& p) { return std::string(p.param.what); });

// The message dialog as the game makes it from its template: a message far wider than the card,
// on the one line's height the dialog gives a message without line breaks, stays on the card.
TEST(DialogLook, ALongMessageStaysOnTheCard) {
  register_engine_components();
  Resources::set_root(QUILLABY_RESOURCE_DIR);
  const Template* t = Resources::template_at("yzwt/qrjm");
  ASSERT_NE(t, nullptr);
  auto backend = make_headless_backend({});
  Scene scene;
  SceneLoader::build(scene, R"({"name": "camera", "tag": "MainCamera", "components": {"Camera": {}}})", nullptr);
  GameObject& dialog = SceneLoader::instantiate(scene, *t, nullptr);
  GameObject* card = dialog.find_child("tsbj");
  GameObject* message = dialog.find_child("tswz");
  ASSERT_TRUE(card && message);
  testing::TempDir dir("quillaby-dialog-look");
  ASSERT_TRUE(backend->screenshot(scene, dir.file("without.png")));
  message->get_component<Text>()->text = "观看完整的广告视频后就可以领取奖励，中途关闭广告将无法获得任何奖励哦";
  ASSERT_TRUE(backend->screenshot(scene, dir.file("with.png")));
  const Area drawn = ink(Picture(dir.file("without.png")), Picture(dir.file("with.png")));
  EXPECT_TRUE(inside(drawn, area_of(message->transform())));
  EXPECT_TRUE(inside(drawn, area_of(card->transform())));
  backend.reset();
  Resources::clear();
}

// A widget that cannot be used: its plain colours, its pictures and the texts on it turn grey;
// the same widget usable keeps its colours.
struct Switch {
  const char* what;
  const char* widget;  // the component that makes it pressable
  bool usable;
};

void PrintTo(const Switch& c, std::ostream* os) {
  *os << c.what;
}

class UnusableLook : public WidgetLook, public ::testing::WithParamInterface<Switch> {};

TEST_P(UnusableLook, IsGreyWithAllItHolds) {
  const Switch& c = GetParam();
  start_scene();
  const std::string usable = c.usable ? "true" : "false";
  add(R"({"name": "plain", "pos": [-300, 0], "size": [300, 200],
          "components": {"Image": {"color": "#30c050"}, ")" +
      std::string(c.widget) + R"(": {"interactable": )" + usable + R"(}},
          "children": [{"name": "label", "size": [300, 200],
                        "components": {"Text": {"text": "■■", "font_size": 90, "color": "#ff4020"}}}]})");
  add(R"({"name": "picture", "pos": [300, 0], "size": [300, 200],
          "components": {"Image": {"sprite": "tex/green"}, ")" +
      std::string(c.widget) + R"(": {"interactable": )" + usable + "}}}");
  const Picture pic = shoot("frame.png");
  const Rgba plain = pic.at_reference(-420, 80);  // beside the label
  const Rgba label = pic.at_reference(-330, 0);   // in the first square of the label
  const Rgba picture = pic.at_reference(300, 0);
  EXPECT_EQ(grey(plain), !c.usable) << plain;
  EXPECT_EQ(grey(label), !c.usable) << label;
  EXPECT_EQ(grey(picture), !c.usable) << picture;
  if (!c.usable) {
    // Washed out, not blacked out: still clearly lighter than the dark background.
    EXPECT_GT(plain.r, 120) << plain;
    EXPECT_GT(picture.r, 120) << picture;
  }
}

INSTANTIATE_TEST_SUITE_P(Widgets, UnusableLook,
                         ::testing::Values(Switch{"usable_button", "Button", true},
                                           Switch{"unusable_button", "Button", false},
                                           Switch{"unusable_toggle", "Toggle", false}),
                         [](const auto& p) { return std::string(p.param.what); });

// The game's own agreement screen, played through the driver: the agree button is grey until the
// box is ticked, then green.
TEST(AgreementLook, TheAgreeButtonIsGreyUntilTheBoxIsTicked) {
  testing::TempDir dir("quillaby-agreement-look");
  const std::string before = dir.file("before.png"), after = dir.file("after.png"), answers = dir.file("out.txt");
  const std::string script = "{\"step\": 30}\n{\"find\": \"xyjm/tykg\"}\n{\"screenshot\": \"" + before +
                             "\"}\n{\"tap\": \"xyjm/qykg\"}\n{\"step\": 2}\n{\"screenshot\": \"" + after + "\"}\n";
  std::ofstream(dir.file("in.txt")) << script;
  const std::string command = std::string("'") + QUILLABY_BINARY + "' --headless --drive --data-dir '" +
                              dir.file("data") + "' --clock 2026-12-23T10:00:00 < '" + dir.file("in.txt") + "' > '" +
                              answers + "' 2> /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream out(answers);
  std::string line;
  std::getline(out, line);  // the step
  std::getline(out, line);
  const nlohmann::json found = nlohmann::json::parse(line);
  ASSERT_EQ(found["active"], true) << line;
  // Beside the label, on the button's own face.
  const float x = found["pos"][0].get<float>() - 145, y = found["pos"][1].get<float>() - 30;
  const Rgba locked = Picture(before).at_reference(x, y), open = Picture(after).at_reference(x, y);
  EXPECT_TRUE(grey(locked)) << locked;
  EXPECT_GT(locked.r, 120) << locked;  // washed out, not dark
  EXPECT_GT(open.g, open.r + 40) << open;
}

}  // namespace
}  // namespace eng::sdl
