/*
 * Fills the shop panel with the record's counters and passes each refresh on to the cells, which
 * do the selling themselves. uicsh collects and binds the cells before a refresh can reach them;
 * the explanation buttons only open a message and leave the record alone.
 */
#include "progression/sdjmkz.h"

#include <algorithm>
#include <string>

#include "core/hooks.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/widgets.h"
#include "progression/sdgzkz.h"

namespace game {

namespace {
void explain(const char* wz) {
  xt::tsxs(wz, false, {}, "", false);
}
}  // namespace

void sdjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "sdjm");
  hpwz = b.component_named<eng::Text>("hpwz");
  tlwz = b.component_named<eng::Text>("tlwz");
  hcwz = b.component_named<eng::Text>("hcwz");
  zswz = b.component_named<eng::Text>("zswz");
  b.on_click("gb", [this] { kg(); });
  b.on_click("hpkg", [] { hpsm(); });
  b.on_click("zskg", [] { zssm(); });
  b.on_click("tlkg", [] { tlsm(); });
  b.on_click("hckg", [] { hcsm(); });
  gzsz = go->get_components_in_children<sdgzkz>(true);
  // Sorting by bh makes gzsz follow the cell numbers whatever order the search returns. The same
  // bh picks the goods, so cell 2 sells entries 4 and 5 of the shop list.
  std::stable_sort(gzsz.begin(), gzsz.end(), [](const sdgzkz* l, const sdgzkz* r) { return l->bh < r->bh; });
  for (sdgzkz* gz : gzsz) gz->uicsh();
}

void sdjmkz::xs() {
  show_screen(*go);
  // Has to follow show_screen, as sjgx returns early while the panel is inactive.
  sjgx();
}

void sdjmkz::gb() {
  hide_screen(*go);
}

void sdjmkz::sjgx() {
  const JD* jd = yxsj::jd.get();
  if (!go->active_in_hierarchy() || !jd) return;
  if (hpwz) hpwz->text = std::to_string(jd->hp);
  if (tlwz) tlwz->text = std::to_string(jd->tl);
  if (hcwz) hcwz->text = std::to_string(jd->hc);
  if (zswz) zswz->text = std::to_string(jd->zs);
  for (sdgzkz* gz : gzsz) gz->sjgx();
}

void sdjmkz::kg() {
  gb();
  play_click();
  xt::show("jbxx");
}

void sdjmkz::hpsm() {
  explain("体力\n进入关卡的消耗品");
}

void sdjmkz::zssm() {
  explain("钻石\n可在任务界面中\n进行活跃度加速");
}

void sdjmkz::tlsm() {
  explain("推力道具\n在关卡中使用可以\n使所有方块向上\n移动一段距离");
}

void sdjmkz::hcsm() {
  explain("合成道具\n在关卡中使用可以\n使接触到的方块\n上的数字翻倍");
}

}  // namespace game
