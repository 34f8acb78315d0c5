// A player's ordinary road with the advertisements at their own pace writes no error line: the
// splash, a preparation's banner loading, showing and closing, the start's interstitial, a level
// played to its win, the next level's preparation and the way back to the menu with its
// interstitial. Error lines are kept for what went wrong, so a real fault stands out.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "road_fixture.h"

namespace {

using json = nlohmann::json;

std::vector<std::string> error_lines(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("[error]", 0) == 0) out.push_back(line);
  return out;
}

TEST(AdsQuietLog, AStartAndAPlayedLevelLogNoErrorLine) {
  e2e::RoadFixture road;
  road.level(0, "win");
  road.save({{"hp", 25}});
  // The stand-in network as it ships: one-second loads, a three-second splash, five-second
  // interstitials.
  const std::string settings = road.data_dir + "/../shipped_ads.json";
  std::ofstream(settings) << "{}";
  auto g = road.start({"--settings", settings}, /*to_menu=*/true);
  ASSERT_EQ(e2e::state(*g)["screens"]["zjm"], true) << g->error_output();

  ASSERT_EQ(e2e::tap(*g, "zjm/jdmskg")["ok"], true);
  json s = e2e::step_until(*g, 180, [](const json& t) { return t["ads"]["banner"] == true; });
  ASSERT_EQ(s["ads"]["banner"], true);
  ASSERT_EQ(e2e::tap(*g, "zbjm/kskg")["ok"], true);
  s = e2e::step_until(*g, 600, [](const json& t) { return t["ads"]["showing"].is_null() && t["xt"]["yxzt"] == 1; });
  ASSERT_EQ(s["xt"]["yxzt"], 1);
  e2e::step(*g, 20);
  ASSERT_EQ(e2e::launch(*g, 2)["ok"], true);
  s = e2e::step_until(*g, 300, [](const json& t) { return t["xt"]["yxzt"] == 3; });
  ASSERT_EQ(s["xt"]["yxzt"], 3) << s["xt"];

  ASSERT_EQ(e2e::tap(*g, "zbjm/xygkg")["ok"], true);
  s = e2e::step_until(*g, 180, [](const json& t) { return t["ads"]["banner"] == true; });
  ASSERT_EQ(s["ads"]["banner"], true);
  ASSERT_EQ(e2e::tap(*g, "zbjm/zjmkg")["ok"], true);
  s = e2e::step_until(*g, 600, [](const json& t) { return t["ads"]["showing"].is_null(); });
  EXPECT_EQ(s["screens"]["zjm"], true);
  e2e::step(*g, 120);

  EXPECT_EQ(g->finish(), 0);
  EXPECT_EQ(error_lines(g->error_output()), std::vector<std::string>{}) << g->error_output();
}

}  // namespace
