// fkgzkz motion: rising, coming to rest, snapping, pausing, falling grey rows and their
// conversion, and the contact probe.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/physics2d.h"
#include "tests/board/cell_fixture.h"

namespace game::test {
namespace {

using CellMotion = CellTest;

// Steps cells frame by frame, or calls their landing directly, and compares places and states with
// the lattice. Launched blocks rise until they meet a cell above, grey rows fall until they meet
// one below, and both then snap to exactly one row's distance. ZT() reads 0 for a cell at rest, 1
// for one in motion and 2 during a pop; LX() tells grey (-1) from numbered (1). Motion needs
// xt::yxzt to be 1, which the fixture sets.
float y_of(const fkgzkz& c) {
  return c.transform().position().y;
}

TEST_F(CellMotion, LaunchRisesByItsStepEveryFrameOfPlay) {
  fkgzkz& shot = launch({0, -600}, 2);
  fkgzkz& prop = make({184, -600}, rec(2));
  // This entry halves the step, 60 a frame against 120: after eleven frames the two cells have
  // risen 660 and 1320 from -600.
  prop.syhcq();
  frames(1);
  EXPECT_FLOAT_EQ(y_of(shot), -480);
  EXPECT_FLOAT_EQ(y_of(prop), -540);
  frames(10);
  EXPECT_FLOAT_EQ(y_of(shot), 720);
  EXPECT_FLOAT_EQ(y_of(prop), 60);
  EXPECT_EQ(shot.ZT(), 1);
  EXPECT_TRUE(shot.xfs);
}

TEST_F(CellMotion, LaunchRestsDirectlyUnderTheStack) {
  brick(2, 4);
  fkgzkz& top = block(2, 3, 8);
  fkgzkz& shot = launch({0, -600}, 2);
  frames(20);
  EXPECT_EQ(shot.ZT(), 0);
  EXPECT_FALSE(shot.xfs);
  // The place under the stack is at y = 660. Steps of 120 from -600 pass through 600 and 720 but
  // never 660, so only the snap can put the block there.
  EXPECT_EQ(shot.transform().position(), lattice(2, 2));
  EXPECT_EQ(top.transform().position(), lattice(2, 3));
}

TEST_F(CellMotion, BlockUnderAMovingBlockStopsWithoutSnappingAndTriesAgain) {
  fkgzkz& low = launch({0, 0}, 2);  // updated first: it meets the upper one still moving
  fkgzkz& high = launch({0, 200}, 4);
  frames(1);
  EXPECT_FLOAT_EQ(y_of(low), 0);
  EXPECT_EQ(low.ZT(), 0);
  EXPECT_EQ(low.sfk, &high);
  // The upper block rose to 320 in the first frame, which leaves the lower one free to move again.
  frames(1);
  EXPECT_FLOAT_EQ(y_of(low), 120);
  EXPECT_EQ(low.ZT(), 1);
}

TEST_F(CellMotion, RestingBlockSnapsUnderARestingOneEveryFrame) {
  fkgzkz& ceiling = brick(2, 4);
  block(2, 3, 8);
  // Starts 25 too high, overlapping the block above, so the snap has to push it down.
  fkgzkz& low = make(lattice(2, 2) + eng::Vec2{0, 25}, rec(2));
  low.fksc();
  frames(1);
  EXPECT_EQ(low.transform().position(), lattice(2, 2));
  // The stack above moves; the blocks under it follow in the same frame.
  ceiling.transform().set_position(lattice(2, 4) + eng::Vec2{0, -7});
  // One frame is enough because the cells were made from the top down and update in that order:
  // each reads a place above it that is already corrected.
  frames(1);
  EXPECT_EQ(low.transform().position(), (lattice(2, 2) + eng::Vec2{0, -7}));
}

TEST_F(CellMotion, PausedGameFinishesPopsButMovesNothing) {
  // Every state tried except 1, the state of play.
  for (int state : {0, 2, 3, 4}) {
    fkgzkz& pop = make(lattice(0, 0), rec(4));
    pop.fkhc();
    fkgzkz& shot = launch({184, -600}, 2);
    fkgzkz& row = make({368, 3600}, nullptr);
    row.zkxl();
    xt::yxzt = state;
    EXPECT_FLOAT_EQ(pop.bj->local_scale().x, 1.4f);
    frames(3);
    EXPECT_EQ(pop.ZT(), 2) << state;
    frames(1);
    EXPECT_EQ(pop.ZT(), 1) << state;
    EXPECT_FLOAT_EQ(pop.bl, 1) << state;
    EXPECT_FLOAT_EQ(pop.bj->local_scale().x, 1) << state;
    EXPECT_EQ(pop.transform().position(), lattice(0, 0)) << state;
    EXPECT_FLOAT_EQ(y_of(shot), -600) << state;
    EXPECT_FLOAT_EQ(y_of(row), 3600) << state;
    // Clears the board for the next state. cells() returns its own list, so destroying cells does
    // not disturb the loop.
    for (fkgzkz* c : cells()) scene_->destroy(c->game_object());
  }
}

TEST_F(CellMotion, GreyRowFallsAndLandsOnTheStack) {
  brick(1, 5);
  fkgzkz& row = make({-184, 3600}, nullptr);
  row.zkxl();
  frames(1);
  EXPECT_FLOAT_EQ(y_of(row), 3540);
  // The brick rests at y = 1200, so the row lands one row higher at 1380: 2220 below its start, or
  // 37 frames at 60 each.
  frames(60);
  EXPECT_EQ(row.ZT(), 0);
  EXPECT_EQ(row.LX(), -1);
  EXPECT_EQ(row.transform().position(), lattice(1, 6));
  frames(5);
  EXPECT_EQ(row.transform().position(), lattice(1, 6));  // a landed brick never moves by itself again
}

TEST_F(CellMotion, BrickLandingOnANumberedBlockConvertsNothing) {
  xt::yxzt = 0;  // the landings are driven directly
  fkgzkz& target = block(2, 2, 32);
  const FK* before = target.fk->gzfk.get();
  fkgzkz& faller = make(lattice(2, 3) + eng::Vec2{0, 40}, nullptr);
  faller.zkxl();
  // Conversion is a matter of chance, so one landing could pass by luck; three hundred could
  // hardly all miss a one-in-three draw.
  for (int i = 0; i < 300; ++i) faller.gd(target);
  EXPECT_EQ(faller.transform().position(), lattice(2, 3));
  EXPECT_EQ(target.fk->gzfk.get(), before);
  EXPECT_EQ(fs(&target), 32);
}

TEST_F(CellMotion, LandingOnABrickConvertsItAboutOneTimeInThreeAvoidingNeighbourRanks) {
  xt::yxzt = 0;  // the landings below are driven directly
  fkgzkz& target = brick(2, 2);
  block(2, 1, 2);  // ranks 0, 1, 2 below, left and right of the target
  block(1, 2, 4);
  block(3, 2, 8);
  fkgzkz& faller = make(lattice(2, 3), nullptr);
  faller.zkxl();
  int converted = 0;
  std::set<int> ranks;
  // About 667 conversions are expected. The standard deviation of the measured share is near
  // 0.0076, so the tolerance of 0.03 is almost four deviations.
  const int trials = 3000;
  for (int i = 0; i < trials; ++i) {
    // Turns the target grey again, so that each trial starts from a brick whatever the last one
    // did.
    target.fk->csh(nullptr);
    target.zksc();
    faller.gd(target);
    if (target.LX() == 1) {
      ++converted;
      ranks.insert(target.fk->gzfk->bh);
      EXPECT_EQ(target.ZT(), 0);
      // Codes 2 and 6, which would set these two flags, are not among the marks scdjjs() draws.
      EXPECT_FALSE(target.fk->gzfk->jb);
      EXPECT_FALSE(target.fk->gzfk->zd);
    }
  }
  // One in three landings draws a conversion; 3 of its 9 ranks are refused here.
  EXPECT_NEAR(converted / double(trials), 2.0 / 9.0, 0.03);
  EXPECT_EQ(ranks, (std::set<int>{3, 4, 5, 6, 7, 8}));
}

TEST_F(CellMotion, ConvertedBrickMarksFollowTheirOdds) {
  std::map<int, int> seen;
  // One twenty-fourth is 1000 draws here: code 1 should come up about 4000 times and each of the
  // others about 5000.
  const int n = 24000;
  for (int i = 0; i < n; ++i) ++seen[fkgzkz::scdjjs()];
  const std::map<int, double> odds = {{1, 4.0 / 24}, {3, 5.0 / 24}, {4, 5.0 / 24}, {5, 5.0 / 24}, {0, 5.0 / 24}};
  // Rules out any further code. It has to come before the loop, where seen[code] would insert a
  // missing key and hide the gap.
  EXPECT_EQ(seen.size(), odds.size());
  for (auto [code, p] : odds) EXPECT_NEAR(seen[code] / double(n), p, 0.012) << "code " << code;
}

TEST_F(CellMotion, ProbeFindsOtherCellsOnlyOnTheBlockLayer) {
  fkgzkz& a = block(0, 0, 2);
  fkgzkz& b = block(0, 1, 4);
  eng::GameObject& plain = scene_->create("wall", board_);
  // Same layer as the cells but no fkgzkz component, so the probe hits its collider and still
  // returns null.
  plain.set_layer(eng::Layers::id("fk"));
  plain.add_component<eng::Collider2D>().set_size({184, 180});
  plain.transform().set_position(lattice(1, 0));
  eng::GameObject& other = scene_->create("other", board_);
  other.add_component<eng::Collider2D>().set_size({184, 180});
  other.transform().set_position(lattice(0, -1));  // on the default layer

  EXPECT_EQ(a.pzfk(a.sd), &b);
  EXPECT_EQ(b.pzfk(b.xd), &a);
  EXPECT_EQ(a.pzfk(&a.transform()), nullptr);  // never itself
  EXPECT_EQ(a.pzfk(a.yd), nullptr);            // a collider without a cell
  EXPECT_EQ(a.pzfk(a.xd), nullptr);            // another layer
  EXPECT_EQ(a.pzfk(a.zd), nullptr);            // nothing there
  scene_->destroy(b.game_object());
  // No frame runs between the removal and this probe, so the collider must already be out of the
  // search.
  EXPECT_EQ(a.pzfk(a.sd), nullptr);  // removal is seen at once
}

}  // namespace
}  // namespace game::test
