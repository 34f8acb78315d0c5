// The driver in-process, over a stand-in backend: what only a scene inside the test can show —
// the game quitting by itself, pause reaching the components, held keys, refused lines changing
// nothing, and state sections registered by the game.
#include "app/driver.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/frame_loop.h"
#include "app/snapshot.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/widgets.h"
#include "tests/app/stand_in_backend.h"

namespace {

using json = nlohmann::json;

using test_support::StandInBackend;

// Hears the app going to the background and coming back, and counts its frames.
class PauseRecorder : public eng::Component {
 public:
  void update() override { ++frames; }
  void on_application_pause(bool paused) override { heard.push_back(paused); }
  std::vector<bool> heard;
  int frames = 0;
};

// Builds a scene with a button that quits and one that throws, and drives it through
// driver.handle. The quit flag, keys, clock and state sections are shared by the whole process, so
// SetUp puts them in a known state; otherwise one test would see what another left behind.
class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::register_engine_components();
    eng::Time::reset();
    eng::Application::reset_quit();
    eng::Input::release_all_keys();
    eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:00:00"));
    app::clear_sections();
    eng::GameObject& ui = eng::SceneLoader::build(scene, R"({"name": "ui", "children": [
        {"name": "quit", "components": {"Button": {}, "Image": {}}},
        {"name": "boom", "components": {"Button": {}, "Image": {}}}]})",
                                                  nullptr);
    recorder = &ui.add_component<PauseRecorder>();
    ui.find_child("quit")->get_component<eng::Button>()->add_listener([] { eng::Application::quit(); });
    ui.find_child("boom")->get_component<eng::Button>()->add_listener([] { throw std::runtime_error("kaput"); });
  }
  void TearDown() override {
    eng::Application::reset_quit();
    eng::Clock::use_system();
    app::clear_sections();
  }
  json ask(const std::string& line) {
    auto a = driver.handle(line);
    EXPECT_TRUE(a) << line;
    // With no answer this returns null JSON, so the test fails by its expectation and no empty
    // optional is dereferenced.
    return a ? json::parse(*a) : json();
  }

  eng::Scene scene;
  StandInBackend backend;
  // Declared after scene and backend, which it uses: members are destroyed in reverse order, so
  // the driver goes first.
  app::Driver driver{scene, backend, [this] { app::run_frame(scene); }};
  PauseRecorder* recorder = nullptr;
};

TEST_F(Driver, RefusedLinesChangeNothing) {
  // Covers text that is not JSON, JSON that is not an object, missing and unknown commands, wrong
  // types, and numbers out of range, such as 1e400, which is too large for a double. Two commands
  // in one object are refused together, so the step must not run before the tap is turned down.
  const char* const lines[] = {
      "step 1",
      "[1]",
      "{}",
      R"({"jump": 1})",
      R"({"step": -1})",
      R"({"step": 1.5})",
      R"({"step": "2"})",
      R"({"step": 1e12})",
      R"({"step": 1e400})",
      R"({"step": 20000000})",
      R"({"step": 1, "tap": "ui/quit"})",
      R"({"step": 1, "speed": 2})",
      R"({"tap": 3})",
      R"({"tap_at": [1]})",
      R"({"tap_at": ["a", 2]})",
      R"({"key": "1"})",
      R"({"key": "1", "down": "yes"})",
      R"({"pause": 1})",
      R"({"clock": "2026-13-01T00:00:00"})",
      R"({"state": false})",
      R"({"screenshot": 5})",
      R"({"children": "nothing/here"})",
      R"({"children": 1})",
      "\xff\xfe{",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    const json a = ask(line);
    EXPECT_EQ(a["ok"], false);
    EXPECT_TRUE(a["error"].is_string() && !a["error"].get<std::string>().empty());
  }
  // Checked once after all the lines, so a partial effect of any of them would show, such as a
  // frame run or the quit button pressed.
  EXPECT_EQ(eng::Time::frame(), 0u);
  EXPECT_EQ(recorder->frames, 0);
  EXPECT_TRUE(recorder->heard.empty());
  EXPECT_FALSE(eng::Input::key_held("1"));
  EXPECT_EQ(eng::Clock::now().to_iso(), "2026-12-23T10:00:00");
  EXPECT_FALSE(eng::Application::quit_requested());
  // Blank lines get no answer at all, not even a refusal, so handle is called directly; ask
  // expects an answer.
  EXPECT_FALSE(driver.handle(""));
  EXPECT_FALSE(driver.handle("  \t\r"));
}

TEST_F(Driver, ChildrenAreListedInSiblingOrderActiveOrNot) {
  eng::GameObject* boom = scene.root().find_descendant("boom");
  ASSERT_NE(boom, nullptr);
  boom->set_active(false);
  // The scene was built as quit, boom. Moving the inactive boom to the front shows that the list
  // follows sibling order and keeps inactive objects.
  boom->transform().set_as_first_sibling();
  EXPECT_EQ(ask(R"({"children": "ui"})")["names"], json::array({"boom", "quit"}));
  EXPECT_EQ(ask(R"({"children": "quit"})")["names"], json::array());
  scene.destroy(*boom);
  EXPECT_EQ(ask(R"({"children": "ui"})")["names"], json::array({"quit"}));
}

TEST_F(Driver, TheGameQuittingEndsTheRunAfterTheAnswer) {
  // The blank line is passed over without an answer. The tap is still answered, then the run ends
  // before the last line: the frame stays at 2 and does not reach 7.
  std::istringstream in("{\"step\": 2}\n\n{\"tap\": \"ui/quit\"}\n{\"step\": 5}\n");
  std::ostringstream out;
  driver.run(in, out);
  EXPECT_EQ(out.str(), "{\"ok\":true,\"frame\":2}\n{\"ok\":true}\n");
  EXPECT_EQ(eng::Time::frame(), 2u);
}

TEST_F(Driver, AFailingHandlerIsReportedAndTheDriverGoesOn) {
  const json a = ask(R"({"tap": "boom"})");
  EXPECT_EQ(a["ok"], false);
  EXPECT_EQ(a["error"], "kaput");
  EXPECT_EQ(ask(R"({"step": 1})")["frame"], 1);
}

TEST_F(Driver, PauseReachesTheComponentsOnceAndStopsTheFrames) {
  ask(R"({"step": 3})");
  ask(R"({"pause": true})");
  ask(R"({"pause": true})");  // already in the background: nothing more to tell
  // Steps are accepted in the background but run no frames: the count stays at 3, and one step
  // after resuming gives 4, not 64.
  EXPECT_EQ(ask(R"({"step": 60})")["frame"], 3);
  EXPECT_EQ(recorder->frames, 3);
  ask(R"({"pause": false})");
  EXPECT_EQ(ask(R"({"step": 1})")["frame"], 4);
  EXPECT_EQ(recorder->heard, (std::vector<bool>{true, false}));
}

TEST_F(Driver, KeysAreHeldUntilReleased) {
  ask(R"({"key": "Keypad 1", "down": true})");
  EXPECT_TRUE(eng::Input::key_held("Keypad 1"));
  ask(R"({"key": "Keypad 1", "down": false})");
  EXPECT_FALSE(eng::Input::key_held("Keypad 1"));
}

TEST_F(Driver, ScreenshotsGoThroughTheBackend) {
  EXPECT_EQ(ask(R"({"screenshot": "/tmp/a.png"})")["file"], "/tmp/a.png");
  const json a = ask(R"({"screenshot": "/unwritable.png"})");
  EXPECT_EQ(a["ok"], false);
  EXPECT_NE(a["error"].get<std::string>().find("/unwritable.png"), std::string::npos);
}

TEST_F(Driver, StateCarriesTheRegisteredSectionsInOrder) {
  app::register_section("xt", [](nlohmann::ordered_json& j) { j["yxzt"] = 0; });
  app::register_section("board", [](nlohmann::ordered_json& j) { j = nlohmann::ordered_json::array(); });
  app::register_section("xt", [](nlohmann::ordered_json& j) { j["yxzt"] = 1; });  // replaces, keeps its place
  ask(R"({"step": 60})");
  // Compared as raw text, since parsing into json would sort the keys and hide the section order.
  // Sixty frames move the clock by one second.
  const std::string line = *driver.handle(R"({"state": true})");
  EXPECT_EQ(line, R"({"ok":true,"frame":60,"clock":"2026-12-23T10:00:01","xt":{"yxzt":1},"board":[]})");

  // A section that throws turns the whole answer into a failure, with the section's name put
  // before the message.
  app::register_section("jd", [](nlohmann::ordered_json&) { throw std::runtime_error("no record"); });
  const json a = ask(R"({"state": true})");
  EXPECT_EQ(a["ok"], false);
  EXPECT_EQ(a["error"], "state section 'jd': no record");
}

}  // namespace
