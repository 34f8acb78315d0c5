// fkgzkz: per-frame motion, coming to rest, and grey blocks turning numbered.
#include <memory>

#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/random.h"
#include "engine/small_pool.h"

namespace game {

namespace {

constexpr float kTqBc = 0.1f;    // pop shrink per frame: 1.4 back to 1 in four frames
constexpr float kTqEps = 1e-4f;  // float slack so the fourth step lands on 1

void move_by(eng::Transform& t, float dy) {
  eng::Vec2 p = t.position();
  p.y += dy;
  t.set_position(p);
}

}  // namespace

void fkgzkz::update() {
  // The pop runs whatever the game state, so a paused game still finishes it.
  if (bl > 1) {
    bl -= kTqBc;
    if (bl <= 1 + kTqEps) {
      bl = 1;
      zt = 1;
    }
    if (bj) bj->set_local_scale(bl);
  }
  if (xt::yxzt != 1 || gone()) return;
  if (lx == 1 && zt != 2) {
    sfk = pzfk(sd);
    if (sfk) {
      gd(*sfk);
    } else {
      zt = 1;
      move_by(*mtr, fssd);
    }
  } else if (lx == -1 && zt == 1) {
    sfk = pzfk(xd);
    if (!sfk) {
      move_by(*mtr, -kZkSd);
    } else {
      zt = 0;
      gd(*sfk);
    }
  }
}

void fkgzkz::gd(fkgzkz& target) {
  if (lx == 1) {
    // Only a resting block is a place to sit under; against a moving one try again next frame.
    const eng::Vec2 was = mtr->local_position();
    if (target.zt == 0 && target.xd) mtr->set_position(target.at(*target.xd));
    // Unmoved, the cell above is still the one the contact probe found: no need to ask again.
    hcjs(mtr->local_position() == was ? &target : nullptr);
    if (!gone()) {
      xhc = false;
      xfs = false;
      zt = 0;
    }
  } else if (lx == -1) {
    if (target.sd) mtr->set_position(target.at(*target.sd));
    // Landing on a brick turns that brick into a numbered block one time in three.
    if (target.lx == -1 && eng::Random::range(0, 3) > 2) zkzh(target);
  }
}

void fkgzkz::zkzh(fkgzkz& target) {
  const int bh = eng::Random::range_int(0, 8);
  for (fkgzkz* n : target.xfksc())
    if (n->fk && n->fk->gzfk && n->fk->gzfk->bh == bh) return;
  if (!target.fk) return;
  const int pfbh = yxsj::jd ? yxsj::jd->fkpfbh : 0;
  target.fk->csh(eng::small_pool::make_shared<FK>(bh, pfbh, 0, scdjjs()));
  target.fksc();
}

std::vector<fkgzkz*> fkgzkz::xfksc() const {
  const Found f = probe({xd, zd, yd}, [](const fkgzkz& c) { return c.lx == 1; });
  return {f.begin(), f.end()};
}

int fkgzkz::scdjjs() {
  if (eng::Random::range(0, 3) > 2.5f) return 1;
  const int dj = eng::Random::range_int(3, 6);
  return dj == 6 ? 0 : dj;
}

}  // namespace game
