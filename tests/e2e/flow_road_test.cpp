// The level flow through the real binary, as a player walks it: from the main menu's classic
// button to the preparation, the start that takes five hearts, pause and continue; and with too
// few hearts the hearts panel instead of a game.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "driver_process.h"

namespace {

using e2e::find;
using e2e::state;
using e2e::tap;
using json = nlohmann::json;

// Each test gets a data folder of its own. The DriverProcess is a local of the test body, so it is
// destroyed before TearDown removes the folder, even when a failed ASSERT returns early.
class FlowRoad : public ::testing::Test {
 protected:
  void SetUp() override { dir = e2e::fresh_folder(); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

TEST_F(FlowRoad, ClassicPreparationStartPauseAndContinue) {
  e2e::write_save(dir);
  e2e::DriverProcess game(e2e::drive_args(dir));
  ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  ASSERT_EQ(tap(game, "zjm/jdmskg")["ok"], true);
  game.send(R"({"step": 1})");
  EXPECT_EQ(state(game)["screens"]["zbjm"], true);
  EXPECT_EQ(find(game, "zbjm/lvwz")["text"], "lv.1");
  EXPECT_EQ(find(game, "zbjm/gkfswz")["text"], "128");
  EXPECT_EQ(find(game, "zbjm/lpxx")["active"], true);
  EXPECT_EQ(find(game, "zbjm/ggkskg")["active"], false);
  ASSERT_EQ(tap(game, "zbjm/tlkg")["ok"], true);
  EXPECT_EQ(find(game, "zbjm/ggkskg")["active"], true);

  ASSERT_EQ(tap(game, "zbjm/kskg")["ok"], true);
  // An advertisement may cover the game after the start; the state is read only once none does.
  e2e::past_the_ads(game);
  game.send(R"({"step": 10})");
  json s = state(game);
  // The save starts with 25 hearts and the start takes five: 25 - 5 = 20.
  EXPECT_EQ(s["jd"]["hp"], 20);
  EXPECT_EQ(s["screens"]["zbjm"], false);
  EXPECT_EQ(s["screens"]["yxjm"], true);
  EXPECT_EQ(s["xt"]["yxzt"], 1);
  EXPECT_FALSE(s["board"].empty());

  ASSERT_EQ(tap(game, "yxjm/ztkg")["ok"], true);
  // No step between the tap and this read: pausing must take effect within the tap itself, as must
  // continuing below.
  s = state(game);
  EXPECT_EQ(s["xt"]["yxzt"], 0);
  EXPECT_EQ(s["screens"]["zbjm"], true);
  EXPECT_EQ(find(game, "zbjm/jxkg")["active"], true);
  ASSERT_EQ(tap(game, "zbjm/jxkg")["ok"], true);
  s = state(game);
  EXPECT_EQ(s["xt"]["yxzt"], 1);
  EXPECT_EQ(s["screens"]["zbjm"], false);
  EXPECT_EQ(game.finish(), 0);
}

TEST_F(FlowRoad, WithFourHeartsTheStartShowsTheHeartsPanelAndSpendsNothing) {
  // Four hearts is one short of the price, the closest failing case.
  e2e::write_save(dir, {{"hp", 4}, {"hfdjs", 95.0}});
  e2e::DriverProcess game(e2e::drive_args(dir));
  ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  ASSERT_EQ(tap(game, "zjm/jdmskg")["ok"], true);
  ASSERT_EQ(tap(game, "zbjm/kskg")["ok"], true);
  game.send(R"({"step": 2})");
  const json s = state(game);
  EXPECT_EQ(s["jd"]["hp"], 4);
  EXPECT_EQ(s["screens"]["zbjm"], true);
  EXPECT_EQ(s["screens"]["yxjm"], false);
  EXPECT_EQ(find(game, "zbjm/djsyq")["active"], true);
  // Only the minutes are compared, because frames pass on the way here. Reaching the menu takes at
  // most 40 x 30 = 1200 frames, 20 seconds at 60 a second, so a countdown from 95 seconds still
  // reads at least 01:14.
  EXPECT_EQ(find(game, "zbjm/djswz")["text"].get<std::string>().substr(0, 3), "01:");
  ASSERT_EQ(tap(game, "zbjm/djsgb")["ok"], true);
  EXPECT_EQ(find(game, "zbjm/djsyq")["active"], false);
  EXPECT_EQ(game.finish(), 0);
}

}  // namespace
