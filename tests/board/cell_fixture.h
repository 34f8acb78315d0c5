// CellTest: a bare board in a fresh scene (no game screen), cells made from the shipped "fkgz"
// template on the lattice of the game (columns 184 apart from -368, rows 180 apart from 300).
#pragma once
#include <memory>
#include <vector>

#include "board/fk.h"
#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "core/jd.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "tests/support/game_scene.h"

namespace game::test {

class CellTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    yxsj::jzzy();
    yxsj::jd = std::make_unique<JD>();
    scene_ = std::make_unique<eng::Scene>();
    board_ = &scene_->create("fkbj");
    xt::yxzt = 1;
  }

  static eng::Vec2 lattice(int col, int row) { return {-368.0f + 184.0f * col, 300.0f + 180.0f * row}; }

  // A cell at world p, initialised with record f (null: grey), no entry point yet; made as the
  // game makes them (a parked cell reused when there is one).
  fkgzkz& make(eng::Vec2 p, FKp f) {
    fkgzkz& c = *fkgzkz::make(*board_, p);
    c.csh(std::move(f));
    return c;
  }
  static FKp rec(int fs, int dj = 0) {
    int bh = 0;
    while ((2 << bh) < fs) ++bh;
    return std::make_shared<FK>(bh, 0, 0, dj);
  }
  // A resting numbered block showing fs.
  fkgzkz& block(int col, int row, int fs, int dj = 0) {
    fkgzkz& c = make(lattice(col, row), rec(fs, dj));
    c.fksc();
    return c;
  }
  // A resting grey brick.
  fkgzkz& brick(int col, int row) {
    fkgzkz& c = make(lattice(col, row), nullptr);
    c.zksc();
    return c;
  }
  // A launched block at world p.
  fkgzkz& launch(eng::Vec2 p, int fs, int dj = 0) {
    fkgzkz& c = make(p, rec(fs, dj));
    c.fkfs();
    return c;
  }

  // Every live cell of the board.
  std::vector<fkgzkz*> cells() const {
    std::vector<fkgzkz*> out;
    for (auto& ch : board_->children())
      if (!ch->destroyed())
        if (auto* c = ch->get_component<fkgzkz>()) out.push_back(c);
    return out;
  }
  // The live cell whose centre is at the lattice place, or null.
  fkgzkz* at(int col, int row) const {
    const eng::Vec2 p = lattice(col, row);
    for (fkgzkz* c : cells())
      if (eng::Vec2::distance(c->transform().position(), p) < 0.5f) return c;
    return nullptr;
  }
  static int fs(const fkgzkz* c) { return c && c->fk && c->fk->gzfk ? c->fk->gzfk->fs : 0; }

  eng::GameObject* board_ = nullptr;
};

}  // namespace game::test
