// The start of the game as a player meets it, through the driver: a fresh data folder opens on
// the agreement screen, and so does a record that has not agreed yet; tick, agree, and a player
// past the tutorial goes on through the splash and the loading screen to the main menu (a first
// run goes to the tutorial instead, see tutorial_first_run_test.cpp); refusing quits; the two
// texts open and close.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "driver_process.h"

namespace {

using e2e::find;
using e2e::state;
using e2e::tap;
using json = nlohmann::json;

class MenusStart : public ::testing::Test {
 protected:
  void SetUp() override { dir = e2e::fresh_folder(); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

TEST_F(MenusStart, TickAgreeAndTheGameReachesTheMainMenu) {
  e2e::write_save(dir, {{"qdxy", false}});
  e2e::DriverProcess game(e2e::drive_args(dir));
  ASSERT_EQ(game.send(R"({"step": 1})")["ok"], true) << game.error_output();
  json s = state(game);
  EXPECT_EQ(s["screens"]["xyjm"], true);
  EXPECT_EQ(s["screens"]["zjm"], false);
  EXPECT_EQ(s["jd"]["qdxy"], false);

  const json refused = tap(game, "xyjm/tykg");  // not ticked yet: agree cannot be pressed
  EXPECT_EQ(refused["ok"], false);
  EXPECT_EQ(refused["error"], "not interactable");

  ASSERT_EQ(tap(game, "xyjm/qykg")["ok"], true);
  EXPECT_EQ(state(game)["jd"]["qdxy"], true);
  ASSERT_EQ(tap(game, "xyjm/tykg")["ok"], true);
  EXPECT_EQ(state(game)["screens"]["xyjm"], false);

  // Splash, then at least 1.2 s of loading, then the main menu with the coin bar.
  bool menu = false, loading = false;
  for (int i = 0; i < 40 && !menu; ++i) {
    game.send(R"({"step": 30})");
    s = state(game);
    menu = s["screens"]["zjm"] == true;
    loading = loading || s["screens"]["jzjm"] == true;
  }
  ASSERT_TRUE(menu) << game.error_output();
  EXPECT_TRUE(loading);  // it lasts 1.2 s, longer than one 30-frame step
  s = state(game);
  EXPECT_EQ(s["screens"]["jbxx"], true);
  EXPECT_EQ(s["screens"]["jzjm"], false);
  EXPECT_EQ(s["jd"]["qdxy"], true);
  EXPECT_EQ(find(game, "zjm/lvwz")["text"], "lv.1");
  EXPECT_EQ(find(game, "zjm/hpwz")["text"], "25");
  EXPECT_EQ(find(game, "jbxxjm/jbwz")["text"], "0");
  EXPECT_EQ(game.finish(), 0);
}

TEST_F(MenusStart, IdlingFifteenSecondsOnTheMenuShowsAnInterstitial) {
  const std::string settings = dir + "/settings.json";
  std::ofstream(settings) << R"({"ads": {"standin": {"fill_rate": 1}}})";
  auto args = e2e::drive_args(dir);
  args.insert(args.end(), {"--settings", settings});
  e2e::write_save(dir);
  e2e::DriverProcess game(args);
  for (int i = 0; i < 40 && state(game)["screens"]["zjm"] != true; ++i) game.send(R"({"step": 30})");
  ASSERT_EQ(state(game)["screens"]["zjm"], true) << game.error_output();
  game.send(R"({"step": 600})");
  ASSERT_EQ(tap(game, "zjm/bjt")["ok"], true);  // a touch after 10 s starts the 15 s again
  game.send(R"({"step": 600})");
  EXPECT_EQ(state(game)["ads"]["showing"], nullptr);
  game.send(R"({"step": 310})");
  EXPECT_EQ(state(game)["ads"]["showing"], "interstitial");
  EXPECT_EQ(game.finish(), 0);
}

TEST_F(MenusStart, TheTextsOpenAboveTheAgreementAndClose) {
  e2e::DriverProcess game(e2e::drive_args(dir));
  game.send(R"({"step": 1})");
  ASSERT_EQ(tap(game, "xyjm/yszcxs")["ok"], true);
  EXPECT_EQ(find(game, "ysjm/yszc")["active"], true);
  EXPECT_EQ(find(game, "ysjm/yhxy")["active"], false);
  // A finger on the middle of the screen now lands on the policy page, not the agreement.
  const std::string hit = game.send(R"({"tap_at": [0, 0]})")["hit"];
  EXPECT_EQ(hit.rfind("uiroot/ysjm/yszc", 0), 0u) << hit;
  ASSERT_EQ(tap(game, "ysjm/yszcgb")["ok"], true);
  EXPECT_EQ(find(game, "ysjm")["active"], false);
  ASSERT_EQ(tap(game, "xyjm/yhxyxs")["ok"], true);
  EXPECT_EQ(find(game, "ysjm/yhxy")["active"], true);
  EXPECT_EQ(find(game, "ysjm/yszc")["active"], false);
  EXPECT_EQ(game.finish(), 0);
}

TEST_F(MenusStart, RefusingQuitsTheGame) {
  const e2e::Finished f =
      e2e::run_to_end(e2e::drive_args(dir), "{\"step\": 1}\n{\"tap\": \"xyjm/jjkg\"}\n{\"step\": 1}\n");
  EXPECT_EQ(f.code, 0) << f.err;
  // The refusal is answered, then the game is gone: the last step gets no answer.
  EXPECT_EQ(std::count(f.out.begin(), f.out.end(), '\n'), 2) << f.out;
}

}  // namespace
