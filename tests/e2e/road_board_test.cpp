// Board rules in real games on hand-made level 0 boards: the launch's climb, a chain that ends in
// a coin block, a lock opened by a merge beside it, grey bricks cleared around a merge, a 4096
// that explodes on coming to rest, and the merge prop doubling what the shot lands under.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board_lattice.h"
#include "road_fixture.h"

namespace {

using json = nlohmann::json;
using e2e::Cell;

class RoadBoard : public ::testing::Test {
 protected:
  // Level 0 from the named board, started directly.
  std::unique_ptr<e2e::DriverProcess> play(const std::string& board, const json& record = json::object()) {
    road.level(0, board);
    road.save(record);
    auto g = road.start({"--play-level", "0"});
    step(*g, 20);  // the first launch waits out the screen's cooldown
    return g;
  }
  static json step(e2e::DriverProcess& g, int n) { return e2e::step(g, n); }
  // The cell at (col, row) of the snapshot, or nullptr.
  static const Cell* at(const std::map<std::pair<int, int>, Cell>& board, int col, int row) {
    const auto it = board.find({col, row});
    return it == board.end() ? nullptr : &it->second;
  }
  e2e::RoadFixture road;
};

TEST_F(RoadBoard, ALaunchClimbs120AFrameAndAChainEndsInACoinBlock) {
  auto g = play("chain");
  json s = e2e::state(*g);
  ASSERT_EQ(s["xt"]["yxzt"], 1) << g->error_output() << s.dump();
  ASSERT_EQ(s["previews"][0]["fs"], 2);  // level 0 deals 2 first
  ASSERT_EQ(e2e::launch(*g, 2)["ok"], true);

  // The launched block climbs in fixed steps of 120 board units until it meets column 2's stack.
  std::vector<double> climb;
  for (int f = 0; f < 12; ++f) {
    step(*g, 1);
    s = e2e::state(*g);
    for (const json& c : s["board"])
      if (c["xfs"] == true && c["zt"] == 1) climb.push_back(c["y"].get<double>() - s["board_y"].get<double>());
  }
  ASSERT_GE(climb.size(), 3u);
  for (std::size_t i = 1; i < climb.size(); ++i) EXPECT_NEAR(climb[i] - climb[i - 1], 120.0, 0.01) << "frame " << i;

  // 2 meets 2 (two removals), the 4 rises into the 4 above: the third removal marks the 8 a coin block.
  s = e2e::step_until(*g, 60, [](const json& t) { return t["xt"]["dqfs"] == 12; });
  step(*g, 10);
  s = e2e::state(*g);
  EXPECT_EQ(s["xt"]["dqfs"], 12);
  const auto board = e2e::lattice(s);
  const Cell* eight = at(board, 2, 2);
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(eight->fs(), 8);
  EXPECT_TRUE(eight->marked("jb")) << eight->raw;
  EXPECT_EQ(at(board, 2, 0), nullptr);
  EXPECT_EQ(at(board, 2, 1), nullptr);
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(RoadBoard, AMergeBesideALockedBlockUnlocksItAndItMergesOn) {
  auto g = play("lock");
  json s = e2e::state(*g);
  auto board = e2e::lattice(s);
  // Beside an equal 8 the locked 8 has stayed as it is.
  ASSERT_NE(at(board, 1, 0), nullptr) << s["board"];
  EXPECT_TRUE(at(board, 1, 0)->marked("sd"));
  EXPECT_EQ(at(board, 0, 0)->fs(), 8);

  ASSERT_EQ(e2e::launch(*g, 2)["ok"], true);  // 2 under the 2 beside the lock
  step(*g, 40);
  s = e2e::state(*g);
  board = e2e::lattice(s);
  EXPECT_EQ(s["xt"]["dqfs"], 4 + 16);
  const Cell* opened = at(board, 1, 0);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->fs(), 16);
  EXPECT_FALSE(opened->marked("sd"));
  EXPECT_EQ(at(board, 0, 0), nullptr);  // absorbed by the unlocked block
  ASSERT_NE(at(board, 2, 0), nullptr);
  EXPECT_EQ(at(board, 2, 0)->fs(), 4);  // the first merge's result, risen under the 32
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(RoadBoard, GreyBricksAroundAMergeAreCleared) {
  auto g = play("gray");
  auto board = e2e::lattice(e2e::state(*g));
  for (auto [c, r] : {std::pair{1, 0}, {3, 0}, {1, 1}, {3, 1}, {2, 2}}) {
    ASSERT_NE(at(board, c, r), nullptr) << c << "," << r;
    ASSERT_EQ(at(board, c, r)->raw["lx"], -1);
  }
  ASSERT_EQ(e2e::launch(*g, 2)["ok"], true);
  step(*g, 40);
  const json s = e2e::state(*g);
  board = e2e::lattice(s);
  EXPECT_EQ(s["xt"]["dqfs"], 4);
  // Beside both merged blocks and above the absorbed one: gone.
  for (auto [c, r] : {std::pair{1, 0}, {3, 0}, {1, 1}, {3, 1}}) EXPECT_EQ(at(board, c, r), nullptr) << c << "," << r;
  // The 4 rose through the cleared brick above and rests under the 64.
  ASSERT_NE(at(board, 2, 2), nullptr);
  EXPECT_EQ(at(board, 2, 2)->fs(), 4);
  // Bricks one step further stay.
  ASSERT_NE(at(board, 1, 4), nullptr);
  EXPECT_EQ(at(board, 1, 4)->raw["lx"], -1);
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(RoadBoard, A4096ExplodesOnComingToRestWithItsNumberedNeighbours) {
  // The launched 2 takes the 2 above a 2048; that 2048 rises beside the other 2048, their 4096
  // pops and comes to rest under the 64.
  auto g = play("blast");
  ASSERT_EQ(e2e::launch(*g, 2)["ok"], true);
  step(*g, 40);
  const json s = e2e::state(*g);
  const auto board = e2e::lattice(s);
  EXPECT_EQ(s["xt"]["dqfs"], 4 + 4096 + 4096);  // the 4096's merge and its explosion
  EXPECT_EQ(s["xt"]["yxzt"], 1);                // the diamond target still stands
  for (const auto& [pos, cell] : board) EXPECT_LT(cell.fs(), 2048) << pos.first << "," << pos.second;
  // All eight neighbours of (1,1) are empty now.
  for (auto [c, r] : {std::pair{1, 2}, {2, 1}, {0, 2}, {2, 2}, {0, 0}, {1, 1}, {0, 1}, {1, 0}, {2, 0}})
    EXPECT_EQ(at(board, c, r), nullptr) << c << "," << r;
  // One step further nothing changed.
  const std::vector<std::tuple<int, int, int>> stay{{1, 3, 128}, {3, 1, 128}, {3, 2, 8}, {2, 3, 512}, {0, 3, 256}};
  for (auto [c, r, fs] : stay) {
    ASSERT_NE(at(board, c, r), nullptr) << c << "," << r;
    EXPECT_EQ(at(board, c, r)->fs(), fs) << c << "," << r;
  }
  EXPECT_EQ(g->finish(), 0);
}

TEST_F(RoadBoard, TheMergePropDoublesTheRestingUnlockedNeighboursOfItsLanding) {
  auto g = play("prop", {{"hc", 2}});
  ASSERT_EQ(e2e::tap(*g, "yxjm/hckg")["ok"], true);
  json s = e2e::state(*g);
  EXPECT_EQ(s["jd"]["hc"], 1);
  ASSERT_EQ(s["previews"][0]["hc"], true);
  ASSERT_EQ(e2e::launch(*g, 2)["ok"], true);
  step(*g, 40);
  s = e2e::state(*g);
  const auto board = e2e::lattice(s);
  EXPECT_EQ(at(board, 2, 0), nullptr);  // the shot is gone
  ASSERT_NE(at(board, 2, 1), nullptr);
  EXPECT_EQ(at(board, 2, 1)->fs(), 16);  // above: 8 doubled
  ASSERT_NE(at(board, 1, 0), nullptr);
  EXPECT_EQ(at(board, 1, 0)->fs(), 8);  // left: 4 doubled
  ASSERT_NE(at(board, 3, 0), nullptr);
  EXPECT_EQ(at(board, 3, 0)->fs(), 16);  // right: locked, left alone
  EXPECT_TRUE(at(board, 3, 0)->marked("sd"));
  EXPECT_EQ(at(board, 1, 1)->fs(), 32);  // not a neighbour of the landing
  EXPECT_EQ(s["xt"]["dqfs"], 0);         // doubling scores nothing
  EXPECT_EQ(g->finish(), 0);
}

}  // namespace
