// Setting a game up: the board from the level grids, the five lanes, the first deal, the direct
// start of the developer flags.
#include <cmath>
#include <set>

#include "tests/board/play_fixture.h"

namespace game::test {
namespace {

using PlaySetup = PlayTest;

TEST_F(PlaySetup, BoardFollowsTheLevelGrids) {
  start(3);
  ASSERT_TRUE(yxsj::dqgk.loaded);
  const GK& gk = yxsj::dqgk;
  // Zeros and negative entries build nothing, so the board must hold exactly as many cells as
  // there are entries above zero.
  int expected = 0;
  for (int j = 0; j < kGkColumns; ++j)
    for (int i = 0; i < kGkRows; ++i) expected += gk.fssz[j][i] > 0;
  const auto all = cells();
  ASSERT_EQ(static_cast<int>(all.size()), expected);
  for (const fkgzkz* c : all) {
    const eng::Vec2 p = c->transform().position();
    // Inverts the layout to find the grid entry behind a cell: x = 0 gives 368 / 184 = column 2, y
    // = 480 gives row 1. Rounding only picks the nearest index; the asserts that follow reject a
    // cell that is off its place.
    const int j = static_cast<int>(std::lround((p.x + 368) / 184));
    const int i = static_cast<int>(std::lround((p.y - 300) / 180));
    ASSERT_NEAR(p.x, -368 + 184 * j, 0.01f);
    ASSERT_NEAR(p.y, 300 + 180 * i, 0.01f);  // the board has not moved yet
    const int v = gk.fssz[j][i];
    EXPECT_EQ(c->zt, 0);
    if (v == 1) {
      EXPECT_EQ(c->lx, -1);
    } else {
      EXPECT_EQ(c->lx, 1);
      EXPECT_EQ(fs(c), 1 << (static_cast<int>(std::log2(v))));
    }
  }
}

TEST_F(PlaySetup, GridValuesGiveGreyNothingOrTheirPowerOfTwoWithTheirMark) {
  start(0);
  GK gk(9, 0);
  for (auto& col : gk.fssz) col.fill(0);
  gk.fssz[0][0] = 1;
  gk.fssz[1][0] = 64;
  gk.tsfk[1][0] = 1;
  gk.fssz[2][0] = 3;  // not a power of two: the one below
  gk.fssz[3][0] = 1024;
  gk.fssz[4][0] = -5;
  gk.loaded = true;
  yxsj::dqgk = gk;
  // Clears the cells of start(0) first, so the count and the indices below belong to the new board
  // alone.
  yx().fkqc();
  yx().sczk();
  const auto all = cells();
  // Five entries are set, but -5 builds nothing. With a single row in use, all[n] is the cell of
  // column n.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]->lx, -1);
  EXPECT_EQ(fs(all[1]), 64);
  EXPECT_TRUE(all[1]->fk->gzfk->zs);
  EXPECT_EQ(fs(all[2]), 2);
  EXPECT_EQ(all[3]->fk->gzfk->bh, 9);
  EXPECT_EQ(fs(all[3]), 1024);
}

TEST_F(PlaySetup, AFaultyLevelBuildsNoBoard) {
  start(0);
  yxsj::dqgk = GK();  // not loaded
  yx().fkqc();
  yx().sczk();
  EXPECT_TRUE(cells().empty());
}

TEST_F(PlaySetup, FiveLanesUnderTheColumns) {
  start(1);
  ASSERT_EQ(yx().wzgzlb.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const wzgzkz* w = yx().wzgzlb[static_cast<std::size_t>(i)];
    // The lanes share the x of the board's columns, from -368 for lane 0 to 368 for lane 4,
    // centred on 0.
    EXPECT_EQ(w->transform().position(), (eng::Vec2{-368.0f + 184.0f * i, 200.0f}));
    EXPECT_EQ(w->zt, 0);
    EXPECT_EQ(w->pzqd, (eng::Vec2{-368.0f + 184.0f * i, -560.0f}));
    EXPECT_EQ(w->pzzd, (eng::Vec2{-368.0f + 184.0f * i, -360.0f}));
  }
  // A new set-up replaces them.
  yx().yxzb();
  EXPECT_EQ(yx().wzgzlb.size(), 5u);
  // The list could be refilled while the old lane objects stayed under their parent, so the
  // children are counted too.
  EXPECT_EQ(yx().wzbj->child_count(), 5);
}

TEST_F(PlaySetup, FirstDealByLevel) {
  struct Case {
    int level, fk0, fk1;
  };
  start(0);
  for (const Case& c : {Case{0, 2, 4}, Case{2, 2, 16}, Case{3, 2, 16}}) {
    // The deal reads the level from the player's record, so changing it there is enough; the board
    // is not set up again.
    jd().dqgk = c.level;
    yx().sccsfsfk();
    EXPECT_EQ(preview(yx().fk0), c.fk0) << "level " << c.level;
    EXPECT_EQ(preview(yx().fk1), c.fk1) << "level " << c.level;
  }
  std::set<int> seen;
  jd().dqgk = 7;
  // Forty deals give 80 draws, enough for each of the three numbers to turn up. Comparing whole
  // sets also fails on a number outside them.
  for (int k = 0; k < 40; ++k) {
    yx().sccsfsfk();
    seen.insert(preview(yx().fk0));
    seen.insert(preview(yx().fk1));
  }
  EXPECT_EQ(seen, (std::set<int>{2, 4, 8}));
}

TEST_F(PlaySetup, DirectStartPlaysAtOnceWithoutHearts) {
  load_game();
  finish_tutorial();
  const int hearts = jd().hp;
  direct_start(5);
  EXPECT_EQ(jd().dqgk, 5);
  EXPECT_EQ(yxsj::dqgk.bh, 5);
  EXPECT_EQ(xt::yxms, 0);
  EXPECT_EQ(xt::yxzt, 1);
  EXPECT_EQ(jd().hp, hearts);
  EXPECT_TRUE(yx().game_object().active_in_hierarchy());
  EXPECT_FALSE(cells().empty());
  EXPECT_EQ(yx().ydzt, 0);
}

TEST_F(PlaySetup, DirectEndlessStartUsesTheBoardOfLevelTwo) {
  start(-1);
  EXPECT_EQ(xt::yxms, 1);
  EXPECT_EQ(xt::yxzt, 1);
  // Two fields share a name: this one holds the board in play, while jd().dqgk holds the player's
  // own level.
  EXPECT_EQ(yxsj::dqgk.bh, 2);
  EXPECT_EQ(jd().dqgk, 0);  // the record's level stays
  EXPECT_FALSE(yx().zstb->active_self());
  EXPECT_TRUE(yx().jbtb->active_self());
}

}  // namespace
}  // namespace game::test
