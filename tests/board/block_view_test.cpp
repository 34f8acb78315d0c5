// fkkz: what a block shows for its record, and the bomb countdown.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "tests/board/cell_fixture.h"

namespace game::test {
namespace {

using BlockView = CellTest;

// Checks which parts of a cell's view are visible, and what they hold, after a record is bound,
// refreshed or counted down. Visibility goes through the shown() overloads, which read an object's
// own active flag, ignore its parents and treat null as hidden. The countdown tests step whole
// frames and change xt::yxzt to separate play from the other states.
bool shown(const eng::GameObject* o) {
  return o && o->active_self();
}
template <class W>
bool shown(const W* w) {
  return w && w->game_object().active_self();
}

TEST_F(BlockView, PlainBlockShowsSkinNumberAndColours) {
  // Rank 12 gives the number 2 << 12 = 8192, and the second argument, 3, picks the skin.
  fkgzkz& c = make(lattice(2, 0), std::make_shared<FK>(12, 3, 0, 0));
  c.fksc();
  const fkkz& v = *c.fk;
  EXPECT_EQ(v.fswz->text, "8192");
  EXPECT_EQ(v.fktp->color, c.fk->gzfk->fkys);
  EXPECT_EQ(v.zztp->color, c.fk->gzfk->zzys);
  EXPECT_EQ(v.pftp->sprite, yxsj::fkpf.at(3));
  EXPECT_TRUE(shown(v.pftp));
  EXPECT_TRUE(shown(v.fswz));
  for (const eng::GameObject* b : {v.sd, v.zs, v.jb, v.bd, v.zd, v.xl}) EXPECT_FALSE(shown(b));
  EXPECT_EQ(c.game_object().name(), "8192");
}

TEST_F(BlockView, MarkBadgesReplaceTheSkinAndABombHidesTheNumber) {
  struct Case {
    int dj;
    eng::GameObject* fkkz::*badge;
    bool number;
  };
  const Case cases[] = {{1, &fkkz::zs, true}, {2, &fkkz::jb, true}, {3, &fkkz::sd, true},
                        {4, &fkkz::bd, true}, {5, &fkkz::xl, true}, {6, &fkkz::zd, false}};
  for (const Case& k : cases) {
    // The blocks of all cases share one place; no frame runs in this loop, so they never act on
    // each other.
    fkgzkz& c = block(0, 0, 16, k.dj);
    const fkkz& v = *c.fk;
    EXPECT_TRUE(shown(v.*k.badge)) << k.dj;
    EXPECT_FALSE(shown(v.pftp)) << k.dj;
    EXPECT_EQ(shown(v.fswz), k.number) << k.dj;
  }
}

TEST_F(BlockView, RefreshWithoutRecordLeavesTheViewAlone) {
  fkgzkz& c = block(0, 0, 4);
  fkkz& v = *c.fk;
  v.gzfk.reset();
  // A marker text no record could produce, so any write by the refresh would show.
  v.fswz->text = "kept";
  v.sjgx();
  EXPECT_EQ(v.fswz->text, "kept");
  // A new record re-binds and shows it.
  v.csh(std::make_shared<FK>(0, 0, 0, 2));
  EXPECT_EQ(v.fswz->text, "2");
  EXPECT_TRUE(shown(v.jb));
}

TEST_F(BlockView, BombCountsDownOnlyWhilePlaying) {
  fkgzkz& c = block(0, 0, 8, 6);
  // Sixty frames are one second of play, which takes the fuse from 30 to 29.
  frames(60);
  EXPECT_NEAR(c.fk->gzfk->zddjs, 29.0f, 1e-3f);
  EXPECT_EQ(c.fk->zdwz->text, "29");
  for (int state : {0, 2, 3, 4}) {
    xt::yxzt = state;
    // Ninety frames of play would take 1.5 seconds off, enough to change both the fuse and its
    // text.
    frames(90);
    EXPECT_EQ(c.fk->zdwz->text, "29") << "state " << state;
    EXPECT_NEAR(c.fk->gzfk->zddjs, 29.0f, 1e-3f) << "state " << state;
  }
}

TEST_F(BlockView, BombAtZeroRemovesItsWholeCell) {
  // This brick, directly above the bomb, is also the one cell that must be left at the end.
  brick(0, 1);
  fkgzkz& c = block(0, 0, 8, 6);
  c.fk->gzfk->zddjs = 0.01f;  // below zero after one frame, explodes in the next
  frames(1);
  EXPECT_EQ(at(0, 0), &c);
  frames(1);  // the cell is destroyed and reclaimed with the frame
  EXPECT_EQ(at(0, 0), nullptr);
  EXPECT_EQ(cells().size(), 1u);
}

}  // namespace
}  // namespace game::test
