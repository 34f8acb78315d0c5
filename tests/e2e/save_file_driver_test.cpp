// The save file abused as a tester would, through the real binary: values edited out of range, a
// save kept behind a symbolic link (followed, or leading nowhere), and a session that saves on
// both sides of midnight.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver_process.h"

namespace {

namespace fs = std::filesystem;
using e2e::find;
using e2e::state;
using e2e::tap;
using json = nlohmann::json;

json read_json(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str(), nullptr, /*allow_exceptions=*/false);
}

// Lines of the log that contain part.
int lines_with(const std::string& log, const std::string& part) {
  std::istringstream in(log);
  int n = 0;
  for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
  return n;
}

class SaveFileDriver : public ::testing::Test {
 protected:
  void SetUp() override { dir = e2e::fresh_folder(); }
  void TearDown() override { fs::remove_all(dir); }

  static std::vector<std::string> args_at(const std::string& data_dir, const std::string& clock) {
    auto a = e2e::drive_args(data_dir);
    a.insert(a.end(), {"--clock", clock});  // the last --clock given wins
    return a;
  }
  // From the main menu: the classic preparation, then its start button (which saves at once).
  static void start_a_classic_game(e2e::DriverProcess& game) {
    ASSERT_EQ(tap(game, "zjm/jdmskg")["ok"], true);
    ASSERT_EQ(tap(game, "zbjm/kskg")["ok"], true);
    e2e::past_the_ads(game);
  }
  std::string dir;
};

TEST_F(SaveFileDriver, OutOfRangeValuesTakeTheirNearestBoundAndTheGamePlaysOn) {
  const json fields = {{"dqgk", -5}, {"hp", 30},   {"jb", -1},     {"zs", -3},    {"tl", -2},
                       {"hc", -1},   {"fhcs", -1}, {"fkpfbh", 99}, {"ztpfbh", -1}};
  e2e::write_save(dir, fields);
  e2e::DriverProcess game(e2e::drive_args(dir));
  ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  const json jd = state(game)["jd"];
  const json expected = {{"dqgk", 0}, {"hp", 25},  {"jb", 0},     {"zs", 0},    {"tl", 0},
                         {"hc", 0},   {"fhcs", 0}, {"fkpfbh", 0}, {"ztpfbh", 0}};
  for (const auto& [key, value] : expected.items()) {
    EXPECT_EQ(jd[key], value) << key;
    EXPECT_EQ(lines_with(game.error_output(), "field '" + key + "'"), 1) << key;
  }
  EXPECT_EQ(find(game, "zjm/lvwz")["text"], "lv.1");
  EXPECT_EQ(find(game, "jbxxjm/jbwz")["text"], "0");

  // Level −5 used to leave the start button re-showing the panel: now level 1 starts.
  start_a_classic_game(game);
  game.send(R"({"step": 10})");
  const json s = state(game);
  EXPECT_EQ(s["xt"]["yxzt"], 1) << game.error_output();
  EXPECT_EQ(s["screens"]["yxjm"], true);
  EXPECT_EQ(s["jd"]["hp"], 20);
  EXPECT_EQ(game.finish(), 0);
}

TEST_F(SaveFileDriver, TheLargestLevelNumberAndNegativeHeartsAreHeldAtTheirBounds) {
  e2e::write_save(dir, {{"dqgk", 2147483647}, {"hp", -100}});
  e2e::DriverProcess game(e2e::drive_args(dir));
  ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  EXPECT_EQ(find(game, "zjm/lvwz")["text"], "lv.1000000");  // not "lv.-2147483648"
  EXPECT_EQ(find(game, "zjm/hpwz")["text"], "0");
  EXPECT_EQ(lines_with(game.error_output(), "field 'dqgk'"), 1);
  EXPECT_EQ(lines_with(game.error_output(), "field 'hp'"), 1);
  // No heart debt: the first heart comes back after one countdown of play.
  game.send(R"({"step": 10801})");
  EXPECT_EQ(state(game)["jd"]["hp"], 1);
  EXPECT_EQ(game.finish(), 0);
}

TEST_F(SaveFileDriver, ALinkedSaveIsPlayedAndSavedWhereItPoints) {
  const fs::path synced = dir + "/synced", data = dir + "/data";
  fs::create_directories(synced);
  fs::create_directories(data);
  e2e::write_save(synced.string(), {{"jb", 4321}});
  fs::create_symlink(synced / "wjsj.json", data / "wjsj.json");

  e2e::DriverProcess game(e2e::drive_args(data.string()));
  ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  EXPECT_EQ(find(game, "jbxxjm/jbwz")["text"], "4321");
  start_a_classic_game(game);
  EXPECT_EQ(state(game)["jd"]["hp"], 20);
  EXPECT_EQ(game.finish(), 0);

  EXPECT_TRUE(fs::is_symlink(data / "wjsj.json"));
  EXPECT_EQ(read_json(synced / "wjsj.json")["hp"], 20);
  const json backup = read_json(synced / "wjsj.json.bak");
  EXPECT_EQ(backup["jb"], 4321);  // the file as it was before the start took five hearts
  EXPECT_FALSE(backup.contains("hp"));
  EXPECT_FALSE(fs::exists(data / "wjsj.json.bak"));
}

// A link into a synced folder that is not mounted yet: the game says so and plays a new record,
// but neither replaces the link nor writes into the empty folder; once the folder is back, the
// player's own record loads.
TEST_F(SaveFileDriver, ALinkThatLeadsNowhereIsNeitherReplacedNorWrittenThrough) {
  const fs::path synced = dir + "/synced", data = dir + "/data";
  fs::create_directories(synced);
  fs::create_directories(data);
  fs::create_symlink(synced / "wjsj.json", data / "wjsj.json");
  {
    e2e::DriverProcess game(e2e::drive_args(data.string()));
    game.send(R"({"step": 1})");
    EXPECT_EQ(lines_with(game.error_output(), "wjsj.json cannot be read"), 1) << game.error_output();
    EXPECT_EQ(state(game)["screens"]["xyjm"], true);  // a new record has not agreed yet
    ASSERT_EQ(tap(game, "xyjm/qykg")["ok"], true);
    ASSERT_EQ(tap(game, "xyjm/tykg")["ok"], true);  // agreeing saves at once
    game.send(R"({"step": 300})");                  // splash, loading, the tutorial's welcome
    EXPECT_EQ(game.finish(), 0);
  }
  EXPECT_EQ(fs::read_symlink(data / "wjsj.json"), synced / "wjsj.json");
  EXPECT_TRUE(fs::is_empty(synced));
  for (const char* kept : {"wjsj.json.bak", "wjsj.json.tmp", "wjsj.json.corrupt"})
    EXPECT_FALSE(fs::exists(data / kept)) << kept;

  e2e::write_save(synced.string(), {{"jb", 777}});
  e2e::DriverProcess game(e2e::drive_args(data.string()));
  ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  EXPECT_EQ(find(game, "jbxxjm/jbwz")["text"], "777");
  EXPECT_EQ(game.finish(), 0);
}

// Saved at 23:50 and again after midnight: the second save runs the day start before it stamps
// the time, so the next start that day finds the new day already begun and a sign-in offered.
TEST_F(SaveFileDriver, ASaveAfterMidnightStartsTheNewDay) {
  e2e::write_save(dir, {{"jlsj", "2026-12-23 23:50:00"},  // no time away: the countdown stays
                        {"kyqd", false},
                        {"hyd", 60},
                        {"fhcs", 0},
                        {"hfdjs", 10.0}});  // the first heart of the game comes back after 10 s
  {
    e2e::DriverProcess game(args_at(dir, "2026-12-23T23:50:00"));
    ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
    start_a_classic_game(game);  // saves at 23:50
    const json before = read_json(dir + "/wjsj.json");
    EXPECT_EQ(before["jlsj"].get<std::string>().substr(0, 13), "2026-12-23 23");
    EXPECT_EQ(before["hyd"], 60);

    ASSERT_EQ(game.send(R"({"clock": "2026-12-24T00:05:00"})")["ok"], true);
    game.send(R"({"step": 700})");  // the heart comes back and the game saves
    const json jd = state(game)["jd"];
    EXPECT_EQ(jd["jlsj"].get<std::string>().substr(0, 13), "2026-12-24 00");
    EXPECT_EQ(jd["kyqd"], true);
    EXPECT_EQ(jd["hyd"], 0);
    EXPECT_EQ(jd["fhcs"], 3);
    EXPECT_EQ(game.finish(), 0);
  }
  EXPECT_EQ(read_json(dir + "/wjsj.json")["kyqd"], true);

  e2e::DriverProcess game(args_at(dir, "2026-12-24T00:20:00"));
  ASSERT_TRUE(e2e::to_the_menu(game)) << game.error_output();
  const json jd = state(game)["jd"];
  EXPECT_EQ(jd["kyqd"], true);
  EXPECT_EQ(jd["hyd"], 0);
  EXPECT_EQ(game.finish(), 0);
}

}  // namespace
