// Setting a game up from the current level, starting it, and reviving it.
#include <bit>
#include <memory>

#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "board/wzgzkz.h"
#include "board/yxjmkz.h"
#include "core/game_analytics.h"
#include "core/hooks.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/animator.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/small_pool.h"

namespace game {

namespace {
constexpr int kLanes = 5;
int skin() {
  return yxsj::jd ? yxsj::jd->fkpfbh : 0;
}
FKp record(int bh, int dj) {
  return eng::small_pool::make_shared<FK>(bh, skin(), 0, dj);
}
}  // namespace

void yxjmkz::yxzb() {
  call_hook(hooks().main_menu_closed);
  xt::csh();
  xs();
  scwzgz();
  fkqc();
  sczk();
  sccsfsfk();
  sjgx();
  ydzt = 0;
  // Timers of an earlier game that was left while they ran must not reach into this one: a
  // pending loss or win, a freeze that would end a speed-up, a push-up.
  sbdjs = 0;
  sldjs = 0;
  bddjs = 0;
  tldjs = 0;
  if (fkhctx) fkhctx->set_active(false);
  if (fk0) fk0->game_object().set_active(true);
  if (xlcjtx) xlcjtx->play("kong");
  if (bdcjtx) bdcjtx->play("kong");
}

void yxjmkz::yxks() {
  xt::csh();
  xt::yxzt = 1;
  // Endless starts show the endless introduction every time (tutorial step 16), level starts
  // the first-launch hint (step 19) once.
  if (GameAnalytics* ga = GameAnalytics::on_main_camera()) ga->level_report(LevelState::Start);
  if (xt::yxms == 1) {
    call_hook(hooks().show_hint, YdStep::EndlessRules);
  } else {
    raise_hint(YdStep::FirstLaunch);
  }
  // A 2048 on the board of level 4 introduces the big-block explosion, with a merge prop to try.
  JD* jd = yxsj::jd.get();
  if (jd && fsjc(false) == 2048 && jd->dqgk == 4) {
    if (jd->hc == 0) jd->hc = 1;
    raise_hint(YdStep::BigBlock);
  }
}

void yxjmkz::scwzgz() {
  for (wzgzkz* w : wzgzlb)
    if (w && !w->game_object().destroyed()) game_object().scene().destroy(w->game_object());
  wzgzlb.clear();
  for (int i = 0; i < kLanes; ++i) {
    eng::GameObject* o = place("wzgz", wzbj, {kColumnX0 + kColumnPitch * static_cast<float>(i), kLaneY});
    if (!o) {
      eng::Log::error("yxjmkz: the lane template \"wzgz\" is missing");
      return;
    }
    wzgzkz* w = &o->add_component<wzgzkz>();
    w->csh();
    wzgzlb.push_back(w);
  }
}

void yxjmkz::fkqc() {
  for (fkgzkz* c : go->get_components_in_children<fkgzkz>(true)) c->recycle();
  // The new board is built from these, and the first merges find cells waiting too.
  if (fkbj) fkgzkz::stock(fkbj->game_object());
}

void yxjmkz::sczk() {
  const GK& gk = yxsj::dqgk;
  if (!gk.loaded) {
    eng::Log::error("yxjmkz: the current level did not load; the board stays empty");
    return;
  }
  for (int i = 0; i < kGkRows; ++i) {
    for (int j = 0; j < kGkColumns; ++j) {
      const int v = gk.fssz[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
      if (v <= 0) continue;
      const eng::Vec2 p{kColumnX0 + kColumnPitch * static_cast<float>(j), kRowY0 + kRowPitch * static_cast<float>(i)};
      fkgzkz* c = fkbj ? fkgzkz::make(fkbj->game_object(), p) : nullptr;
      if (!c) continue;
      if (v == 1) {
        c->csh(nullptr);
        c->zksc();
      } else {
        // The rank of the power of two at or below v: 2 → 0, 1024 → 9.
        const int bh = static_cast<int>(std::bit_width(static_cast<unsigned>(v))) - 2;
        c->csh(record(bh, gk.tsfk[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]));
        c->fksc();
      }
    }
  }
}

void yxjmkz::sccsfsfk() {
  const int gk = yxsj::jd ? yxsj::jd->dqgk : 0;
  int a = 0, b = 0;
  if (gk == 0) {
    b = 1;
  } else if (gk == 2 || gk == 3) {
    b = 3;
  } else {
    a = eng::Random::range_int(0, 2);
    b = eng::Random::range_int(0, 2);
  }
  if (fk0) fk0->csh(record(a, 0));
  if (fk1) fk1->csh(record(b, 0));
}

void yxjmkz::fhyx() {
  if (JD* jd = yxsj::jd.get()) {
    jd->count(Cz::Videos);
    jd->fhcs -= 1;
  }
  tldjs = 2;
  ydzt = 2;
  call_hook(hooks().level_panel_closed);
  xt::yxzt = 1;
  play_effect_sound("Revive");
  if (fhtx) fhtx->play();
}

}  // namespace game
