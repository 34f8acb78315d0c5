// The tutorial's own launches through the driver, with each hint tapped a moment after it shows, as
// a quick player taps them: the launch cooldown of the game screen never swallows one. The first
// game's chain (0 → 3 → 4 → 5 → 19, then 20 after the first merge) and level 3's merge-prop chain
// (13 → 14 → 2) each end with their block launched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "road_fixture.h"

namespace {

using json = nlohmann::json;

// Every tutorial step pending but those named done.
json steps_pending_but(std::initializer_list<int> done) {
  json steps = json::array();
  for (int i = 0; i < 21; ++i)
    steps.push_back({{"bh", i}, {"wc", std::find(done.begin(), done.end(), i) != done.end()}});
  return steps;
}

// Steps one frame at a time until the hint is on screen, then `delay` frames more, then taps its
// button.
void tap_when_shown(e2e::DriverProcess& g, const std::string& hint, const std::string& button, int delay) {
  for (int i = 0; i < 600 && !e2e::shown(g, "ydjm/" + hint); ++i) e2e::step(g, 1);
  ASSERT_TRUE(e2e::shown(g, "ydjm/" + hint)) << hint << "\n" << g.error_output();
  if (delay > 0) e2e::step(g, delay);
  ASSERT_EQ(e2e::tap(g, "ydjm/" + hint + "/" + button)["ok"], true) << button;
}

// The launched blocks still rising, by their x.
std::vector<double> rising(const json& s) {
  std::vector<double> xs;
  for (const json& c : s["board"])
    if (c["xfs"] == true) xs.push_back(c["x"].get<double>());
  return xs;
}

class TutorialQuickTaps : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir = e2e::fresh_folder();
};

// The first game's chain, each hint tapped `delay` frames after it shows.
TEST_P(TutorialQuickTaps, TheFirstGamesLaunchHintsEachLaunchTheirBlock) {
  const int delay = GetParam();
  e2e::write_save(dir, {{"ydlb", steps_pending_but({})}});
  e2e::DriverProcess g(e2e::drive_args(dir));
  // The splash, then loading, then the welcome over the first level instead of the menu.
  for (int i = 0; i < 600 && !e2e::shown(g, "ydjm/zbyd"); ++i) {
    if (e2e::state(g)["ads"]["showing"] == "splash") e2e::tap(g, "AdOverlay/AdClose");
    e2e::step(g, 1);
  }
  tap_when_shown(g, "zbyd", "zbkg", delay);
  tap_when_shown(g, "fkyd", "fkkg", delay);
  tap_when_shown(g, "zsyd", "zskg", delay);
  tap_when_shown(g, "fsyd", "fskg", delay);
  tap_when_shown(g, "sjyd1", "sjkg1", delay);
  json s = e2e::state(g);
  EXPECT_EQ(s["xt"]["fssl"], 1);
  EXPECT_EQ(rising(s), std::vector<double>{-368});
  EXPECT_EQ(s["xt"]["yxzt"], 1);

  // That block merges and the second launch hint shows; it launches as quickly.
  tap_when_shown(g, "sjyd2", "sjkg2", delay);
  s = e2e::state(g);
  EXPECT_EQ(s["xt"]["fssl"], 2);
  EXPECT_EQ(rising(s), std::vector<double>{-184});
  EXPECT_EQ(s["xt"]["yxzt"], 1);
  EXPECT_EQ(g.finish(), 0);
}

// Level 3's first launch finds nothing to merge with: the merge-prop chain, tapped as quickly.
TEST_P(TutorialQuickTaps, LevelThreesMergePropChainLaunchesTheShot) {
  const int delay = GetParam();
  e2e::RoadFixture road;
  road.level(3, "win");  // its bottom row has no 2 beside column 0's 64
  road.save({{"ydlb", steps_pending_but({0, 3, 4, 5, 19, 20})}, {"hc", 1}});
  auto g = road.start({"--play-level", "3"});
  e2e::step(*g, 20);  // the screen's cooldown at the start of a game
  json s = e2e::state(*g);
  ASSERT_EQ(s["xt"]["yxzt"], 1) << g->error_output();
  ASSERT_EQ(s["previews"][0]["fs"], 2);  // level 3 deals a 2 first
  ASSERT_EQ(e2e::launch(*g, 0)["ok"], true);

  tap_when_shown(*g, "hcyd1", "hckg1", delay);
  tap_when_shown(*g, "hcyd2", "hckg2", delay);
  tap_when_shown(*g, "sjyd", "sjkg", delay);
  s = e2e::state(*g);
  EXPECT_EQ(s["xt"]["fssl"], 2);
  EXPECT_EQ(s["jd"]["hc"], 0);
  bool shot = false;
  for (const json& c : s["board"])
    for (const json& m : c["marks"]) shot = shot || (m == "hc" && c["x"] == 0);
  EXPECT_TRUE(shot) << s["board"].dump();
  EXPECT_EQ(s["xt"]["yxzt"], 1);
  EXPECT_EQ(g->finish(), 0);
}

// Frames between a hint showing and its tap: at once, the quick tap that lost the launch, a little later.
INSTANTIATE_TEST_SUITE_P(Delays, TutorialQuickTaps, ::testing::Values(0, 2, 5));

}  // namespace
