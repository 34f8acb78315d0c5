/*
 * Connects the settings buttons to the sound controller, the dialogs and the save record. The two
 * sound buttons swap visibility at once when pressed, while sjgx sets them from the record when
 * the panel is refreshed. The reset goes through a confirmation first and ends by quitting the
 * app.
 */
#include "screens/szjmkz.h"

#include <memory>

#include "core/game_analytics.h"
#include "core/hooks.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/widgets.h"
#include "screens/syjmkz.h"
#include "screens/ysjmkz.h"

namespace game {

void szjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "szjm");
  b.on_click("gb", [this] { kg(); });
  if (eng::Button* k = b.on_click("sykq", [this] { bjsygb(); })) sykq = &k->game_object();
  if (eng::Button* k = b.on_click("sygb", [this] { bjsykq(); })) sygb = &k->game_object();
  b.on_click("cshkg", [this] { cshkg(); });
  b.on_click("tckg", [] { xt::tcyx(); });
  // The pointer is tested at the press, so the text screen need not exist yet at binding.
  b.on_click("yszcxs", [] {
    if (xt::ysjm) xt::ysjm->yszcxs();
  });
  b.on_click("yhxyxs", [] {
    if (xt::ysjm) xt::ysjm->yhxyxs();
  });
  b.on_click("phkg", [] {
    play_click();
    xt::show("phjm");
  });
}

void szjmkz::xs() {
  show_screen(*go);
  // Comes after showing, because sjgx returns early while the panel is inactive.
  sjgx();
}

void szjmkz::gb() {
  hide_screen(*go);
}

void szjmkz::sjgx() {
  if (!go->active_in_hierarchy() || !yxsj::jd) return;
  const bool on = yxsj::jd->sykg;
  eng::set_active_if_present(sykq, on);
  eng::set_active_if_present(sygb, !on);
}

void szjmkz::kg() {
  gb();
  play_click();
}

void szjmkz::bjsykq() {
  eng::set_active_if_present(sykq, true);
  eng::set_active_if_present(sygb, false);
  play_click();
  // yxkg also stores the choice in the record, where sjgx reads it back.
  if (xt::syjm) xt::syjm->yxkg(true);
}

void szjmkz::bjsygb() {
  eng::set_active_if_present(sykq, false);
  eng::set_active_if_present(sygb, true);
  if (xt::syjm) xt::syjm->yxkg(false);
}

void szjmkz::cshkg() {
  xt::tsxs("确定要删除存档吗？\n删除后无法恢复，\n请慎重", false, eng::guarded(this, &szjmkz::cshsj), "", true);
}

void szjmkz::cshsj() {
  // Read before the record is replaced, since the old one is gone after that; 0 when there is no
  // record.
  const int id = yxsj::jd ? yxsj::jd->id : 0;
  yxsj::jd = std::make_unique<JD>();
  yxsj::jd->id = id;
  call_hook(hooks().server_check_id);
  xt::sjgx();
  if (GameAnalytics* ga = GameAnalytics::on_main_camera()) ga->ClearData(id);
  // The reset ends the run whether or not quitting is otherwise allowed (xt::tcyx needs the ad
  // network adapter): the next start must load the fresh record.
  eng::Application::quit();
}

}  // namespace game
