// A full-screen advertisement takes the screen as on a phone: the game under it stands still and
// goes on where it was once the video is closed.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "road_fixture.h"

namespace {

using json = nlohmann::json;

TEST(RoadAds, TheGameStandsStillUnderTheStartInterstitial) {
  e2e::RoadFixture road;
  road.level(0, "sink");
  road.save({});
  const std::string settings = road.data_dir + "/../long_ads.json";
  std::ofstream(settings)
      << R"({"ads": {"standin": {"load_delay": 0, "splash_length": 0.2, "interstitial_length": 3}}})";
  auto g = road.start({"--settings", settings}, /*to_menu=*/true);
  ASSERT_EQ(e2e::state(*g)["screens"]["zjm"], true) << g->error_output();
  ASSERT_EQ(e2e::tap(*g, "zjm/jdmskg")["ok"], true);
  ASSERT_EQ(e2e::tap(*g, "zbjm/kskg")["ok"], true);
  json s = e2e::step_until(*g, 120, [](const json& t) { return t["ads"]["showing"] == "interstitial"; });
  ASSERT_EQ(s["ads"]["showing"], "interstitial");
  const double y = s["board_y"];
  e2e::step(*g, 60);
  s = e2e::state(*g);
  EXPECT_EQ(s["ads"]["showing"], "interstitial");
  EXPECT_EQ(s["board_y"].get<double>(), y);  // one second under the video: not a unit moved
  s = e2e::step_until(*g, 240, [](const json& t) { return t["ads"]["showing"].is_null(); });
  ASSERT_TRUE(s["ads"]["showing"].is_null());
  EXPECT_GE(s["xt"]["htsj"].get<int>(), 2);  // the game heard the time it spent covered
  e2e::step(*g, 30);
  EXPECT_NE(e2e::state(*g)["board_y"].get<double>(), y);  // and moves on afterwards
  EXPECT_EQ(g->finish(), 0);
}

}  // namespace
