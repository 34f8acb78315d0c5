// Far levels through the driver: the shared grids come back with larger numbers for ever, yet an
// opening board never wins, merges or explodes by itself; the level waits for the player's tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "driver_process.h"

namespace {

using json = nlohmann::json;

struct Opening {
  int numbered = 0;  // numbered blocks on the board
  int largest = 0;   // the largest of their numbers
};

Opening opening(const json& s) {
  Opening o;
  for (const json& c : s["board"]) {
    if (c["lx"] != 1) continue;
    ++o.numbered;
    o.largest = std::max(o.largest, c["fs"].get<int>());
  }
  return o;
}

class FarLevel : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    dir = e2e::fresh_folder();
    e2e::write_save(dir);  // a player past the tutorial: no hint halts the game
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

TEST_P(FarLevel, IsNotWonWithoutATap) {
  const int level = GetParam();
  auto args = e2e::drive_args(dir);
  args.insert(args.end(), {"--play-level", std::to_string(level)});
  e2e::DriverProcess g(args);
  json s = e2e::state(g);
  for (int i = 0; i < 60 && s["xt"]["yxzt"] != 1; ++i) {
    e2e::step(g, 10);
    s = e2e::state(g);
  }
  ASSERT_EQ(s["xt"]["yxzt"], 1) << g.error_output();
  EXPECT_EQ(s["gk"]["bh"], level);
  const Opening first = opening(s);
  ASSERT_GT(first.numbered, 0);
  EXPECT_LT(first.largest, 4096) << "a block that explodes as soon as it rests";

  // Three seconds untouched: far past the half second a win needs to show its panel.
  e2e::step(g, 180);
  s = e2e::state(g);
  EXPECT_EQ(s["xt"]["yxzt"], 1) << "the game ended without a tap";
  EXPECT_EQ(s["xt"]["dqfs"], 0) << "points scored without a tap";
  EXPECT_EQ(s["xt"]["fssl"], 0);
  EXPECT_EQ(s["screens"]["zbjm"], false);  // no result panel (the level-flow panel shows results)
  EXPECT_EQ(opening(s).numbered, first.numbered) << "blocks merged or exploded without a tap";
  EXPECT_EQ(s["jd"]["dqgk"], level) << "the level advanced without a tap";

  // The board is playable: the first launch goes out.
  e2e::step(g, 20);
  EXPECT_EQ(e2e::tap(g, "wzbj/jg[2]")["ok"], true);
  e2e::step(g, 30);
  EXPECT_EQ(e2e::state(g)["xt"]["fssl"], 1);
  EXPECT_EQ(g.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FarLevel, ::testing::Values(300, 1000, 100000, 20000000),
                         [](const auto& p) { return "level" + std::to_string(p.param); });

}  // namespace
