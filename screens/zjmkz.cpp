/*
 * Runs the main menu: fills in the saved counts, opens the other screens and measures idle time
 * towards an interstitial. uicsh has to come first, because showing, refreshing and the per-frame
 * update use the pointers and the front place it stores. The mode buttons set xt::yxms and hand
 * over to the level-flow panel. No flag tells whether the menu is covered; update reads that from
 * the menu's place among its siblings.
 */
#include "screens/zjmkz.h"

#include <string>
#include <string_view>

#include "ads/ggxt.h"
#include "core/hooks.h"
#include "core/screen_panel.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/clock.h"
#include "engine/widgets.h"
#include "screens/jbxxkz.h"
#include "screens/zbjmkz.h"

namespace game {

void zjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "zjm");
  hphftb = b.object("hphftb");
  qdts = b.object("qdts");
  rwts = b.object("rwts");
  wjmssd = b.object("wjmssd");
  lvwz = b.component_named<eng::Text>("lvwz");
  hpwz = b.component_named<eng::Text>("hpwz");
  tlwz = b.component_named<eng::Text>("tlwz");
  hcwz = b.component_named<eng::Text>("hcwz");
  djswz = b.component_named<eng::Text>("djswz");
  b.on_click("bjt", [this] { czsj(); });
  b.on_click("jdmskg", [this] { jdmszb(); });
  b.on_click("wjmskg", [this] { wjmszb(); });
  for (const char* kg : {"sdkg", "hpkg", "hckg", "tlkg"}) b.on_click(kg, [] { sdxs(); });
  b.on_click("fkpfkg", [] { fkpfxs(); });
  b.on_click("ztpfkg", [] { ztpfxs(); });
  b.on_click("qdkg", [] { qdxs(); });
  b.on_click("rwkg", [] { rwxs(); });
  b.on_click("szkg", [] { szxs(); });
  // Every screen panel lies under the same parent; shown ones move to the back of the list, so
  // the menu with only the coin bar in front of it sits second to last.
  const eng::Transform* parent = mtr->parent();
  // Counted once, so the sibling list has to be complete at binding. With 10 siblings this gives
  // 8: the coin bar at 9, the menu at 8.
  qtwz_ = parent ? parent->child_count() - 2 : 0;
}

void zjmkz::xs() {
  // The panel must be active before sjgx, which does nothing for a hidden one.
  show_screen(*go);
  call_hook(hooks().server_fetch_top);  // the highest endless score of all players
  sjgx();
}

void zjmkz::gb() {
  hide_screen(*go);
}

void zjmkz::sjgx() {
  const JD* jd = yxsj::jd.get();
  if (!go->active_in_hierarchy() || !jd) return;
  if (hpwz) hpwz->text = std::to_string(jd->hp);
  if (tlwz) tlwz->text = std::to_string(jd->tl);
  if (hcwz) hcwz->text = std::to_string(jd->hc);
  if (lvwz) lvwz->text = "lv." + std::to_string(jd->dqgk + 1);
  if (wjmssd) wjmssd->set_active(!jd->wjms);
  if (qdts) qdts->set_active(jd->kyqd);
  if (rwts) rwts->set_active(jd->rwjc());
  if (hphftb) hphftb->set_active(jd->hp < kMaxHearts);
}

void zjmkz::czsj() {
  cpggdjs = kIdleSeconds;
}

void zjmkz::jdmszb() {
  // Set before the panel opens, because its refresh picks the level data by this mode.
  xt::yxms = 0;
  if (xt::zbjm) xt::zbjm->jdmszb();
  play_click();
}

void zjmkz::wjmszb() {
  if (yxsj::jd && yxsj::jd->wjms) {
    xt::yxms = 1;
    if (xt::zbjm) xt::zbjm->wjmszb();
  }
  play_click();
}

void zjmkz::sdxs() {
  if (xt::jbxx) xt::jbxx->sdxs();
}

namespace {
// A screen opened from the menu with the coin bar above it.
void with_coin_bar(std::string_view field) {
  // The screen shown last lies in front, so the coin bar has to follow the screen it belongs to.
  xt::show(field);
  xt::show("jbxx");
  play_click();
}
}  // namespace

void zjmkz::fkpfxs() {
  with_coin_bar("fkpfjm");
}

void zjmkz::ztpfxs() {
  with_coin_bar("ztpfjm");
}

void zjmkz::qdxs() {
  with_coin_bar("qdjm");
}

void zjmkz::rwxs() {
  with_coin_bar("rwjm");
}

void zjmkz::szxs() {
  xt::show("szjm");
  play_click();
}

void zjmkz::update() {
  if (const JD* jd = yxsj::jd.get(); jd && djswz)
    djswz->text = jd->hp > kMaxHearts - 1 ? "" : yxsj::sjgsh(jd->hfdjs, 1);

  const int place = mtr->sibling_index();
  const bool cpzz = xt::gg && !xt::gg->cpggjs;  // an interstitial is in progress
  // An interstitial in progress only pauses the count, while a screen in front refills it below.
  // With 10 siblings, a skin screen plus the coin bar push the menu from place 8 to 7, under
  // qtwz_.
  if (cpggdjs > 0 && !cpzz && place >= qtwz_) {
    cpggdjs -= eng::Time::delta_time();
    if (cpggdjs <= 0) {
      // Refilled before the request, so a menu left alone asks again after another full period.
      cpggdjs = kIdleSeconds;
      if (xt::gg) xt::gg->cpgg();
    }
  }
  if (cpggdjs < kIdleSeconds && place < qtwz_) cpggdjs = kIdleSeconds;
}

}  // namespace game
