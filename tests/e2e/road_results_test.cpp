// How classic games end, played through the driver on hand-made boards: a bomb's fuse loses the
// game, reaching the targets wins with the bonus and offers the next level, the whole road from
// the main menu to the next level's start, and the fifth win that opens endless mode once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "road_fixture.h"

namespace {

using json = nlohmann::json;

// The diamond target of a level as the level files give it: special cells of kind 1 that fall on a
// value of the grid.
int diamond_target(const std::string& grid_file, const json& pattern) {
  std::ifstream in(grid_file);
  std::vector<int> widths;
  for (std::string line; std::getline(in, line);)
    if (line.size() >= 2) widths.push_back(static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1);
  int n = 0;
  for (const json& e : pattern["fklb"]) {
    const int xh = e["xh"], i = xh / 5, j = xh % 5;
    if (e["lx"] == 1 && i < static_cast<int>(widths.size()) && j < widths[i]) ++n;
  }
  return n;
}

class RoadResults : public ::testing::Test {
 protected:
  std::unique_ptr<e2e::DriverProcess> play(int level, const std::string& board, const json& record) {
    road.level(level, board);
    road.save(record);
    auto g = road.start({"--play-level", std::to_string(level)});
    e2e::step(*g, 20);
    return g;
  }
  // Steps until the win check has paid its bonus (the win delay starts in that frame).
  static json until_win_check(e2e::DriverProcess& g) {
    return e2e::step_until(g, 300, [](const json& s) { return s["xt"]["dqjb"] >= 25; });
  }
  e2e::RoadFixture road;
};

TEST_F(RoadResults, ABombLosesTheGameHalfASecondAfterItsFuse) {
  auto g = play(0, "bomb", json::object());
  json s = e2e::state(*g);
  ASSERT_EQ(s["xt"]["yxzt"], 1) << g->error_output();
  auto has_bomb = [](const json& t) {
    for (const json& c : t["board"])
      for (const json& m : c["marks"])
        if (m == "zd") return true;
    return false;
  };
  ASSERT_TRUE(has_bomb(s));
  e2e::step(*g, 25 * 60);  // well inside the 30 s fuse
  s = e2e::state(*g);
  ASSERT_TRUE(has_bomb(s));
  EXPECT_EQ(s["xt"]["yxzt"], 1);

  s = e2e::step_until(*g, 10 * 60, [&](const json& t) { return !has_bomb(t); });
  ASSERT_FALSE(has_bomb(s)) << "the fuse never ran out";
  EXPECT_EQ(s["xt"]["yxzt"], 1);  // the loss waits half a second
  const int burst = s["frame"];
  s = e2e::step_until(*g, 120, [](const json& t) { return t["xt"]["yxzt"] != 1; });
  EXPECT_NEAR(s["frame"].get<int>() - burst, 30, 2);
  EXPECT_EQ(s["xt"]["yxzt"], 2);
  EXPECT_EQ(s["screens"]["zbjm"], true);
  EXPECT_EQ(e2e::find(*g, "zbjm/jdjxyq")["active"], true);  // classic: the revive offer
  EXPECT_EQ(e2e::find(*g, "zbjm/ggjxkg")["active"], true);
  EXPECT_EQ(e2e::find(*g, "zbjm/fhcswz")["text"], "复活");
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(RoadResults, ReachingTheTargetsWinsHalfASecondLaterAndOffersTheNextLevel) {
  // The launched 2 takes the diamond 2 beside a locked 64: unlocked, it merges with the other 64.
  auto g = play(0, "win", {{"hp", 20}, {"jb", 100}, {"zs", 3}});
  json s = e2e::state(*g);
  ASSERT_EQ(s["gk"]["zstj"], 1) << g->error_output();
  ASSERT_EQ(e2e::launch(*g, 2)["ok"], true);
  s = until_win_check(*g);
  ASSERT_EQ(s["xt"]["dqjb"], 25) << s["xt"];  // the bonus, once
  EXPECT_EQ(s["xt"]["dqfs"], 4 + 128);
  EXPECT_EQ(s["xt"]["dqzs"], 1);  // counted when the diamond's fly-in arrived
  EXPECT_EQ(s["xt"]["yxzt"], 1);
  const int checked = s["frame"];
  s = e2e::step_until(*g, 120, [](const json& t) { return t["xt"]["yxzt"] != 1; });
  EXPECT_NEAR(s["frame"].get<int>() - checked, 30, 2);
  EXPECT_EQ(s["xt"]["yxzt"], 3);
  EXPECT_EQ(s["xt"]["dqjb"], 25);
  EXPECT_EQ(s["jd"]["jb"], 125);
  EXPECT_EQ(s["jd"]["zs"], 4);
  EXPECT_EQ(s["jd"]["hp"], 23);
  EXPECT_EQ(s["jd"]["dqgk"], 1);
  EXPECT_EQ(s["screens"]["zbjm"], true);
  EXPECT_EQ(e2e::find(*g, "zbjm/jdslyq")["active"], true);
  EXPECT_EQ(e2e::find(*g, "zbjm/xygkg")["active"], true);
  // The panel already shows the next level and its targets.
  std::ifstream patterns(QUILLABY_SOURCE_DIR "/resources/gksj/gksj0.json");
  const json p = json::parse(patterns);
  const int level1_diamonds = diamond_target(QUILLABY_SOURCE_DIR "/resources/gksj/tsgk1.txt", p["gklb"][1]);
  EXPECT_EQ(e2e::find(*g, "zbjm/lvwz")["text"], "lv.2");
  EXPECT_EQ(e2e::find(*g, "zbjm/gkfswz")["text"], "256");
  EXPECT_EQ(e2e::find(*g, "zbjm/gkzswz")["text"], std::to_string(level1_diamonds));
  EXPECT_EQ(e2e::find(*g, "zbjm/dqfswz")["text"], "132");
  EXPECT_EQ(s["dialogs"], json::array());  // no endless unlock before the fifth win
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(RoadResults, ClassicRoadFromTheMenuThroughAWinToTheNextLevelsStart) {
  road.level(0, "win");
  road.save({{"hp", 25}});
  auto g = road.start({}, /*to_menu=*/true);
  json s = e2e::state(*g);
  ASSERT_EQ(s["screens"]["zjm"], true) << g->error_output();
  ASSERT_EQ(e2e::tap(*g, "zjm/jdmskg")["ok"], true);
  EXPECT_EQ(e2e::find(*g, "zbjm/lvwz")["text"], "lv.1");
  EXPECT_EQ(e2e::find(*g, "zbjm/gkzswz")["text"], "1");
  ASSERT_EQ(e2e::tap(*g, "zbjm/kskg")["ok"], true);
  s = e2e::step_until(*g, 300, [](const json& t) { return t["ads"]["showing"].is_null() && t["xt"]["yxzt"] == 1; });
  ASSERT_EQ(s["xt"]["yxzt"], 1);
  EXPECT_EQ(s["jd"]["hp"], 20);
  e2e::step(*g, 20);
  ASSERT_EQ(e2e::launch(*g, 2)["ok"], true);
  s = e2e::step_until(*g, 300, [](const json& t) { return t["xt"]["yxzt"] == 3; });
  ASSERT_EQ(s["xt"]["yxzt"], 3) << s["xt"];
  EXPECT_EQ(s["jd"]["hp"], 23);

  ASSERT_EQ(e2e::tap(*g, "zbjm/xygkg")["ok"], true);
  s = e2e::state(*g);
  EXPECT_EQ(s["screens"]["zbjm"], true);
  EXPECT_EQ(e2e::find(*g, "zbjm/kskg")["active"], true);
  EXPECT_EQ(e2e::find(*g, "zbjm/lvwz")["text"], "lv.2");
  ASSERT_EQ(e2e::tap(*g, "zbjm/kskg")["ok"], true);
  s = e2e::step_until(*g, 300, [](const json& t) { return t["ads"]["showing"].is_null() && t["xt"]["yxzt"] == 1; });
  EXPECT_EQ(s["xt"]["yxzt"], 1);
  EXPECT_EQ(s["jd"]["hp"], 18);
  EXPECT_EQ(s["gk"]["bh"], 1);
  EXPECT_EQ(s["xt"]["dqfs"], 0);
  EXPECT_EQ(g->finish(), 0);
  // The win reached the save file with the next level's refresh.
  std::ifstream in(road.data_dir + "/wjsj.json");
  const json saved = json::parse(in);
  EXPECT_EQ(saved["dqgk"], 1);
  EXPECT_EQ(saved["swcs"], 1);
}

TEST_F(RoadResults, TheFifthWinOpensEndlessModeOnce) {
  // Whatever the first preview (2, 4 or 8), its lane unlocks a pair worth more than 640.
  auto first_win = [&](bool endless_open) {
    auto g = play(4, "unlock", {{"dqgk", 4}, {"wjms", endless_open}});
    json s = e2e::state(*g);
    const int fs = s["previews"][0]["fs"];
    const int lane = fs == 2 ? 1 : fs == 4 ? 2 : 3;
    EXPECT_EQ(e2e::launch(*g, lane)["ok"], true) << "preview " << fs;
    s = e2e::step_until(*g, 300, [](const json& t) { return t["xt"]["yxzt"] == 3; });
    EXPECT_EQ(s["xt"]["yxzt"], 3) << s["xt"];
    EXPECT_EQ(s["jd"]["dqgk"], 5);
    EXPECT_EQ(s["jd"]["wjms"], true);
    return std::make_pair(std::move(g), s);
  };
  {
    auto [g, s] = first_win(false);
    ASSERT_EQ(s["dialogs"], json::array({"无尽模式已开启\n快去挑战吧～"}));
    ASSERT_EQ(e2e::tap(*g, "qrjm/qdkg")["ok"], true);  // its only button leads to the main menu
    e2e::step(*g, 2);
    s = e2e::state(*g);
    EXPECT_EQ(s["screens"]["zjm"], true);
    EXPECT_EQ(s["screens"]["zbjm"], false);
    EXPECT_EQ(s["dialogs"], json::array());
    EXPECT_EQ(g->finish(), 0);
  }
  // With endless mode open already, winning the same level again opens nothing.
  auto [g, s] = first_win(true);
  EXPECT_EQ(s["dialogs"], json::array());
  EXPECT_EQ(e2e::find(*g, "zbjm/jdslyq")["active"], true);
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(RoadResults, AWinLeftForTheMainMenuReachesTheSaveFile) {
  // The win saves at once: the way back to the main menu refreshes nothing.
  auto g = play(4, "unlock", {{"dqgk", 4}});
  const int fs = e2e::state(*g)["previews"][0]["fs"];
  ASSERT_EQ(e2e::launch(*g, fs == 2 ? 1 : fs == 4 ? 2 : 3)["ok"], true);
  const json s = e2e::step_until(*g, 300, [](const json& t) { return t["xt"]["yxzt"] == 3; });
  ASSERT_EQ(s["xt"]["yxzt"], 3);
  ASSERT_EQ(e2e::tap(*g, "qrjm/qdkg")["ok"], true);  // the unlock dialog leads to the main menu
  e2e::step(*g, 2);
  ASSERT_EQ(e2e::state(*g)["screens"]["zjm"], true);
  EXPECT_EQ(g->finish(), 0);  // the player quits here
  std::ifstream in(road.data_dir + "/wjsj.json");
  const json saved = json::parse(in);
  EXPECT_EQ(saved["dqgk"], 5);
  EXPECT_EQ(saved["wjms"], true);
  EXPECT_EQ(saved["swcs"], 1);
}

}  // namespace
