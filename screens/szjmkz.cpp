#include "screens/szjmkz.h"

#include "core/hooks.h"
#include "core/xt.h"
#include "engine/bind.h"

namespace game {

void szjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "szjm");
  b.on_click("gb", [this] { kg(); });
}

void szjmkz::xs() {
  show_screen(*go);
  sjgx();
}

void szjmkz::gb() {
  hide_screen(*go);
}

void szjmkz::sjgx() {
  if (!go->active_in_hierarchy()) return;
}

void szjmkz::kg() {
  gb();
  play_click();
}

}  // namespace game
