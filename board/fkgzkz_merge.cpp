// fkgzkz: the merge check and its outcomes — merging, clearing around, the merge-prop blast,
// doubling, the big-block explosion — and the removal of cells with their pickups.
#include <climits>
#include <memory>

#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "board/yxjmkz.h"
#include "core/hooks.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/small_pool.h"

namespace game {

namespace {

const FK* record(const fkgzkz& c) {
  return c.fk ? c.fk->gzfk.get() : nullptr;
}
bool locked(const fkgzkz& c) {
  const FK* f = record(c);
  return f && f->sd;
}

// One more event of a task counter that merges count.
void count(Cz i) {
  if (yxsj::jd) yxsj::jd->count(i);
}

// Tutorial hooks of merging: a step shows the first time its situation arises.
constexpr int kHcLevel = 3;  // the level whose first launch introduces the merge prop

// The score saturates instead of wrapping: explosions of doubled giants add up to 2^30 each.
void add_score(int fs) {
  xt::dqfs = fs > INT_MAX - xt::dqfs ? INT_MAX : xt::dqfs + fs;
}

void effect(const char* mc, eng::Vec2 p) {
  if (xt::yxjm) xt::yxjm->cjtxxs(mc, p);
}
void shake() {
  if (xt::yxjm) xt::yxjm->zdtx();
}

// Endless milestones: the number a merge reaches pays a reward fly-in.
void milestone(int fs) {
  yxjmkz* g = xt::yxjm;
  if (xt::yxms != 1 || !g) return;
  switch (fs) {
    case 128:
      g->jbjldh(10);
      break;
    case 256:
      g->hcjldh();
      break;
    case 512:
      g->jbjldh(30);
      break;
    case 1024:
      g->tljldh();
      break;
    case 2048:
      g->jbjldh(150);
      break;
    default:
      break;
  }
}

}  // namespace

void fkgzkz::hcjs(fkgzkz* above) {
  const FK* f = record(*this);
  if (!f || f->sd) return;
  const Found kept = probe(
      {sd, xd, zd, yd}, [](const fkgzkz& c) { return c.lx == 1 && c.zt == 0 && record(c) && !locked(c); },
      above ? &above : nullptr);
  if (f->hc) {
    shake();
    hcbz();
    for (fkgzkz* n : kept) n->fsjb();
    return;
  }
  if (f->fs >= kBjfkFs) {
    bjfk();
    return;
  }
  int absorbed = 0;
  for (fkgzkz* n : kept) {
    if (n->gone() || record(*n)->fs != f->fs) continue;
    n->fwqc();
    n->xh();
    count(Cz::BlocksAbsorbed);
    ++absorbed;
  }
  if (absorbed > 0) {
    zt = 2;
    hcfk();
  } else if (xfs && yxsj::jd && yxsj::jd->dqgk == kHcLevel && xt::fssl == 1) {
    // Level 3's first launch finds nothing to merge with: the merge prop is introduced.
    raise_hint(YdStep::NoMatch);
  }
}

void fkgzkz::hcfk() {
  const FKp old = fk->gzfk;  // keeps the record alive through the removal below
  fwqc();
  play_ui_sound("Merge");
  shake();
  // A long chain (more than two blocks removed since the launch) yields a coin block; otherwise
  // the game screen draws the mark.
  const int dj = xt::xcsl > 2 ? 2 : (xt::yxjm ? xt::yxjm->scxdj() : 0);
  // The first block of each special kind is introduced: coin step 6 … bomb step 10.
  if (dj >= 2) raise_hint(special_block_step(dj));
  const bool launched = xfs;  // as it stood before the removal below
  auto nf = eng::small_pool::make_shared<FK>(old->bh + 1, yxsj::jd ? yxsj::jd->fkpfbh : 0, 0, dj);
  if (const CZ* big = yxsj::jd ? yxsj::jd->cz(Cz::BigMerges) : nullptr; big && nf->fs >= big->fjtj)
    count(Cz::BigMerges);

  eng::Transform* board = xt::yxjm && xt::yxjm->fkbj ? xt::yxjm->fkbj : mtr->parent();
  if (fkgzkz* c = make(go->scene(), board ? &board->game_object() : nullptr, mtr->position())) {
    c->csh(nf);
    c->fkhc();
  }
  milestone(nf->fs);
  add_score(nf->fs);
  if (xt::yxms == 1 && yxsj::jd && xt::dqfs >= yxsj::jd->zgfs) yxsj::jd->zgfs = xt::dqfs;
  xh();
  xt::sjgx();
  // Level 0's first launch merges: the next launch is shown.
  if (launched && yxsj::jd && yxsj::jd->dqgk == 0 && xt::fssl == 1) raise_hint(YdStep::SecondLaunch);
}

void fkgzkz::fwqc() {
  for (fkgzkz* n : probe({sd, xd, zd, yd}, [](const fkgzkz&) { return true; })) {
    if (n->gone()) continue;
    if (n->lx == -1) {
      n->xh();
    } else if (n->lx == 1 && locked(*n)) {
      play_effect_sound("Unblock");
      effect("sdjctx", n->mtr->position());
      n->fk->gzfk->sd = false;
      n->fk->sjgx();
      n->fkfs();
    }
  }
}

void fkgzkz::xh() {
  if (gone()) return;
  if (lx == 1) ++xt::xcsl;
  djpd();
  effect("pstx", mtr->position());
  recycle();
}

void fkgzkz::djpd() {
  const FK* f = record(*this);
  yxjmkz* g = xt::yxjm;
  if (!f || !g) return;
  const eng::Vec2 p = mtr->position();
  if (f->zs) g->hdzs(p);
  if (f->jb) g->hdjb(p, f->fs, xhc);
  if (f->bd) g->sybd(p);
  if (f->xl) g->syxl(p);
}

void fkgzkz::hcbz() {
  if (gone()) return;
  play_effect_sound("Slam");
  effect("hcbztx", mtr->position());
  recycle();
}

void fkgzkz::fsjb() {
  if (gone() || !fk || !fk->gzfk) return;
  // A block at the largest number stays as it is.
  if (!fk->gzfk->fb()) return;
  fk->sjgx();
  fkhc();
}

void fkgzkz::bjfk() {
  play_effect_sound("Slam");
  const Found kept = probe({sd, xd, zd, yd, zsd, ysd, zxd, yxd}, [](const fkgzkz& c) { return c.lx == 1; });
  for (fkgzkz* n : kept) {
    if (n->gone()) continue;
    n->fwqc();
    n->xh();
  }
  if (const FK* f = record(*this)) add_score(f->fs);
  effect("wjtx", mtr->position());
  xt::sjgx();
  xh();
}

}  // namespace game
