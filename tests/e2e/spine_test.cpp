// The progress record through the real binary: the first run's save file, hearts credited for
// time in the background, and the day start across a new year.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "driver_process.h"
#include "tests/support/read_file.h"

namespace {

using ojson = nlohmann::ordered_json;

void write(const std::string& file, const std::string& text) {
  std::ofstream(file) << text;
}

std::vector<std::string> args_at(const std::string& dir, const std::string& clock) {
  auto a = e2e::drive_args(dir);
  // drive_args fixes a clock already; the last --clock given wins.
  a.insert(a.end(), {"--clock", clock});
  return a;
}

TEST(Spine, AFirstRunSavesANewRecordWithItsKeysInOrder) {
  const std::string dir = e2e::fresh_folder();
  e2e::DriverProcess game(args_at(dir, "2026-12-23T10:00:00"));
  game.send(R"({"step": 1})");
  game.write("{\"state\": true}\n");
  const ojson snap = ojson::parse(game.read_line().value_or("{}"));  // raw line: key order kept
  ASSERT_EQ(game.finish(), 0);
  const ojson saved = ojson::parse(test_support::read_file(dir + "/wjsj.json"));
  const char* keys[] = {"jlsj",   "qdsj",   "id",     "qdts", "hyd",  "fhcs", "zs",    "swcs", "jscs", "jb",  "zgfs",
                        "fkpfbh", "ztpfbh", "dqgk",   "hp",   "tl",   "hc",   "hfdjs", "kyqd", "sykg", "xaz", "wjms",
                        "qdxy",   "fkpflb", "ztpflb", "splb", "qdlb", "rwlb", "lblb",  "czlb", "ydlb"};
  ASSERT_EQ(saved.size(), std::size(keys));
  std::size_t i = 0;
  for (auto& [k, v] : saved.items()) EXPECT_EQ(k, keys[i++]);
  EXPECT_EQ(saved["jlsj"], "2026-12-23 10:00:00");
  EXPECT_EQ(snap["jd"], saved);  // the snapshot shows what the next save would write
  std::filesystem::remove_all(dir);
}

// A save from a first run, edited as a test fixture, then a second run on it.
class SecondRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = e2e::fresh_folder();
    ASSERT_EQ(e2e::run_to_end(args_at(dir_, first_clock()), "{\"step\": 1}\n").code, 0);
    saved_ = ojson::parse(test_support::read_file(dir_ + "/wjsj.json"));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  virtual std::string first_clock() const { return "2026-12-23T10:00:00"; }
  ojson second_run(const std::string& clock, const std::vector<std::string>& commands) {
    write(dir_ + "/wjsj.json", saved_.dump(4));
    e2e::DriverProcess game(args_at(dir_, clock));
    ojson last;
    for (auto& c : commands) last = ojson::parse(game.send(c).dump());
    EXPECT_EQ(game.finish(), 0);
    return last;
  }
  std::string dir_;
  ojson saved_;
};

TEST_F(SecondRun, TenMinutesInTheBackgroundAt20HeartsGive23HeartsAnd120Seconds) {
  saved_["hp"] = 20;
  saved_["hfdjs"] = 180.0;
  const ojson s = second_run("2026-12-23T10:00:00",
                             {R"({"step": 1})", R"({"pause": true})",
                              R"({"step": 100})",  // the app is not running
                              R"({"clock": "2026-12-23T10:10:00"})", R"({"pause": false})", R"({"state": true})"});
  EXPECT_EQ(s["frame"], 1);
  EXPECT_EQ(s["xt"]["htsj"], 599);  // left at 10:00:00 plus one frame, back at 10:10:00
  EXPECT_EQ(s["jd"]["hp"], 23);
  EXPECT_NEAR(s["jd"]["hfdjs"].get<double>(), 121, 0.1);
}

class NewYear : public SecondRun {
 protected:
  std::string first_clock() const override { return "2026-12-31T22:00:00"; }
};

TEST_F(NewYear, TheDayStartRunsOnTheFirstOfJanuaryAfterASaveOnNewYearsEve) {
  saved_["kyqd"] = false;  // signed in today
  saved_["fhcs"] = 0;      // revives used up today
  const ojson same_day = second_run("2026-12-31T23:00:00", {R"({"step": 1})", R"({"state": true})"});
  EXPECT_EQ(same_day["jd"]["kyqd"], false);
  EXPECT_EQ(same_day["jd"]["fhcs"], 0);
  const ojson next_year = second_run("2027-01-01T08:00:00", {R"({"step": 1})", R"({"state": true})"});
  EXPECT_EQ(next_year["jd"]["kyqd"], true);
  EXPECT_EQ(next_year["jd"]["fhcs"], 3);
}

}  // namespace
