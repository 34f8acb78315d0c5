#include "progression/lbgzkz.h"

#include <string>

#include "core/hooks.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/random.h"
#include "engine/widgets.h"

namespace game {

void lbgzkz::uicsh() {
  const eng::Binder b(game_object(), "lbgzkz");
  lbsd = b.object("lbsd");
  lbkq = b.object("lbkq");
  zstx = b.object("zstx");
  hydwz = b.component_named<eng::Text>("hydwz");
  b.on_click("lbsd", [this] { lqjl(); });
  transform().set_local_scale(1.0f);
}

LB* lbgzkz::gzlb() const {
  JD* jd = yxsj::jd.get();
  if (!jd || bh < 0 || bh >= static_cast<int>(jd->lblb.size())) return nullptr;
  return &jd->lblb[static_cast<std::size_t>(bh)];
}

void lbgzkz::sjgx() {
  eng::set_active_if_present(lbsd, false);
  eng::set_active_if_present(lbkq, false);
  eng::set_active_if_present(zstx, false);
  LB* box = gzlb();
  if (!box) return;
  box->ztjc(yxsj::jd->hyd);
  if (box->zt == 2) {
    eng::set_active_if_present(lbkq, true);
  } else {
    eng::set_active_if_present(lbsd, true);
    eng::set_active_if_present(zstx, box->zt == 1);
  }
  if (hydwz) hydwz->text = std::to_string(box->tj);
}

void lbgzkz::lqjl() {
  play_click();
  LB* box = gzlb();
  if (!box || box->zt != 1 || box->jl.empty()) return;
  // The reward is copied and the box opened before the save: a save past midnight rebuilds the
  // box list, and nothing of the old list is touched after it.
  SP reward = box->jl[static_cast<std::size_t>(eng::Random::range_int(0, static_cast<int>(box->jl.size()) - 1))];
  yxsj::jd->hdsp(reward, 1);
  box->zt = 2;
  xt::sjgx();
  xt::tsxs("恭喜获得!\n" + reward.mc + ":" + std::to_string(reward.sl), false, {}, reward.wtmc, false);
}

}  // namespace game
