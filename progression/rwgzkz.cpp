/*
 * Shows one daily task and leads the player to where it is done. A refresh is more than drawing:
 * it tests the task against its template's counter and adds the points earned to the day's
 * activity in the shared record. The task and template are looked up anew at each use, so no
 * pointer outlives a list rebuild.
 */
#include "progression/rwgzkz.h"

#include <algorithm>
#include <string>

#include "core/jd_json.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/widgets.h"
#include "screens/jbxxkz.h"
#include "screens/zjmkz.h"

namespace game {

void rwgzkz::uicsh() {
  const eng::Binder b(game_object(), "rwgzkz");
  jxz = b.object("jxz");
  ywc = b.object("ywc");
  mcwz = b.component_named<eng::Text>("mcwz");
  jdwz = b.component_named<eng::Text>("jdwz");
  b.on_click("jxz", [this] { rwtz(); });
  transform().set_local_scale(1.0f);
}

RW* rwgzkz::gzrw() const {
  JD* jd = yxsj::jd.get();
  if (!jd || bh < 0 || bh >= static_cast<int>(jd->rwlb.size())) return nullptr;
  return &jd->rwlb[static_cast<std::size_t>(bh)];
}

CZ* rwgzkz::gzcz() const {
  const RW* task = gzrw();
  JD* jd = yxsj::jd.get();
  // A task found implies a record, so jd needs no null test here.
  if (!task || task->czbh < 0 || task->czbh >= static_cast<int>(jd->czlb.size())) return nullptr;
  return &jd->czlb[static_cast<std::size_t>(task->czbh)];
}

bool rwgzkz::wc() const {
  const RW* task = gzrw();
  return task && task->zt != 0;
}

void rwgzkz::sjgx() {
  eng::set_active_if_present(jxz, false);
  eng::set_active_if_present(ywc, false);
  RW* task = gzrw();
  if (!task) {
    if (mcwz) mcwz->text.clear();
    if (jdwz) jdwz->text.clear();
    return;
  }
  JD& jd = *yxsj::jd;
  const CZ* tmpl = gzcz();
  if (tmpl) {
    int points = 0;
    task->ztjc(tmpl->cs, points);
    // Summed in 64 bits and capped at kMaxCount, so a nearly full hyd cannot overflow.
    jd.hyd = static_cast<int>(std::min<long long>(static_cast<long long>(jd.hyd) + points, kMaxCount));
  }
  eng::set_active_if_present(task->zt != 0 ? ywc : jxz, true);
  if (mcwz && tmpl) {
    // With mc "合出", tj 10, mc1 "次" and fjtj 128 this reads "合出10次128"; a fjtj of 0 adds nothing.
    std::string mc = tmpl->mc + std::to_string(task->tj) + tmpl->mc1;
    if (tmpl->fjtj > 0) mc += std::to_string(tmpl->fjtj);
    mcwz->text = mc;
  } else if (mcwz) {
    mcwz->text = task->mc;
  }
  if (jdwz) jdwz->text = std::to_string(task->cs) + "/" + std::to_string(task->tj);
}

void rwgzkz::rwtz() {
  const RW* task = gzrw();
  if (!task) return;
  // The task's own mc decides, not the text shown; a video task without a shop panel does nothing.
  if (task->mc.find("视频") != std::string::npos) {
    if (xt::jbxx) xt::jbxx->sdxs();
  } else if (xt::zjm) {
    xt::zjm->jdmszb();
  }
}

}  // namespace game
