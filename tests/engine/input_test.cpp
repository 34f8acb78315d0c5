// Input: hit testing in draw order, handlers, clicks, toggles.
#include "engine/input.h"

#include "engine/widgets.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::Input;
using eng::Vec2;

class InputTest : public EngineTest {
 protected:
  GameObject& build(const char* json) { return eng::SceneLoader::build(scene, json, nullptr); }
};

// A panel with a button holding a picture and a label, a covering picture that lets presses
// through, and a second, later panel drawn on top of part of it.
constexpr const char* kUi = R"({"name": "ui", "size": [1080, 1920], "components": {"Image": {}}, "children": [
  {"name": "ok", "pos": [0, 0], "size": [300, 100], "components": {"Image": {}, "Button": {}}, "children": [
    {"name": "icon", "pos": [-100, 0], "size": [60, 60], "components": {"Image": {}}},
    {"name": "label", "size": [300, 100], "components": {"Text": {"text": "OK"}}}]},
  {"name": "glass", "size": [1080, 1920], "components": {"Image": {"raycast": false}}},
  {"name": "top", "pos": [140, 0], "size": [100, 100], "components": {"Image": {}}}]})";

TEST_F(InputTest, HitTestTakesTheLastDrawnActiveTarget) {
  GameObject& ui = build(kUi);
  const struct {
    Vec2 at;
    const char* hit;
  } table[] = {{{0, 0}, "ok"},       // the label does not catch presses, the glass neither
               {{-100, 0}, "icon"},  // a child is drawn after its parent
               {{150, 0}, "top"},    // a later sibling is drawn over the button
               {{0, 500}, "ui"},     // only the background is there
               {{0, 5000}, nullptr}};
  for (auto& row : table) {
    GameObject* hit = Input::hit_test(scene, row.at);
    EXPECT_EQ(hit ? hit->name() : "(none)", row.hit ? row.hit : "(none)") << row.at.x << ", " << row.at.y;
  }
  ui.find_child("top")->set_active(false);
  EXPECT_EQ(Input::hit_test(scene, {150, 0})->name(), "ok");
  ui.find_child("ok")->find_child("icon")->get_component<eng::Image>()->set_enabled(false);
  EXPECT_EQ(Input::hit_test(scene, {-100, 0})->name(), "ok");
}

TEST_F(InputTest, ATapClicksTheNearestHandlerWhenInteractable) {
  GameObject& ui = build(kUi);
  GameObject& ok = *ui.find_child("ok");
  auto& button = *ok.get_component<eng::Button>();
  int clicks = 0;
  button.add_listener([&] { ++clicks; });
  EXPECT_EQ(Input::handler_of(ok.find_child("icon")), &ok);
  EXPECT_EQ(Input::handler_of(ui.find_child("top")), nullptr);
  Input::tap(scene, {-100, 0});  // on the icon: reaches the button
  EXPECT_EQ(clicks, 1);
  Input::press(scene, {0, 0});
  Input::release(scene, {0, 800});  // released elsewhere: no click
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  Input::tap(scene, {0, 0});
  EXPECT_FALSE(Input::click(ok));
  EXPECT_EQ(clicks, 1);
  button.interactable = true;
  ok.set_active(false);
  EXPECT_FALSE(Input::click(ok));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AListenerThatDestroysTheButtonIsSafe) {
  GameObject& ui = build(kUi);
  GameObject& ok = *ui.find_child("ok");
  int calls = 0;
  auto& button = *ok.get_component<eng::Button>();
  button.add_listener([&] {
    scene.destroy(ok);
    ++calls;
  });
  button.add_listener([&] { ++calls; });
  Input::tap(scene, {0, 0});
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Input::hit_test(scene, {0, 0})->name(), "ui");
  step();
}

// The panel closes under the finger and a new one opens before it lifts: the pool hands the new
// button the old one's address, and the release must still click nothing.
TEST_F(InputTest, AReleaseNeverClicksAButtonMadeAfterThePress) {
  constexpr const char* kPanel = R"({"name": "panel", "size": [1080, 1920], "children": [
    {"name": "ok", "size": [300, 100], "components": {"Image": {}, "Button": {}}}]})";
  GameObject* old_button = build(kPanel).find_child("ok");
  Input::press(scene, {0, 0});
  scene.destroy(*old_button->parent());
  step();  // the end of the frame frees the panel's memory
  GameObject& panel = build(kPanel);
  GameObject* new_button = panel.find_child("ok");
  ASSERT_EQ(new_button, old_button) << "the pool did not reuse the address: the case is not shown";
  int clicks = 0;
  new_button->get_component<eng::Button>()->add_listener([&] { ++clicks; });
  Input::release(scene, {0, 0});
  EXPECT_EQ(clicks, 0);
  Input::tap(scene, {0, 0});  // a press of its own does click it
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ToggleShowsItsCheckmarkAndReportsRealChanges) {
  GameObject& t = build(R"({"name": "sound", "components": {"Image": {}, "Toggle": {"on": true, "checkmark": "tick"}},
                            "children": [{"name": "tick"}]})");
  auto& toggle = *t.get_component<eng::Toggle>();
  std::vector<bool> heard;
  toggle.add_listener([&](bool on) { heard.push_back(on); });
  step();
  EXPECT_TRUE(t.find_child("tick")->active_self());
  Input::tap(scene, {0, 0});
  EXPECT_FALSE(toggle.is_on());
  EXPECT_FALSE(t.find_child("tick")->active_self());
  toggle.set_is_on(false);
  toggle.set_is_on(true, false);
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(t.find_child("tick")->active_self());
}

TEST_F(InputTest, KeysAreHeldUntilReleased) {
  Input::set_key("Space", true);
  EXPECT_TRUE(Input::key_held("Space"));
  EXPECT_FALSE(Input::key_held("Return"));
  Input::set_key("Space", false);
  EXPECT_FALSE(Input::key_held("Space"));
  Input::set_key("A", true);
  Input::release_all_keys();
  EXPECT_FALSE(Input::key_held("A"));
}

}  // namespace
}  // namespace enginetest
