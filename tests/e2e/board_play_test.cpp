// Real games through the driver, started with --play-level / --play-endless: launches rise and
// rest, merges double and score, the sinking board loses, reaching the targets wins, the props.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "driver_process.h"

namespace {

using json = nlohmann::json;

class BoardPlay : public ::testing::Test {
 protected:
  // A player past the tutorial, so that no hint halts these games.
  void SetUp() override {
    dir = e2e::fresh_folder();
    e2e::write_save(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Starts the binary with extra flags and steps until the game plays. An endless start shows its
  // introduction first, as every endless start does; it is closed as a player closes it.
  std::unique_ptr<e2e::DriverProcess> play(const std::vector<std::string>& flags) {
    auto args = e2e::drive_args(dir);
    args.insert(args.end(), flags.begin(), flags.end());
    auto game = std::make_unique<e2e::DriverProcess>(args);
    game->send(R"({"step": 1})");
    json s = state(*game);
    for (int i = 0; i < 60 && s["xt"]["yxzt"] != 1 && s["xt"]["yxzt"] != 4; ++i) {
      game->send(R"({"step": 10})");
      s = state(*game);
    }
    if (s["xt"]["yxzt"] == 4 && s["xt"]["yxms"] == 1) {
      EXPECT_EQ(tap(*game, "ydjm/wjwfyd/gb")["ok"], true);
    }
    return game;
  }
  // Taps lane i (0-4) and lets the launched block travel.
  static void launch(e2e::DriverProcess& g, int i, int frames = 30) {
    ASSERT_EQ(tap(g, "wzbj/jg[" + std::to_string(i) + "]")["ok"], true);
    step(g, frames);
  }
  // The lowest resting cell of each column (by x), as the launched block meets it.
  static std::map<int, json> bottoms(const json& s) {
    std::map<int, json> low;
    for (const json& c : s["board"]) {
      const int col = static_cast<int>(std::lround((c["x"].get<double>() + 368) / 184));
      if (c["zt"] != 0) continue;
      if (!low.count(col) || c["y"] < low[col]["y"]) low[col] = c;
    }
    return low;
  }
  std::string dir;
};

TEST_F(BoardPlay, ALaunchRisesAndRestsUnderTheStack) {
  auto g = play({"--play-level", "1"});
  step(*g, 20);  // the screen's first launch cooldown
  json s = state(*g);
  ASSERT_EQ(s["xt"]["yxzt"], 1) << g->error_output();
  EXPECT_EQ(s["screens"]["yxjm"], true);
  EXPECT_EQ(s["jd"]["hp"], 25);  // no hearts spent
  const auto before = bottoms(s);
  ASSERT_TRUE(before.count(2));
  const int fs = s["previews"][0]["fs"];
  launch(*g, 2);
  s = state(*g);
  EXPECT_EQ(s["xt"]["fssl"], 1);
  // Either it rests right under the old bottom cell of column 2, or it merged with it.
  const json low = bottoms(s)[2];
  const double under = before.at(2)["y"].get<double>() - 180;
  if (before.at(2)["fs"] != fs) {
    EXPECT_EQ(low["fs"], fs);
    EXPECT_NEAR(low["y"].get<double>(), under, 10.0);  // the board moved a little meanwhile
  }
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(BoardPlay, EqualBlocksMergeIntoDoubleAndScore) {
  auto g = play({"--play-level", "0"});
  // Launch where the preview meets its equal; after a few tries a merge has happened.
  for (int k = 0; k < 12 && state(*g)["xt"]["dqfs"] == 0; ++k) {
    const json s = state(*g);
    const int fs = s["previews"][0]["fs"];
    int lane = 0;
    for (auto& [col, c] : bottoms(s))
      if (c["fs"] == fs && c["lx"] == 1 && col >= 0 && col < 5) lane = col;
    launch(*g, lane, 40);
  }
  const json s = state(*g);
  ASSERT_GT(s["xt"]["dqfs"], 0) << g->error_output();
  bool doubled = false;
  for (const json& c : s["board"]) doubled = doubled || c["fs"] == s["xt"]["dqfs"] || c["fs"] >= 4;
  EXPECT_TRUE(doubled);
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(BoardPlay, TheSinkingBoardReachesTheLossLine) {
  auto g = play({"--play-level", "1"});
  json s;
  for (int i = 0; i < 40; ++i) {
    step(*g, 120);
    s = state(*g);
    if (s["xt"]["yxzt"] != 1) break;
  }
  EXPECT_EQ(s["xt"]["yxzt"], 2);
  EXPECT_EQ(s["screens"]["zbjm"], true);
  EXPECT_EQ(s["ydzt"], 1);
  EXPECT_LT(s["board_y"].get<double>(), -800);
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(BoardPlay, ReachingTheTargetsWinsHalfASecondLaterWithTwentyFiveCoins) {
  // Level 0 asks for 128 points: a greedy player merges its way there.
  auto g = play({"--play-level", "0"});
  json s = state(*g);
  const int target = s["gk"]["fstj"];
  for (int k = 0; k < 300 && s["xt"]["dqfs"] < target && s["xt"]["yxzt"] == 1; ++k) {
    const int fs = s["previews"][0]["fs"];
    int lane = -1;
    double highest = -1e9;
    for (auto& [col, c] : bottoms(s)) {
      if (col < 0 || col > 4) continue;
      if (c["fs"] == fs && c["lx"] == 1) lane = col;
    }
    if (lane < 0)  // no equal: the column whose stack ends highest has the most room
      for (auto& [col, c] : bottoms(s))
        if (col >= 0 && col < 5 && c["y"].get<double>() > highest) {
          highest = c["y"].get<double>();
          lane = col;
        }
    if (tap(*g, "wzbj/jg[" + std::to_string(lane < 0 ? 2 : lane) + "]")["ok"] != true) break;
    step(*g, 20);
    s = state(*g);
  }
  ASSERT_GE(s["xt"]["dqfs"], target) << "score " << s["xt"]["dqfs"];
  EXPECT_EQ(s["xt"]["yxzt"], 1);  // the win waits half a second
  EXPECT_GE(s["xt"]["dqjb"], 25);
  step(*g, 31);
  s = state(*g);
  EXPECT_EQ(s["xt"]["yxzt"], 3);
  EXPECT_EQ(s["screens"]["zbjm"], true);
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(BoardPlay, PushUpAndMergeProp) {
  auto g = play({"--play-level", "5"});
  json s = state(*g);
  const int tl = s["jd"]["tl"], hc = s["jd"]["hc"];
  const double y = s["board_y"];
  ASSERT_EQ(tap(*g, "yxjm/tlkg")["ok"], true);
  step(*g, 60);
  s = state(*g);
  EXPECT_EQ(s["jd"]["tl"], tl - 1);
  EXPECT_EQ(s["ydzt"], 2);
  EXPECT_GT(s["board_y"].get<double>(), y + 200);  // 250 units per second upward

  tap(*g, "yxjm/hckg");  // within the shared cooldown: nothing
  EXPECT_EQ(state(*g)["jd"]["hc"], hc);
  step(*g, 250);
  ASSERT_EQ(tap(*g, "yxjm/hckg")["ok"], true);
  s = state(*g);
  EXPECT_EQ(s["jd"]["hc"], hc - 1);
  EXPECT_EQ(s["previews"][0]["hc"], true);
  EXPECT_EQ(g->send(R"({"find": "yxjm/fkhctx"})")["active"], true);
  tap(*g, "wzbj/jg[2]");
  s = state(*g);
  bool shot = false;
  for (const json& c : s["board"])
    for (const json& m : c["marks"]) shot = shot || m == "hc";
  EXPECT_TRUE(shot);
  EXPECT_EQ(s["previews"][0]["hc"], false);
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(BoardPlay, EndlessGameCountsSeconds) {
  auto g = play({"--play-endless"});
  json s = state(*g);
  ASSERT_EQ(s["xt"]["yxms"], 1);
  EXPECT_EQ(s["gk"]["bh"], 2);
  step(*g, 130);
  EXPECT_EQ(state(*g)["xt"]["sj"], 2);
  EXPECT_EQ(g->finish(), 0);
}

}  // namespace
