// Advertising through the real binary with the stand-in network, played as a player would: the
// splash on the way in, a video-paid prop claim, and a run without any fill that still goes on.
// The records have the tutorial behind them, so the way in ends on the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "driver_process.h"

namespace {

using json = nlohmann::json;

std::string settings_file(const std::string& dir, const std::string& ads) {
  const std::string file = dir + "/settings.json";
  std::ofstream(file) << R"({"ads": )" << ads << "}";
  return file;
}

std::vector<std::string> args_with(const std::string& dir, const std::string& settings) {
  auto a = e2e::drive_args(dir);
  a.insert(a.end(), {"--settings", settings});
  return a;
}

using e2e::state;

// A new install's record, except that its tutorial is behind it: the agreement is still to give
// and the first rewarded video is free.
void agreement_due(const std::string& dir) {
  e2e::write_save(dir, {{"qdxy", false}, {"xaz", true}});
}

void accept_agreement(e2e::DriverProcess& g) {
  ASSERT_EQ(g.send(R"({"step": 2})")["ok"], true);
  ASSERT_EQ(g.send(R"({"tap": "xyjm/qykg"})")["ok"], true);
  ASSERT_EQ(g.send(R"({"tap": "xyjm/tykg"})")["ok"], true);
}

TEST(AdsDriver, WithoutAnyFillTheGameStillReachesTheMainMenu) {
  const std::string dir = e2e::fresh_folder();
  agreement_due(dir);
  e2e::DriverProcess game(args_with(dir, settings_file(dir, R"({"standin": {"fill_rate": 0}})")));
  accept_agreement(game);
  game.send(R"({"step": 190})");  // the splash wait (3 s) is over
  json s = state(game);
  EXPECT_EQ(s["screens"]["jzjm"], true) << s.dump();
  EXPECT_EQ(s["ads"], (json{{"showing", nullptr}, {"banner", false}}));
  game.send(R"({"step": 120})");
  s = state(game);
  EXPECT_EQ(s["screens"]["zjm"], true) << s.dump();
  EXPECT_EQ(game.finish(), 0);
  std::filesystem::remove_all(dir);
}

TEST(AdsDriver, AVideoPaidClaimPaysOnceAfterTheVideoCloses) {
  const std::string dir = e2e::fresh_folder();
  const std::string settings = settings_file(dir, R"({"standin": {"video_length": 2, "load_delay": 0.5}})");
  agreement_due(dir);
  {
    // First run: agree, skip the splash by its button, reach the menu.
    e2e::DriverProcess game(args_with(dir, settings));
    accept_agreement(game);
    game.send(R"({"step": 60})");
    EXPECT_EQ(state(game)["ads"]["showing"], "splash");
    EXPECT_EQ(game.send(R"({"tap": "AdOverlay/AdClose"})")["ok"], true);
    game.send(R"({"step": 2})");
    const json s = state(game);
    EXPECT_EQ(s["ads"]["showing"], nullptr);
    EXPECT_EQ(s["screens"]["jzjm"], true);
    EXPECT_EQ(game.finish(), 0);
  }
  {
    // The free first reward of a new record is used up.
    const std::string save = dir + "/wjsj.json";
    json record = json::parse(std::ifstream(save));
    record["xaz"] = false;
    std::ofstream(save) << record.dump(2);
  }
  e2e::DriverProcess game(args_with(dir, settings));
  game.send(R"({"step": 60})");
  EXPECT_EQ(state(game)["ads"]["showing"], "splash");  // the agreement is kept: the splash comes first
  game.send(R"({"step": 400})");
  ASSERT_EQ(state(game)["screens"]["zjm"], true);
  ASSERT_EQ(game.send(R"({"tap": "zjm/jdmskg"})")["ok"], true);
  game.send(R"({"step": 60})");
  EXPECT_EQ(state(game)["ads"]["banner"], true);
  ASSERT_EQ(game.send(R"({"tap": "zbjm/hpkg"})")["ok"], true);
  ASSERT_EQ(game.send(R"({"tap": "zbjm/ggkskg"})")["ok"], true);
  game.send(R"({"step": 2})");
  json s = state(game);
  EXPECT_EQ(s["ads"]["showing"], "rewarded");
  EXPECT_EQ(s["dialogs"].size(), 0u);
  EXPECT_EQ(game.send(json{{"screenshot", dir + "/rewarded.png"}}.dump())["ok"], true);
  game.send(R"({"step": 125})");
  s = state(game);
  EXPECT_EQ(s["ads"]["showing"], nullptr);
  ASSERT_EQ(s["dialogs"].size(), 1u) << s.dump();
  EXPECT_EQ(s["dialogs"][0].get<std::string>().rfind("恭喜获得!\n", 0), 0u);
  game.send(R"({"step": 300})");
  EXPECT_EQ(state(game)["dialogs"].size(), 1u);
  EXPECT_EQ(game.finish(), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
