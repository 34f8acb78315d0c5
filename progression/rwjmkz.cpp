/*
 * Shows the daily tasks and activity boxes from the live record and sells a speed-up for diamonds.
 * uicsh must run first, since every refresh works on the rows, boxes and places it collects. The
 * speed-up takes two steps, zsjs asking and qrjs paying, and both go through rqjc and then jsjc,
 * so the day and the conditions are checked afresh each time.
 */
#include "progression/rwjmkz.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/hooks.h"
#include "core/jd_json.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/clock.h"
#include "engine/handle.h"
#include "engine/widgets.h"
#include "progression/lbgzkz.h"
#include "progression/rwgzkz.h"

namespace game {

void rwjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "rwjm");
  wfjs = b.object("wfjs");
  hydjd = b.component_named<eng::Image>("hydjd");
  b.on_click("gb", [this] { kg(); });
  b.on_click("jskg", [this] { zsjs(); });
  rwgzlb = go->get_components_in_children<rwgzkz>(true);
  lbgzlb = go->get_components_in_children<lbgzkz>(true);
  for (rwgzkz* row : rwgzlb) row->uicsh();
  for (lbgzkz* box : lbgzlb) box->uicsh();
  // The places in sibling order, as the scene lays the rows out.
  std::vector<rwgzkz*> placed = rwgzlb;
  std::sort(placed.begin(), placed.end(), [](const rwgzkz* x, const rwgzkz* y) {
    return x->transform().sibling_index() < y->transform().sibling_index();
  });
  rwwz.clear();
  // Stored at binding, before pxrw first moves a row, so rwwz[k] stays the scene's own position
  // for place k.
  for (const rwgzkz* row : placed) rwwz.push_back(row->transform().local_position());
}

void rwjmkz::xs() {
  show_screen(*go);
  sjgx();
  const JD* jd = yxsj::jd.get();
  if (jd && !jd->lblb.empty() && jd->lblb.front().zt == 1) xt::tsxs("点击宝箱领取活跃奖励", false, {}, "", false);
}

void rwjmkz::gb() {
  hide_screen(*go);
}

void rwjmkz::sjgx() {
  const JD* jd = yxsj::jd.get();
  if (!go->active_in_hierarchy() || !jd) return;
  eng::set_active_if_present(wfjs, jd->jscs <= 0 || jd->zs < kSpeedUpPrice);
  for (rwgzkz* row : rwgzlb) row->sjgx();
  pxrw();
  for (lbgzkz* box : lbgzlb) box->sjgx();
  // 45 points fill the bar to 0.45; past 100 points the clamp holds it at 1.
  if (hydjd) hydjd->fill_amount = std::clamp(jd->hyd * 0.01f, 0.0f, 1.0f);
}

void rwjmkz::pxrw() {
  std::vector<rwgzkz*> order = rwgzlb;
  std::stable_sort(order.begin(), order.end(), [](const rwgzkz* x, const rwgzkz* y) {
    // With task 0 done and tasks 1 and 2 open, the order becomes 1, 2, 0.
    if (x->wc() != y->wc()) return !x->wc();
    return x->bh < y->bh;
  });
  // The rows are the only children of their parent: place k is sibling index k.
  for (std::size_t k = 0; k < order.size(); ++k) {
    // Going upwards from place 0 leaves the rows already placed where they are, since each later
    // row is inserted behind them.
    eng::Transform& t = order[k]->transform();
    t.set_sibling_index(static_cast<int>(k));
    if (k < rwwz.size()) t.set_local_position(rwwz[k]);
  }
}

void rwjmkz::kg() {
  gb();
  xt::show("jbxx");
  play_click();
}

void rwjmkz::rqjc() {
  JD* jd = yxsj::jd.get();
  const auto last = jd ? eng::LocalTime::parse(jd->jlsj) : std::nullopt;
  // An unreadable date, the same day or a clock set back leaves the record alone.
  if (!last || eng::Clock::now().day_number() <= last->day_number()) return;
  yxsj::bcjd();  // a save on a later day runs the day start first
  xt::sjgx();
}

std::string rwjmkz::jsjc() {
  const JD* jd = yxsj::jd.get();
  if (!jd) return "";
  // The daily limit is tested first, so a player who also lacks diamonds is told to come back
  // tomorrow.
  if (jd->jscs <= 0) return "今日已达兑换上限\n请明天再来！";
  if (jd->zs < kSpeedUpPrice) return "钻石不足，无法加速";
  return "";
}

void rwjmkz::zsjs() {
  play_click();
  if (!yxsj::jd) return;
  rqjc();
  if (const std::string why = jsjc(); !why.empty()) {
    xt::tsxs(why, false, {}, "", false);
    return;
  }
  xt::tsxs("消耗2钻石\n换取20点活跃度？", false, eng::guarded(this, &rwjmkz::qrjs), "", true);
}

void rwjmkz::qrjs() {
  JD* jd = yxsj::jd.get();
  if (!jd) return;
  rqjc();
  // Asked again at the confirm: a day start or another confirm may have come in between.
  if (const std::string why = jsjc(); !why.empty()) {
    xt::tsxs(why, false, {}, "", false);
    return;
  }
  jd->zs -= kSpeedUpPrice;
  jd->jscs = 0;
  // Capping before the addition keeps the result at kMaxCount at most, with no larger value on the
  // way.
  jd->hyd = std::min(jd->hyd, kMaxCount - kSpeedUpPoints) + kSpeedUpPoints;
  xt::sjgx();
}

}  // namespace game
