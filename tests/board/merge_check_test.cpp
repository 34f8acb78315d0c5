// fkgzkz merge check, driven directly on a still board: absorbing equal neighbours, clearing
// around, unlocking, the merge-prop blast and doubling, the big-block explosion, counters.
#include <gtest/gtest.h>

#include <utility>

#include "engine/handle.h"
#include "engine/widgets.h"
#include "tests/board/cell_fixture.h"

namespace game::test {
namespace {

class MergeCheck : public CellTest {
 protected:
  void SetUp() override {
    CellTest::SetUp();
    xt::yxzt = 0;  // nothing moves by itself: each test runs the checks it means
  }
  // A cell's life, asked after it later: a removed cell is parked and may come back as the next
  // cell made, a new life that the handle of the old one never reaches.
  static eng::Handle life(const fkgzkz& c) { return eng::handle(&c.game_object()); }
  static bool gone(const eng::Handle& h) { return !h; }
  int cz(int i) const { return yxsj::jd->czlb.at(static_cast<std::size_t>(i)).cs; }
};

TEST_F(MergeCheck, EqualNeighbourIsAbsorbedIntoOneDoubleAtTheCheckersPlace) {
  fkgzkz& checker = block(2, 2, 2);
  fkgzkz& up = block(2, 3, 2);
  const eng::Handle checker_life = life(checker), up_life = life(up);
  checker.hcjs();
  EXPECT_TRUE(gone(checker_life));
  EXPECT_TRUE(gone(up_life));
  fkgzkz* result = at(2, 2);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(fs(result), 4);
  EXPECT_EQ(result->ZT(), 2);
  EXPECT_TRUE(result->XHC());
  EXPECT_FALSE(result->fk->gzfk->jb);
  EXPECT_EQ(xt::dqfs, 4);
  EXPECT_EQ(xt::xcsl, 2);  // the absorbed block and the checker
  EXPECT_EQ(cz(2), 1);
  EXPECT_EQ(cells().size(), 1u);
}

TEST_F(MergeCheck, ThreeEqualNeighboursGiveOneDoubleScoredOnce) {
  fkgzkz& checker = block(2, 2, 16);
  block(2, 3, 16);
  block(2, 1, 16);
  block(1, 2, 16);
  block(3, 2, 8);  // different: stays
  checker.hcjs();
  EXPECT_EQ(fs(at(2, 2)), 32);
  EXPECT_EQ(fs(at(3, 2)), 8);
  EXPECT_EQ(cells().size(), 2u);
  EXPECT_EQ(xt::dqfs, 32);
  EXPECT_EQ(cz(2), 3);
}

TEST_F(MergeCheck, OnlyRestingUnlockedNumberedNeighboursTakePart) {
  fkgzkz& checker = block(2, 2, 4);
  fkgzkz& moving = block(2, 3, 4);
  moving.fkfs();
  block(1, 2, 4, 3);  // locked
  brick(3, 2);
  checker.hcjs();
  EXPECT_FALSE(gone(life(checker)));
  EXPECT_EQ(xt::dqfs, 0);

  fkgzkz& locked = block(0, 0, 2, 3);
  block(0, 1, 2);
  locked.hcjs();  // a locked block merges with nothing
  EXPECT_FALSE(gone(life(locked)));
}

TEST_F(MergeCheck, ChainPastTwoRemovalsGivesTheCoinMark) {
  xt::xcsl = 2;  // two blocks already removed since the launch
  fkgzkz& checker = block(2, 2, 8);
  block(2, 3, 8);
  checker.hcjs();
  ASSERT_NE(at(2, 2), nullptr);
  EXPECT_TRUE(at(2, 2)->fk->gzfk->jb);
}

TEST_F(MergeCheck, MergeClearsBricksAroundBothBlocksAndUnlocksLockedOnes) {
  // Two equal blocks side by side under a row of bricks, bricks beside them, a locked block below.
  for (int col = 0; col < 5; ++col) brick(col, 3);
  brick(0, 2);
  fkgzkz& absorbed = block(1, 2, 2);
  fkgzkz& checker = block(2, 2, 2);
  brick(3, 2);
  fkgzkz& locked = block(2, 1, 64, 3);
  brick(4, 2);
  const eng::Handle absorbed_life = life(absorbed);
  checker.hcjs();
  EXPECT_TRUE(gone(absorbed_life));
  const std::pair<int, int> cleared[] = {{1, 3}, {2, 3}, {0, 2}, {3, 2}};
  const std::pair<int, int> kept[] = {{0, 3}, {3, 3}, {4, 3}, {4, 2}};
  for (auto [col, row] : cleared) EXPECT_EQ(at(col, row), nullptr) << col << "," << row;
  for (auto [col, row] : kept) EXPECT_NE(at(col, row), nullptr) << col << "," << row;
  EXPECT_EQ(fs(at(2, 2)), 4);
  // The locked block below the checker is unlocked and sent rising as a launched block.
  EXPECT_FALSE(locked.fk->gzfk->sd);
  EXPECT_FALSE(locked.fk->sd->active_self());
  EXPECT_EQ(locked.ZT(), 1);
  EXPECT_TRUE(locked.xfs);
  EXPECT_EQ(xt::xcsl, 2);  // bricks do not count as removed blocks
}

TEST_F(MergeCheck, UnlockedBlockRisesAndMergesOnItsNextContact) {
  brick(0, 4);
  block(0, 3, 8);
  fkgzkz& locked = block(0, 1, 8, 3);  // a gap above it, and an 8 beyond the gap
  fkgzkz& checker = block(1, 1, 2);
  block(1, 2, 2);
  brick(1, 3);
  checker.hcjs();
  ASSERT_EQ(locked.ZT(), 1);
  xt::yxzt = 1;
  frames(3);
  EXPECT_EQ(fs(at(0, 2)), 16);  // it rose into the gap and absorbed the 8 above
  EXPECT_EQ(at(0, 3), nullptr);
  EXPECT_EQ(at(0, 1), nullptr);
}

TEST_F(MergeCheck, MergePropShotDoublesItsRestingUnlockedNeighboursAndVanishes) {
  fkgzkz& shot = block(2, 2, 2);
  shot.fk->gzfk->hc = true;
  fkgzkz& up = block(2, 3, 2);
  fkgzkz& left = block(1, 2, 512, 5);
  fkgzkz& right = block(3, 2, 4, 3);  // locked: untouched
  fkgzkz& down = block(2, 1, 8);
  down.fkfs();  // moving: untouched
  const eng::Handle shot_life = life(shot);
  shot.hcjs();
  EXPECT_TRUE(gone(shot_life));
  EXPECT_EQ(fs(&up), 4);
  EXPECT_EQ(up.fk->gzfk->bh, 1);
  EXPECT_EQ(up.fk->fswz->text, "4");
  EXPECT_EQ(up.ZT(), 2);
  EXPECT_TRUE(up.XHC());
  EXPECT_EQ(fs(&left), 1024);
  EXPECT_TRUE(left.fk->gzfk->xl);  // marks stay
  EXPECT_EQ(fs(&right), 4);
  EXPECT_EQ(fs(&down), 8);
  EXPECT_EQ(xt::dqfs, 0);
  EXPECT_EQ(xt::xcsl, 0);
}

TEST_F(MergeCheck, DoublingTheLargestBlockLeavesItAsItIs) {
  fkgzkz& shot = block(2, 2, 2);
  shot.fk->gzfk->hc = true;
  fkgzkz& giant = make(lattice(2, 3), std::make_shared<FK>(29, 0, 0, 0));
  giant.fksc();
  shot.hcjs();
  EXPECT_EQ(fs(&giant), 1 << 30);
  EXPECT_EQ(giant.ZT(), 0);
}

TEST_F(MergeCheck, BigBlockExplodesWithItsNumberedNeighboursInEightDirections) {
  fkgzkz& big = block(2, 2, 4096);
  const std::pair<int, int> around[] = {{2, 3}, {2, 1}, {1, 2}, {3, 2}, {1, 3}, {3, 3}, {1, 1}, {3, 1}};
  for (auto [col, row] : around) block(col, row, 2 << (col + row));
  at(1, 1)->fk->gzfk->sd = true;  // locked or not
  at(3, 3)->fkfs();               // moving or not
  brick(0, 0);                    // out of reach: stays
  fkgzkz& far = block(4, 4, 4096);
  const eng::Handle big_life = life(big), far_life = life(far);
  big.hcjs();
  EXPECT_TRUE(gone(big_life));
  EXPECT_EQ(cells().size(), 2u);
  EXPECT_FALSE(gone(far_life));
  EXPECT_EQ(xt::dqfs, 4096);
  EXPECT_EQ(xt::xcsl, 9);
}

TEST_F(MergeCheck, BestEndlessScoreFollowsTheScore) {
  for (int mode : {0, 1}) {
    xt::yxms = mode;
    xt::dqfs = 0;
    yxsj::jd->zgfs = 2;
    fkgzkz& checker = block(2, 2, 64);
    block(2, 3, 64);
    checker.hcjs();
    EXPECT_EQ(xt::dqfs, 128) << mode;
    EXPECT_EQ(yxsj::jd->zgfs, mode == 1 ? 128 : 2) << mode;
    for (fkgzkz* c : cells()) scene_->destroy(c->game_object());
  }
}

TEST_F(MergeCheck, MergeResultsFromTheThresholdCountForTheirTask) {
  const int fjtj = yxsj::jd->czlb.at(3).fjtj;
  ASSERT_EQ(fjtj, 128);
  const std::pair<int, int> cases[] = {{32, 0}, {64, 1}, {128, 2}};  // merged number, count after
  for (auto [from, counted] : cases) {
    fkgzkz& checker = block(2, 2, from);
    block(2, 3, from);
    checker.hcjs();
    EXPECT_EQ(cz(3), counted) << from;
    for (fkgzkz* c : cells()) scene_->destroy(c->game_object());
  }
}

}  // namespace
}  // namespace game::test
