// Tutorial steps in a game that --play-level starts: the flag changes only the start-up route, and
// pending steps fire as in any game. The first blocked lane introduces the push-up, whose button
// then works for the rest of the game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "road_fixture.h"

namespace {

using json = nlohmann::json;

TEST(TutorialPlayFlags, TheFirstBlockedLaneIntroducesThePushUpUnderPlayLevel) {
  e2e::RoadFixture road;
  road.level(1, "sink");  // a grey row that the approach carries down through the lanes
  json steps = json::array();
  for (int i = 0; i < 21; ++i) steps.push_back({{"bh", i}, {"wc", i != 11 && i != 12}});
  road.save({{"ydlb", steps}, {"tl", 2}});
  auto g = road.start({"--play-level", "1"});
  ASSERT_EQ(e2e::state(*g)["xt"]["yxzt"], 1) << g->error_output();
  e2e::tap(*g, "yxjm/tlkg");  // refused until the push-up has been introduced
  EXPECT_EQ(e2e::state(*g)["jd"]["tl"], 2);

  json s = e2e::step_until(*g, 30 * 60, [](const json& t) { return t["xt"]["yxzt"] != 1; });
  ASSERT_EQ(s["xt"]["yxzt"], 4) << "no hint halted the game";
  EXPECT_TRUE(e2e::shown(*g, "ydjm/tlyd1"));
  EXPECT_EQ(s["screens"]["zbjm"], false);  // not lost: the hint stopped the board first
  ASSERT_EQ(e2e::tap(*g, "ydjm/tlyd1/tlkg1")["ok"], true);
  EXPECT_TRUE(e2e::shown(*g, "ydjm/tlyd2"));
  ASSERT_EQ(e2e::tap(*g, "ydjm/tlyd2/tlkg2")["ok"], true);
  s = e2e::state(*g);
  EXPECT_EQ(s["xt"]["yxzt"], 1);
  EXPECT_EQ(s["jd"]["tl"], 1);  // the hint's own push-up
  EXPECT_EQ(s["ydzt"], 2);
  EXPECT_EQ(s["jd"]["ydlb"][11]["wc"], true);
  EXPECT_EQ(s["jd"]["ydlb"][12]["wc"], true);

  // After the props' shared cooldown the button itself pushes up.
  e2e::step(*g, 5 * 60 + 1);
  ASSERT_EQ(e2e::tap(*g, "yxjm/tlkg")["ok"], true);
  EXPECT_EQ(e2e::state(*g)["jd"]["tl"], 0);
  EXPECT_EQ(g->finish(), 0);
}

}  // namespace
