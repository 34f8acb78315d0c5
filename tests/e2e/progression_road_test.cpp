// The screens around the main menu as a player meets them, through the driver: a first run and
// veterans each reach the shop, both skin screens, the sign-in, the tasks and the settings from the
// menu and come back; along the way they sign in by video, buy hearts with coins, see owned skins
// listed first, and choose a skin and a theme that the next game shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "driver_process.h"
#include "road_fixture.h"  // launch

namespace {

using e2e::find;
using e2e::state;
using e2e::tap;
using json = nlohmann::json;

class ProgressionRoad : public ::testing::Test {
 protected:
  void SetUp() override { dir = e2e::fresh_folder(); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Each menu button opens its screen, and that screen's close button leads back to the menu.
  static void visit_every_screen(e2e::DriverProcess& game) {
    struct Door {
      const char* button;
      const char* field;
      const char* panel;
    };
    const Door doors[] = {{"sdkg", "sdjm", "sdjm"}, {"hpkg", "sdjm", "sdjm"},       {"tlkg", "sdjm", "sdjm"},
                          {"hckg", "sdjm", "sdjm"}, {"fkpfkg", "fkpfjm", "fkpfjm"}, {"ztpfkg", "ztpfjm", "ztpfjm"},
                          {"qdkg", "qdjm", "qdjm"}, {"rwkg", "rwjm", "rwjm"},       {"szkg", "szjm", "szjm"}};
    for (const Door& d : doors) {
      SCOPED_TRACE(d.button);
      ASSERT_EQ(tap(game, std::string("zjm/") + d.button)["ok"], true);
      game.send(R"({"step": 3})");
      for (const json& dialog : state(game)["dialogs"]) {  // a hint the screen shows as it opens
        EXPECT_EQ(dialog, "点击宝箱领取活跃奖励");
        tap(game, "qrjm/qdkg");
      }
      json s = state(game);
      EXPECT_EQ(s["screens"][d.field], true);
      ASSERT_EQ(tap(game, std::string(d.panel) + "/gb")["ok"], true);
      game.send(R"({"step": 3})");
      s = state(game);
      EXPECT_EQ(s["screens"][d.field], false);
      EXPECT_EQ(s["screens"]["zjm"], true);
      EXPECT_TRUE(s["dialogs"].empty());
    }
  }

  std::string dir;
};

TEST_F(ProgressionRoad, AFirstRunMeetsTheSignInThenTheTasksHintAndReachesEveryScreen) {
  {  // the first run: agree, then the welcome over the first level
    e2e::DriverProcess game(e2e::drive_args(dir));
    game.send(R"({"step": 1})");
    tap(game, "xyjm/qykg");
    tap(game, "xyjm/tykg");
    e2e::play_until_shown(game, "ydjm");
    ASSERT_EQ(tap(game, "ydjm/zbkg")["ok"], true) << game.error_output();
    EXPECT_EQ(game.finish(), 0);
  }
  e2e::DriverProcess game(e2e::drive_args(dir));
  ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  json s = state(game);
  EXPECT_EQ(s["screens"]["qdjm"], true);  // a sign-in is due on the first day
  ASSERT_EQ(tap(game, "qdjm/gb")["ok"], true);
  EXPECT_TRUE(e2e::shown(game, "ydjm/rwyd"));  // closing it points at the tasks
  ASSERT_EQ(tap(game, "ydjm/gb")["ok"], true);
  s = state(game);
  EXPECT_EQ(s["screens"]["ydjm"], false);
  EXPECT_EQ(s["xt"]["qdts"], false);
  visit_every_screen(game);
  EXPECT_EQ(state(game)["screens"]["qdjm"], false);  // the menu did not pop the sign-in up again
  EXPECT_EQ(game.finish(), 0);
}

TEST_F(ProgressionRoad, AVeteranSignsInOnANewDayByVideo) {
  // Signed in yesterday: today's sign-in is the second day of the streak, two block skins.
  e2e::write_save(dir, {{"jlsj", "2026-12-22 10:00:00"}, {"qdsj", "2026-12-22 09:00:00"}, {"qdts", 1}});
  e2e::DriverProcess game(e2e::drive_args(dir));
  ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  json s = state(game);
  ASSERT_EQ(s["screens"]["qdjm"], true);

  ASSERT_EQ(tap(game, "qdjm/spqd")["ok"], true);
  for (int i = 0; i < 40 && state(game)["dialogs"].empty(); ++i) {
    tap(game, "AdOverlay/AdClose");
    game.send(R"({"step": 15})");
  }
  s = state(game);
  ASSERT_EQ(s["dialogs"].size(), 1u) << game.error_output();
  EXPECT_EQ(s["dialogs"][0], "恭喜获得!\n方块皮肤x1x2");
  EXPECT_EQ(s["jd"]["qdts"], 2);
  EXPECT_EQ(s["jd"]["kyqd"], false);
  int owned = 0;
  for (const json& p : s["jd"]["fkpflb"]) owned += p["zt"] == 1;
  EXPECT_EQ(owned, 3);                            // skin 0 and the two drawn
  ASSERT_EQ(tap(game, "qrjm/qdkg")["ok"], true);  // confirming closes the sign-in
  s = state(game);
  EXPECT_EQ(s["screens"]["qdjm"], false);
  EXPECT_EQ(s["screens"]["zjm"], true);
  visit_every_screen(game);
  EXPECT_EQ(game.finish(), 0);
}

TEST_F(ProgressionRoad, AVeteranBuysHeartsAndSeesOwnedSkinsFirst) {
  json skins = json::array();
  for (int b = 0; b < 10; ++b) skins.push_back({{"lx", 0}, {"bh", b}, {"zt", b == 0 || b == 3 ? 1 : 0}, {"jg", 8192}});
  e2e::write_save(dir, {{"hp", 22}, {"jb", 200}, {"fkpflb", skins}, {"fkpfbh", 3}});
  e2e::DriverProcess game(e2e::drive_args(dir));
  ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  json s = state(game);

  // Five hearts for exactly 200 coins at 22 hearts: 25 hearts, no coins left.
  ASSERT_EQ(tap(game, "zjm/hpkg")["ok"], true);
  ASSERT_EQ(tap(game, "sdgz0/jblqkg")["ok"], true);
  s = state(game);
  EXPECT_EQ(s["jd"]["hp"], 25);
  EXPECT_EQ(s["jd"]["jb"], 0);
  ASSERT_EQ(s["dialogs"].size(), 1u);
  EXPECT_EQ(s["dialogs"][0], "已获得\n生命:5");
  tap(game, "qrjm/qdkg");
  tap(game, "sdjm/gb");

  // Skins 0 and 3 owned: 3, 0, then the locked ones in order; the chosen one is marked.
  ASSERT_EQ(tap(game, "zjm/fkpfkg")["ok"], true);
  game.send(R"({"step": 2})");
  const json names = game.send(R"({"children": "fkpfjm/gzbj"})")["names"];
  EXPECT_EQ(names, json({"fkpfgz3", "fkpfgz0", "fkpfgz1", "fkpfgz2", "fkpfgz4", "fkpfgz5", "fkpfgz6", "fkpfgz7",
                         "fkpfgz8", "fkpfgz9"}));
  EXPECT_TRUE(e2e::shown(game, "fkpfgz3/xz"));
  EXPECT_FALSE(e2e::shown(game, "fkpfgz0/xz"));
  tap(game, "fkpfjm/gb");

  visit_every_screen(game);
  EXPECT_EQ(game.finish(), 0);
}

TEST_F(ProgressionRoad, ASkinAndAThemeChosenOnTheirScreensAreKeptAndShowInTheNextGame) {
  json blocks = json::array(), themes = json::array();
  for (int b = 0; b < 10; ++b) blocks.push_back({{"lx", 0}, {"bh", b}, {"zt", b == 0 || b == 3 ? 1 : 0}, {"jg", 8192}});
  for (int b = 0; b < 21; ++b) themes.push_back({{"lx", 1}, {"bh", b}, {"zt", b == 0 ? 1 : 0}, {"jg", 8192}});
  e2e::write_save(dir, {{"jb", 8192}, {"fkpflb", blocks}, {"ztpflb", themes}});
  {
    e2e::DriverProcess game(e2e::drive_args(dir));
    ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
    ASSERT_EQ(tap(game, "zjm/fkpfkg")["ok"], true);
    ASSERT_EQ(tap(game, "fkpfgz3/xzkg")["ok"], true);  // owned: chosen
    tap(game, "fkpfjm/gb");
    ASSERT_EQ(tap(game, "zjm/ztpfkg")["ok"], true);
    ASSERT_EQ(tap(game, "ztpfgz2/sdkg")["ok"], true);  // bought with exactly its price, and chosen
    const json s = state(game);
    EXPECT_EQ(s["jd"]["jb"], 0);
    EXPECT_EQ(s["jd"]["ztpfbh"], 2);
    EXPECT_EQ(s["jd"]["fkpfbh"], 3);
    EXPECT_EQ(find(game, "ztpfjm/ztk/zttp")["sprite"], "ztpftp/2");
    // Quit at once: the choice must already be in the save file.
  }
  auto args = e2e::drive_args(dir);
  args.insert(args.end(), {"--play-level", "1"});
  e2e::DriverProcess game(args);
  json s = state(game);
  for (int i = 0; i < 60 && s["xt"]["yxzt"] != 1; ++i) {
    tap(game, "AdOverlay/AdClose");
    game.send(R"({"step": 15})");
    s = state(game);
  }
  ASSERT_EQ(s["xt"]["yxzt"], 1) << game.error_output();
  EXPECT_EQ(find(game, "yxjm/zttp")["sprite"], "ztpftp/2");
  ASSERT_FALSE(s["previews"].empty());
  for (const json& p : s["previews"]) EXPECT_EQ(p["pf"], 3);
  e2e::launch(game, 2);
  game.send(R"({"step": 30})");
  s = state(game);
  int numbered = 0;
  for (const json& c : s["board"])
    if (c["lx"] == 1) {  // the level's blocks and the launched one alike
      EXPECT_EQ(c["pf"], 3);
      ++numbered;
    }
  EXPECT_GT(numbered, 20);
}

}  // namespace
