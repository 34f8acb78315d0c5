// The driver through the real binary over a small fixture scene: taps, pointer presses, inspection,
// refused lines, frames, pause, the clock, keys and screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "driver_process.h"

namespace {

using json = nlohmann::json;

class DriverCommands : public ::testing::Test {
 protected:
  static std::vector<std::string> args(const std::string& data_dir) {
    auto a = e2e::drive_args(data_dir);
    a.insert(a.end(), {"--resources", QUILLABY_E2E_FIXTURES, "--scene", "scene/driver"});
    return a;
  }
  void TearDown() override {
    EXPECT_EQ(game.finish(), 0) << game.error_output();
    std::filesystem::remove_all(data_dir);
  }
  std::string data_dir = e2e::fresh_folder();
  e2e::DriverProcess game{args(data_dir)};
};

TEST_F(DriverCommands, TapNeedsAnActiveInteractableButton) {
  struct Case {
    const char* path;
    const char* error;  // null: carried out
  };
  const Case cases[] = {
      {"ok", nullptr},
      {"uiroot/panel/ok", nullptr},
      {"over", nullptr},
      {"locked", "not interactable"},
      {"plain", "not a button"},
      {"label", "not a button"},
      {"hidden/btn", "not active"},
      {"nothing", "no object matches 'nothing'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const json a = game.send(json{{"tap", c.path}}.dump());
    EXPECT_EQ(a["ok"], c.error == nullptr) << a;
    if (c.error) {
      EXPECT_EQ(a["error"], c.error);
    }
  }
  // A toggle flips at once, before any frame: its checkmark follows.
  EXPECT_EQ(game.send(R"({"tap": "sw"})")["ok"], true);
  EXPECT_EQ(game.send(R"({"find": "sw/mark"})")["active"], true);
  EXPECT_EQ(game.send(R"({"tap": "sw"})")["ok"], true);
  EXPECT_EQ(game.send(R"({"find": "sw/mark"})")["active"], false);
  EXPECT_EQ(game.send(R"({"state": true})")["frame"], 0);
}

TEST_F(DriverCommands, TapAtHitsWhatLiesOnTop) {
  struct Case {
    double x, y;
    json hit;
  };
  const Case cases[] = {
      {0, 100, "uiroot/panel/ok"},  // the button over its panel
      {350, 400, "uiroot/panel"},   // the panel itself, no button there
      {300, -800, "uiroot/over"},   // the later sibling of two at one place
      {-300, -800, nullptr},        // an inactive button is not hit; the backdrop lets presses through
      {0, 900, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const json a = game.send(json{{"tap_at", {c.x, c.y}}}.dump());
    EXPECT_EQ(a["ok"], true);
    EXPECT_EQ(a["hit"], c.hit);
  }
  // A press on the toggle reaches it as a player's finger would.
  EXPECT_EQ(game.send(R"({"tap_at": [0, -100]})")["hit"], "uiroot/panel/sw");
  EXPECT_EQ(game.send(R"({"find": "mark"})")["active"], true);
}

TEST_F(DriverCommands, FindReportsWidgetState) {
  const json label = game.send(R"({"find": "label"})");
  EXPECT_EQ(label["ok"], true);
  EXPECT_EQ(label["active"], true);
  EXPECT_EQ(label["text"], "你好, 世界");
  EXPECT_EQ(label["pos"], json::array({0.0, 440.0}));  // world: the panel's offset included
  EXPECT_FALSE(label.contains("color"));

  const json bar = game.send(R"({"find": "bar"})");
  EXPECT_EQ(bar["color"], json::array({0.25, 0.5, 0.75, 1.0}));
  EXPECT_EQ(bar["fill"], 0.25);
  EXPECT_FALSE(bar.contains("text"));

  const json hidden = game.send(R"({"find": "hidden/btn"})");
  EXPECT_EQ(hidden["ok"], true);
  EXPECT_EQ(hidden["active"], false);
  EXPECT_EQ(hidden["pos"], json::array({-300.0, -800.0}));

  const json none = game.send(R"({"find": "panel/nothing"})");
  EXPECT_EQ(none["ok"], false);
}

TEST_F(DriverCommands, BadLinesAreAnsweredAndChangeNothing) {
  game.write("\n   \n");  // blank lines get no answer
  for (const char* line : {"hello", "\x01\x02\xff", "[]", R"({"fly": true})", R"({"step": -3})", R"({"step": 2.5})"}) {
    SCOPED_TRACE(line);
    const json a = game.send(line);
    EXPECT_EQ(a["ok"], false);
    EXPECT_TRUE(a["error"].is_string());
  }
  EXPECT_EQ(game.send(R"({"step": 1})")["frame"], 1);
}

TEST_F(DriverCommands, StepsPauseAndClock) {
  EXPECT_EQ(game.send(R"({"step": 0})")["frame"], 0);
  EXPECT_EQ(game.send(R"({"step": 30})")["frame"], 30);
  EXPECT_EQ(game.send(R"({"step": 30})")["frame"], 60);
  json s = game.send(R"({"state": true})");
  EXPECT_EQ(s["ok"], true);
  EXPECT_EQ(s["frame"], 60);
  EXPECT_EQ(s["clock"], "2026-12-23T10:00:01");  // started at --clock, advanced by 60 frames

  // In the background no frame runs and the clock stands still.
  EXPECT_EQ(game.send(R"({"pause": true})")["ok"], true);
  EXPECT_EQ(game.send(R"({"step": 600})")["frame"], 60);
  EXPECT_EQ(game.send(R"({"state": true})")["clock"], "2026-12-23T10:00:01");
  EXPECT_EQ(game.send(R"({"clock": "2026-12-24T09:59:59"})")["ok"], true);
  EXPECT_EQ(game.send(R"({"pause": false})")["ok"], true);
  EXPECT_EQ(game.send(R"({"step": 60})")["frame"], 120);
  EXPECT_EQ(game.send(R"({"state": true})")["clock"], "2026-12-24T10:00:00");

  EXPECT_EQ(game.send(R"({"key": "1", "down": true})")["ok"], true);
  EXPECT_EQ(game.send(R"({"key": "1", "down": false})")["ok"], true);
}

TEST_F(DriverCommands, ScreenshotWritesAFullSizePng) {
  const std::string file = data_dir + "/frame.png";
  const json a = game.send(json{{"screenshot", file}}.dump());
  ASSERT_EQ(a["ok"], true) << a << game.error_output();
  EXPECT_EQ(a["file"], file);
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  ASSERT_TRUE(in.read(reinterpret_cast<char*>(h), 24));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(h + 1), 3), "PNG");
  const auto be32 = [&](int p) { return h[p] << 24 | h[p + 1] << 16 | h[p + 2] << 8 | h[p + 3]; };
  EXPECT_EQ(be32(16), 1080);
  EXPECT_EQ(be32(20), 1920);

  const json bad = game.send(json{{"screenshot", data_dir + "/no/such/folder/x.png"}}.dump());
  EXPECT_EQ(bad["ok"], false);
}

}  // namespace
