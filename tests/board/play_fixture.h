// PlayTest: the shipped scene with a game started the way --play-level / --play-endless start one,
// plus small helpers to lay out a board by hand (after clearing the level's own).
#pragma once
#include <memory>
#include <vector>

#include "board/fk.h"
#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "board/wzgzkz.h"
#include "board/yxjmkz.h"
#include "core/jd.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/scene_loader.h"
#include "screens/ydjmkz.h"
#include "tests/support/game_scene.h"

namespace game::test {

class PlayTest : public GameSceneTest {
 protected:
  // Loads the scene and its resources: a new player's record, every tutorial step pending.
  void load_game() {
    load();
    yxsj::jzzy();
  }
  // Starts level n (or an endless game for n < 0) as --play-level / --play-endless do.
  static void direct_start(int n) {
    if (n >= 0)
      xt::zlgk = n;
    else
      xt::zlwj = true;
    xt::jzjs();
  }
  // The running game of a player past the tutorial (every step done, so no hint halts play). An
  // endless start shows its introduction every time: it is closed, as the player closes it.
  void start(int n) {
    load_game();
    finish_tutorial();
    direct_start(n);
    if (n < 0 && xt::ydjm) xt::ydjm->gb();
  }
  // A started game of level n over an empty board (the level's cells cleared at once), past the
  // launch cooldown the screen starts with.
  void start_empty(int n) {
    start(n);
    yx().fkqc();
    frames(20);
  }
  yxjmkz& yx() { return *xt::yxjm; }
  JD& jd() { return *yxsj::jd; }

  static eng::Vec2 lattice(int col, int row) { return {-368.0f + 184.0f * col, 300.0f + 180.0f * row}; }
  static FKp rec(int fs, int dj = 0) {
    int bh = 0;
    while ((2 << bh) < fs) ++bh;
    return std::make_shared<FK>(bh, 0, 0, dj);
  }
  // A resting numbered block showing fs at world p (null record: a grey brick).
  fkgzkz& rest(eng::Vec2 p, FKp f) {
    eng::GameObject& o = eng::SceneLoader::instantiate(scene(), *yxsj::yzwt.at("fkgz"), &yx().fkbj->game_object());
    o.transform().set_position(p);
    fkgzkz& c = *o.get_component<fkgzkz>();
    const bool grey = !f;
    c.csh(std::move(f));
    if (grey)
      c.zksc();
    else
      c.fksc();
    return c;
  }
  fkgzkz& block(int col, int row, int fs, int dj = 0) { return rest(lattice(col, row), rec(fs, dj)); }

  // Live cells of the board, launched or resting.
  std::vector<fkgzkz*> cells() { return yx().cells(); }
  static int fs(const fkgzkz* c) { return c && c->fk && c->fk->gzfk ? c->fk->gzfk->fs : 0; }
  static int preview(const fkkz* v) { return v && v->gzfk ? v->gzfk->fs : 0; }
  void complete_step(int n) { jd().ydlb.at(static_cast<std::size_t>(n)).wc = true; }
  void reopen_step(int n) { jd().ydlb.at(static_cast<std::size_t>(n)).wc = false; }
  // Every tutorial step done, as in the record of a player past the tutorial.
  void finish_tutorial() {
    for (YD& y : jd().ydlb) y.wc = true;
  }
  float board_y() { return yx().fkbj->local_position().y; }
};

}  // namespace game::test
