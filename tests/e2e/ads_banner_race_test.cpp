// The preparation panel's banner loads about a second after the panel opens. A player who leaves
// the panel within that second (the start button, the menu button) must never find the banner
// over what comes next: it would cover the game's previews and both prop buttons for the whole
// game, or the main menu's bottom. A banner shows only while a preparation panel is up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "driver_process.h"

namespace {

using json = nlohmann::json;

// Frames of the banner's load delay (1 s) and then some.
constexpr int kPastTheLoad = 90;

class AdsBannerRace : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::write_save(dir);
    const std::string settings = dir + "/settings.json";
    // The network's own one-second load delay; the splash and the start video kept short.
    std::ofstream(settings)
        << R"({"ads": {"standin": {"load_delay": 1, "splash_length": 0.2, "interstitial_length": 0.5}}})";
    auto args = e2e::drive_args(dir);
    args.insert(args.end(), {"--settings", settings});
    game = std::make_unique<e2e::DriverProcess>(args);
    json s = e2e::state(*game);
    for (int i = 0; i < 300 && s["screens"]["zjm"] != true; ++i) {
      e2e::step(*game, 2);
      s = e2e::state(*game);
    }
    ASSERT_EQ(s["screens"]["zjm"], true) << game->error_output();
  }
  void TearDown() override {
    EXPECT_EQ(game->finish(), 0);
    std::filesystem::remove_all(dir);
  }
  bool banner() { return e2e::state(*game)["ads"]["banner"] == true; }
  // Whatever a finger at this point of the reference screen lands on.
  json hit(double x, double y) { return game->send(json{{"tap_at", {x, y}}}.dump())["hit"]; }

  std::string dir = e2e::fresh_folder();
  std::unique_ptr<e2e::DriverProcess> game;
};

// How the player leaves the preparation, where that leads, and the points of that screen that the
// banner strip would cover, each with what a finger there must hit instead.
struct Exit {
  const char* button;
  const char* screen;
  std::vector<std::pair<std::vector<double>, json>> points;
};

TEST_F(AdsBannerRace, LeavingThePreparationBeforeItsBannerLoadsLeavesNoBanner) {
  const std::vector<Exit> exits = {
      {"zbjm/kskg", "yxjm", {{{-390, -875}, "uiroot/yxjm/tlkg"}, {{390, -875}, "uiroot/yxjm/hckg"}}},
      {"zbjm/zjmkg", "zjm", {}},
  };
  for (const Exit& e : exits) {
    SCOPED_TRACE(e.button);
    // The panel that stays up gets its banner; the menu button takes it away.
    ASSERT_EQ(e2e::tap(*game, "zjm/jdmskg")["ok"], true);
    e2e::step(*game, kPastTheLoad);
    ASSERT_TRUE(banner());
    ASSERT_EQ(e2e::tap(*game, "zbjm/zjmkg")["ok"], true);
    EXPECT_FALSE(banner());
    e2e::step(*game, 2);

    // Now the player leaves before the load has answered.
    ASSERT_EQ(e2e::tap(*game, "zjm/jdmskg")["ok"], true);
    e2e::step(*game, 20);
    ASSERT_FALSE(banner());
    ASSERT_EQ(e2e::tap(*game, e.button)["ok"], true);
    e2e::step(*game, kPastTheLoad);
    json s = e2e::state(*game);
    ASSERT_EQ(s["screens"][e.screen], true) << s["screens"];
    EXPECT_EQ(s["ads"], (json{{"showing", nullptr}, {"banner", false}}));
    EXPECT_EQ(e2e::find(*game, "AdBanner")["ok"], false);
    EXPECT_NE(hit(0, -885), "AdBanner");
    for (const auto& [at, target] : e.points) EXPECT_EQ(hit(at[0], at[1]), target);
    e2e::step(*game, 5 * 60);  // nor later in the game or on the menu
    EXPECT_FALSE(banner());

    if (s["screens"]["yxjm"] == true) {
      // Back to the menu from the pause panel, for the next exit.
      ASSERT_EQ(e2e::tap(*game, "yxjm/ztkg")["ok"], true);
      EXPECT_FALSE(banner());
      ASSERT_EQ(e2e::tap(*game, "zbjm/zjmkg")["ok"], true);
      e2e::step(*game, 60);  // the interstitial of the way back closes
    }
    ASSERT_EQ(e2e::state(*game)["screens"]["zjm"], true);
  }
}

TEST_F(AdsBannerRace, APreparationReopenedWhileTheFirstBannerLoadsShowsOnlyItsOwn) {
  // The first request's banner arrives when the second panel is up: it is not that panel's, and
  // nothing could take it away later. Only the second request's banner shows, and the start ends it.
  ASSERT_EQ(e2e::tap(*game, "zjm/jdmskg")["ok"], true);
  e2e::step(*game, 10);
  ASSERT_EQ(e2e::tap(*game, "zbjm/zjmkg")["ok"], true);
  e2e::step(*game, 10);
  ASSERT_EQ(e2e::tap(*game, "zjm/jdmskg")["ok"], true);
  e2e::step(*game, 52);  // the first request has answered, the second not yet
  EXPECT_FALSE(banner());
  e2e::step(*game, 20);
  ASSERT_TRUE(banner());
  ASSERT_EQ(e2e::tap(*game, "zbjm/kskg")["ok"], true);
  EXPECT_FALSE(banner());
  e2e::step(*game, kPastTheLoad);
  const json s = e2e::state(*game);
  ASSERT_EQ(s["screens"]["yxjm"], true);
  EXPECT_EQ(s["ads"]["banner"], false);
  EXPECT_EQ(hit(-390, -875), "uiroot/yxjm/tlkg");
}

}  // namespace
