// The strategies' choices on boards laid out by hand: what the greedy bot launches, when it uses a
// prop, and that neither strategy taps a lane that glows blocked.
#include <gtest/gtest.h>

#include "bots/greedy_strategy.h"
#include "bots/random_strategy.h"

namespace bots {
namespace {

// A board seen in play: the board at y 0, so row r sits at world y 300 + 180 r.
struct Board {
  Seen seen;
  Board() {
    seen.target = 3500;
    seen.next = 2;
    seen.after = 2;
  }
  Board& block(int col, int row, int fs, bool bomb = false, bool diamond = false) {
    SeenBlock b;
    b.col = col;
    b.row = row;
    b.y = 300.0f + 180.0f * static_cast<float>(row);
    b.resting = true;
    b.spot.fs = fs;
    b.spot.bomb = bomb;
    b.spot.diamond = diamond;
    if (bomb) b.bomb_seconds = 10;
    seen.blocks.push_back(b);
    if (bomb) seen.bomb_seconds = 10;
    return *this;
  }
  // Every column a grey brick at row 2 with a numbered block under it.
  Board& shelf(const int (&under)[kLanes]) {
    for (int col = 0; col < kLanes; ++col) block(col, 2, 1).block(col, 1, under[col]);
    return *this;
  }
};

TEST(GreedyStrategy, LaunchesWhereTheNextBlockMerges) {
  Board b;
  b.shelf({4, 8, 16, 32, 64});
  b.seen.next = 16;
  b.seen.after = 4;
  const Action a = GreedyStrategy().decide(b.seen);
  EXPECT_EQ(a.move, Move::launch);
  EXPECT_EQ(a.lane, 2);
}

TEST(GreedyStrategy, ClearsABombFirst) {
  // A 16 merges in column 1 and in column 3 alike, for the same points; column 3's 16 is a bomb
  // with 5 s left (the left-most of equal lanes would be taken otherwise).
  Board b;
  b.shelf({8, 16, 8, 16, 8});
  b.seen.blocks[7].spot.bomb = true;  // column 3's numbered block
  b.seen.blocks[7].bomb_seconds = 5;
  b.seen.bomb_seconds = 5;
  b.seen.next = 16;
  b.seen.after = 4;
  EXPECT_EQ(GreedyStrategy().decide(b.seen).lane, 3);
}

TEST(GreedyStrategy, PushesUpWhenTheStackNearsTheLossLineAndAPropIsReady) {
  Board b;
  for (int row = -5; row <= 2; ++row) b.block(0, row, row == 2 ? 1 : (row % 2 ? 4 : 8));
  b.seen.pushups = 1;
  b.seen.props_ready = true;
  EXPECT_EQ(GreedyStrategy().decide(b.seen).move, Move::pushup);
  b.seen.props_ready = false;  // the shared cooldown still runs: it launches instead
  EXPECT_EQ(GreedyStrategy().decide(b.seen).move, Move::launch);
  b.seen.props_ready = true;
  b.seen.pushups = 0;
  EXPECT_EQ(GreedyStrategy().decide(b.seen).move, Move::launch);
}

TEST(GreedyStrategy, ArmsTheMergePropWhenAShotSetsOffAChainAndThenShootsIt) {
  // No 2 merges anywhere; a merge shot launched into column 2 rests under its 32 beside the two 32s
  // of row 0 and doubles all three to 64, which then merge with the 64s of row 1.
  Board b;
  for (int col = 0; col < kLanes; ++col) b.block(col, 2, 1);
  b.block(0, 1, 4).block(1, 1, 64).block(2, 1, 32).block(3, 1, 64).block(4, 1, 4);
  b.block(1, 0, 32).block(3, 0, 32);
  b.seen.next = 2;
  b.seen.after = 8;
  b.seen.merges = 1;
  b.seen.props_ready = true;
  EXPECT_EQ(GreedyStrategy().decide(b.seen).move, Move::merge_prop);
  b.seen.shot_armed = true;  // armed: the next launch is the shot
  b.seen.props_ready = false;
  const Action shot = GreedyStrategy().decide(b.seen);
  EXPECT_EQ(shot.move, Move::launch);
  EXPECT_EQ(shot.lane, 2);
  b.seen.shot_armed = false;
  b.seen.merges = 0;  // no merge prop in stock: a plain launch
  EXPECT_EQ(GreedyStrategy().decide(b.seen).move, Move::launch);
}

TEST(Strategies, NeverTapABlockedLane) {
  Board b;
  b.shelf({16, 8, 4, 8, 4});
  b.seen.next = 16;  // column 0 would merge, but its lane is blocked
  b.seen.blocked = {true, false, true, false, true};
  const Action g = GreedyStrategy().decide(b.seen);
  EXPECT_EQ(g.move, Move::launch);
  EXPECT_TRUE(g.lane == 1 || g.lane == 3) << g.lane;
  RandomStrategy r(7);
  for (int i = 0; i < 50; ++i) {
    const Action a = r.decide(b.seen);
    ASSERT_EQ(a.move, Move::launch);
    EXPECT_TRUE(a.lane == 1 || a.lane == 3) << a.lane;
  }
  b.seen.blocked = {true, true, true, true, true};
  EXPECT_EQ(GreedyStrategy().decide(b.seen).move, Move::wait);
  EXPECT_EQ(r.decide(b.seen).move, Move::wait);
}

TEST(Strategies, TheRandomOneRepeatsItselfFromItsSeed) {
  Board b;
  b.shelf({2, 4, 8, 16, 32});
  RandomStrategy one(3), two(3), other(4);
  int same = 0, differ = 0;
  for (int i = 0; i < 40; ++i) {
    const int a = one.decide(b.seen).lane;
    same += a == two.decide(b.seen).lane;
    differ += a != other.decide(b.seen).lane;
  }
  EXPECT_EQ(same, 40);
  EXPECT_GT(differ, 0);
}

}  // namespace
}  // namespace bots
