#include "progression/qdjmkz.h"

#include "ads/ggxt.h"
#include "core/hooks.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/handle.h"
#include "progression/qdgzkz.h"

namespace game {

void qdjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "qdjm");
  b.on_click("gb", [this] { kg(); });
  b.on_click("ptqd", [this] { qdjl(); });
  b.on_click("spqd", [this] { jbqdjl(); });
  ptqd = b.object("ptqd");
  spqd = b.object("spqd");
  yjqd = b.object("yjqd");
  gzsz.clear();
  for (eng::GameObject* o : go->descendants(false, true))
    if (auto* cell = o->get_component<qdgzkz>()) gzsz.push_back(cell);
  for (qdgzkz* cell : gzsz) cell->uicsh();
}

void qdjmkz::xs() {
  show_screen(*go);
  sjgx();
}

void qdjmkz::gb() {
  hide_screen(*go);
}

void qdjmkz::sjgx() {
  for (eng::GameObject* o : {ptqd, spqd, yjqd})
    if (o) o->set_active(false);
  const JD* jd = yxsj::jd.get();
  if (!go->active_in_hierarchy() || !jd) return;
  for (eng::GameObject* o : {ptqd, spqd})
    if (o) o->set_active(jd->kyqd);
  if (yjqd) yjqd->set_active(!jd->kyqd);
  for (qdgzkz* cell : gzsz) cell->sjgx();
}

void qdjmkz::jbqdjl() {
  play_click();
  if (!yxsj::jd || !yxsj::jd->kyqd || !xt::gg) return;
  xt::gg->rewardType = "激励视频_签到_开始";
  xt::gg->jlgg(eng::guarded(this, [](qdjmkz* self) {
    self->bs = 2;
    self->qdjl();
  }));
}

void qdjmkz::qdjl() {
  play_click();
  JD* jd = yxsj::jd.get();
  if (!jd || !jd->kyqd) {
    bs = 1;
    return;
  }
  jd->count(Cz::Videos);
  qdgzkz* day = nullptr;
  for (qdgzkz* cell : gzsz)
    if (cell->bh == jd->qdts) {
      day = cell;
      break;
    }
  if (day) {
    day->qrqd(bs);
  } else {
    // A full streak lies behind (or the day has no cell): nothing to grant, but today's sign-in
    // is over, so the same day cannot count again and again. The time of the last real sign-in
    // stays, so the streak check starts the streak again after this day.
    jd->kyqd = false;
    xt::sjgx();
  }
  bs = 1;
  sjgx();
}

void qdjmkz::kg() {
  xt::qdts = false;
  gb();
  xt::show("jbxx");
  play_click();
  raise_hint(YdStep::DailyTasks);
}

}  // namespace game
