// The first run as a player meets it, through the driver: agreement, splash, loading, then the
// tutorial's welcome over the prepared first level instead of the menu; its chain 0 → 3 → 4 → 5
// starts play without spending hearts, the start shows the first-launch hint 19, its button
// launches, the first merge shows hint 20, and each shown step is in the save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "driver_process.h"

namespace {

using json = nlohmann::json;

class TutorialFirstRun : public ::testing::Test {
 protected:
  void SetUp() override { dir = e2e::fresh_folder(); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The steps marked done in the save file on disk.
  std::vector<int> saved_done() const {
    std::ifstream in(dir + "/wjsj.json");
    std::vector<int> out;
    if (!in) return out;
    const json jd = json::parse(in);
    for (const json& yd : jd["ydlb"])
      if (yd["wc"] == true) out.push_back(yd["bh"]);
    return out;
  }
  // Presses a hint's button after a moment of reading, then lets a few frames run.
  static void finish(e2e::DriverProcess& game, const std::string& button) {
    game.send(R"({"step": 30})");
    ASSERT_EQ(tap(game, "ydjm/" + button)["ok"], true) << button;
    game.send(R"({"step": 2})");
  }
  std::string dir;
};

TEST_F(TutorialFirstRun, WelcomeChainStartsPlayThenTheFirstLaunchesAreShown) {
  e2e::DriverProcess game(e2e::drive_args(dir));
  game.send(R"({"step": 1})");
  ASSERT_EQ(tap(game, "xyjm/qykg")["ok"], true);
  ASSERT_EQ(tap(game, "xyjm/tykg")["ok"], true);

  // The splash overlay may take a moment to load; close it once it is there, then loading runs.
  bool splash = false;
  for (int i = 0; i < 20 && !splash; ++i) {
    game.send(R"({"step": 15})");
    splash = state(game)["ads"]["showing"] == "splash";
  }
  ASSERT_TRUE(splash) << game.error_output();
  ASSERT_EQ(tap(game, "AdOverlay/AdClose")["ok"], true);
  json s;
  for (int i = 0; i < 40; ++i) {
    game.send(R"({"step": 15})");
    s = state(game);
    if (s["screens"]["ydjm"] == true) break;
  }
  ASSERT_EQ(s["screens"]["ydjm"], true) << game.error_output();
  EXPECT_TRUE(e2e::shown(game, "ydjm/zbyd"));
  EXPECT_EQ(s["screens"]["zjm"], false);  // no menu, no coin bar on a first run
  EXPECT_EQ(s["screens"]["jbxx"], false);
  EXPECT_EQ(s["screens"]["yxjm"], true);  // the first level lies prepared behind it
  EXPECT_FALSE(s["board"].empty());
  EXPECT_EQ(s["xt"]["yxzt"], 4);
  EXPECT_EQ(s["jd"]["hp"], 25);

  finish(game, "zbkg");
  EXPECT_TRUE(e2e::shown(game, "ydjm/fkyd"));
  EXPECT_FALSE(e2e::shown(game, "ydjm/zbyd"));
  EXPECT_EQ(saved_done(), (std::vector<int>{0}));  // showing step 3 saved step 0's end
  finish(game, "fkkg");
  EXPECT_TRUE(e2e::shown(game, "ydjm/zsyd"));
  finish(game, "zskg");
  EXPECT_TRUE(e2e::shown(game, "ydjm/fsyd"));
  EXPECT_EQ(game.send(R"({"find": "ydjm/gkfswz"})")["text"], "128");
  EXPECT_EQ(saved_done(), (std::vector<int>{0, 3, 4}));

  // Starting from step 5 spends no hearts; the start shows the first-launch hint at once.
  finish(game, "fskg");
  s = state(game);
  EXPECT_TRUE(e2e::shown(game, "ydjm/sjyd1"));
  EXPECT_EQ(s["jd"]["hp"], 25);
  EXPECT_EQ(s["screens"]["zbjm"], false);
  EXPECT_EQ(s["xt"]["yxzt"], 4);
  EXPECT_EQ(s["xt"]["fssl"], 0);
  EXPECT_EQ(saved_done(), (std::vector<int>{0, 3, 4, 5}));

  // Its button launches in the left column; that block merges and the next hint points on.
  finish(game, "sjkg1");
  for (int i = 0; i < 20 && !e2e::shown(game, "ydjm/sjyd2"); ++i) game.send(R"({"step": 5})");
  s = state(game);
  ASSERT_TRUE(e2e::shown(game, "ydjm/sjyd2"));
  EXPECT_EQ(s["xt"]["fssl"], 1);
  EXPECT_GT(s["xt"]["dqfs"], 0);
  EXPECT_EQ(s["xt"]["yxzt"], 4);
  EXPECT_EQ(saved_done(), (std::vector<int>{0, 3, 4, 5, 19}));
  finish(game, "sjkg2");
  s = state(game);
  EXPECT_EQ(s["xt"]["fssl"], 2);
  EXPECT_EQ(s["jd"]["ydlb"][20]["wc"], true);
  EXPECT_EQ(game.finish(), 0);
}

TEST_F(TutorialFirstRun, AfterTheWelcomeTheNextRunOpensTheMenu) {
  {
    e2e::DriverProcess game(e2e::drive_args(dir));
    game.send(R"({"step": 1})");
    tap(game, "xyjm/qykg");
    tap(game, "xyjm/tykg");
    e2e::play_until_shown(game, "ydjm");
    ASSERT_TRUE(e2e::shown(game, "ydjm/zbyd")) << game.error_output();
    finish(game, "zbkg");  // step 3 shows and saves step 0 as done
    EXPECT_EQ(game.finish(), 0);
  }
  e2e::DriverProcess game(e2e::drive_args(dir));
  EXPECT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  const json s = state(game);
  EXPECT_EQ(s["screens"]["ydjm"], false);
  EXPECT_EQ(game.finish(), 0);
}

}  // namespace
