// Cells inside a real game: the shipped scene, a level started through the direct start, cells
// placed on the game screen's board.
#include <gtest/gtest.h>

#include <memory>

#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "board/yxjmkz.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/scene_loader.h"
#include "tests/support/game_scene.h"

namespace game::test {
namespace {

class CellGame : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    load();
    if (yxsj::yzwt.empty()) yxsj::jzzy();
    for (YD& y : yxsj::jd->ydlb) y.wc = true;  // a player past the tutorial: no hint halts play
    xt::zlgk = 5;
    xt::jzjs();
    ASSERT_NE(xt::yxjm, nullptr);
    ASSERT_EQ(xt::yxzt, 1);
    xt::yxjm->fkqc();
    frames(1);
  }
  // A cell on the game board at lattice place (col, row) of the board's own coordinates.
  fkgzkz& place(int col, int row, FKp f) {
    eng::GameObject& o = eng::SceneLoader::instantiate(scene(), *yxsj::yzwt.at("fkgz"), &xt::yxjm->fkbj->game_object());
    o.transform().set_local_position({-368.0f + 184.0f * col, 300.0f + 180.0f * row});
    fkgzkz& c = *o.get_component<fkgzkz>();
    c.csh(std::move(f));
    if (c.fk->gzfk)
      c.fksc();
    else
      c.zksc();
    return c;
  }
  int live_cells() const {
    int n = 0;
    for (fkgzkz* c : xt::yxjm->cells()) n += !c->game_object().destroyed();
    return n;
  }
};

TEST_F(CellGame, BombLosesTheGameHalfASecondAfterItsFuse) {
  place(2, 4, nullptr);  // a brick holds the bomb in place
  fkgzkz& bomb = place(2, 3, std::make_shared<FK>(3, 0, 0, 6));
  bomb.fk->gzfk->zddjs = 0.01f;
  frames(1);
  EXPECT_EQ(live_cells(), 2);
  frames(1);
  EXPECT_EQ(live_cells(), 1);
  EXPECT_FLOAT_EQ(xt::yxjm->sbdjs, 0.5f);
  EXPECT_EQ(xt::yxzt, 1);
  frames(29);
  EXPECT_EQ(xt::yxzt, 1);
  frames(3);
  EXPECT_EQ(xt::yxzt, 2);
}

TEST_F(CellGame, MergeResultJoinsTheBoardAndScores) {
  place(2, 5, nullptr);
  place(2, 4, std::make_shared<FK>(4, 0, 0, 0));
  place(2, 3, std::make_shared<FK>(4, 0, 0, 0));
  frames(1);
  int results = 0;
  for (fkgzkz* c : xt::yxjm->cells())
    if (!c->game_object().destroyed()) {
      EXPECT_EQ(c->transform().parent(), xt::yxjm->fkbj);
      if (c->XHC()) {
        ++results;
        EXPECT_EQ(c->fk->gzfk->fs, 64);
      }
    }
  EXPECT_EQ(results, 1);
  EXPECT_EQ(xt::dqfs, 64);
}

}  // namespace
}  // namespace game::test
