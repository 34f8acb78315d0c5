// Endless games that fail, through the driver: with revives left the offer lets one video revive
// with the chosen prop and a second video add the other two; without revives left the game ends.
// The board ("sink", endless mode plays level 2) is a grey row with a gap of five empty rows above
// it, so the approach carries that row past the loss line within a quarter of a minute.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "road_fixture.h"

namespace {

using json = nlohmann::json;

class RoadEndless : public ::testing::Test {
 protected:
  // An endless game that has just failed.
  std::unique_ptr<e2e::DriverProcess> failed(const json& record) {
    road.level(2, "sink");
    road.save(record);
    auto g = road.start({"--play-endless"});
    // Every endless start shows its introduction first; the player closes it and play begins.
    EXPECT_EQ(e2e::tap(*g, "ydjm/wjwfyd/gb")["ok"], true);
    const json s = e2e::step_until(*g, 30 * 60, [](const json& t) { return t["xt"]["yxzt"] != 1; });
    EXPECT_EQ(s["xt"]["yxms"], 1);
    EXPECT_EQ(s["xt"]["yxzt"], 2) << g->error_output();
    return g;
  }
  // Asks for the revive video and plays on until its reward dialogs have opened.
  static json watch(e2e::DriverProcess& g, std::size_t dialogs) {
    EXPECT_EQ(e2e::tap(g, "zbjm/ggjxkg")["ok"], true);
    return e2e::step_until(g, 10 * 60, [&](const json& t) { return t["dialogs"].size() >= dialogs; });
  }
  e2e::RoadFixture road;
};

TEST_F(RoadEndless, OneVideoRevivesWithTheChosenProp) {
  auto g = failed({{"fhcs", 3}, {"tl", 1}, {"hc", 1}, {"hp", 20}});
  json s = e2e::state(*g);
  EXPECT_EQ(s["screens"]["zbjm"], true);
  EXPECT_TRUE(e2e::shown(*g, "zbjm/wjjxyq"));
  EXPECT_EQ(e2e::find(*g, "zbjm/fhcswz")["text"], "复活x3");
  EXPECT_EQ(e2e::find(*g, "zbjm/gglpwz")["text"], "观看广告可以复活\n并领取选择的道具");
  EXPECT_TRUE(e2e::shown(*g, "zbjm/hplpxz"));  // the hearts come preselected
  ASSERT_EQ(e2e::tap(*g, "zbjm/tlkg")["ok"], true);
  EXPECT_TRUE(e2e::shown(*g, "zbjm/tllpxz"));
  EXPECT_FALSE(e2e::shown(*g, "zbjm/hplpxz"));

  s = watch(*g, 1);
  ASSERT_EQ(s["dialogs"], json::array({"恭喜获得!\n推力器:1"}));
  EXPECT_EQ(s["jd"]["tl"], 2);
  EXPECT_EQ(s["xt"]["yxzt"], 2);  // the offer stays open
  EXPECT_TRUE(e2e::shown(*g, "zbjm/tllplq"));
  EXPECT_EQ(e2e::find(*g, "zbjm/gglpwz")["text"], "再观看一次广告\n可领取剩余道具");
  ASSERT_EQ(e2e::tap(*g, "qrjm/qdkg")["ok"], true);
  ASSERT_EQ(e2e::tap(*g, "zbjm/hckg")["ok"], true);  // the choice is frozen now
  EXPECT_TRUE(e2e::shown(*g, "zbjm/tllpxz"));

  ASSERT_EQ(e2e::tap(*g, "zbjm/fhgbkg")["ok"], true);  // after one video this revives
  s = e2e::state(*g);
  EXPECT_EQ(s["xt"]["yxzt"], 1);
  EXPECT_EQ(s["screens"]["zbjm"], false);
  EXPECT_EQ(s["jd"]["fhcs"], 2);
  EXPECT_EQ(s["ydzt"], 2);  // pushed up
  EXPECT_EQ(s["jd"]["hp"], 20);
  EXPECT_EQ(s["jd"]["hc"], 1);
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(RoadEndless, TwoVideosGiveAllThreePropsAndTheFirstOfTheirDialogsRevives) {
  auto g = failed({{"fhcs", 1}, {"tl", 1}, {"hc", 1}, {"hp", 20}});
  EXPECT_EQ(e2e::find(*g, "zbjm/fhcswz")["text"], "复活x1");
  json s = watch(*g, 1);
  ASSERT_EQ(s["dialogs"], json::array({"恭喜获得!\n生命:1"}));
  ASSERT_EQ(e2e::tap(*g, "qrjm/qdkg")["ok"], true);
  s = watch(*g, 2);
  ASSERT_EQ(s["dialogs"], json::array({"恭喜获得!\n推力器:1", "恭喜获得!\n合成器:1"}));
  EXPECT_EQ(s["jd"]["hp"], 21);
  EXPECT_EQ(s["jd"]["tl"], 2);
  EXPECT_EQ(s["jd"]["hc"], 2);
  ASSERT_EQ(e2e::tap(*g, "qrjm/qdkg")["ok"], true);  // the upper dialog: nothing more
  EXPECT_EQ(e2e::state(*g)["xt"]["yxzt"], 2);
  ASSERT_EQ(e2e::tap(*g, "qrjm/qdkg")["ok"], true);  // the first one revives
  s = e2e::state(*g);
  EXPECT_EQ(s["xt"]["yxzt"], 1);
  EXPECT_EQ(s["jd"]["fhcs"], 0);

  // No revives left: the next failure is final.
  s = e2e::step_until(*g, 30 * 60, [](const json& t) { return t["xt"]["yxzt"] != 1; });
  ASSERT_EQ(s["xt"]["yxzt"], 2);
  EXPECT_TRUE(e2e::shown(*g, "zbjm/wjsbyq"));
  EXPECT_EQ(e2e::find(*g, "zbjm/fhcswz")["text"], "复活x0");
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(RoadEndless, WithoutRevivesLeftTheFailureIsFinal) {
  auto g = failed({{"fhcs", 0}});
  const json s = e2e::state(*g);
  EXPECT_EQ(s["screens"]["zbjm"], true);
  EXPECT_TRUE(e2e::shown(*g, "zbjm/wjsbyq"));
  EXPECT_TRUE(e2e::shown(*g, "zbjm/sbcxkg"));
  EXPECT_FALSE(e2e::shown(*g, "zbjm/wjjxyq"));
  EXPECT_FALSE(e2e::shown(*g, "zbjm/ggjxkg"));
  EXPECT_EQ(e2e::find(*g, "zbjm/fhcswz")["text"], "复活x0");
  if (s["screens"].contains("phjm")) {
    EXPECT_EQ(s["screens"]["phjm"], true);  // the leaderboard opens
  }
  EXPECT_EQ(g->finish(), 0);
}

}  // namespace
