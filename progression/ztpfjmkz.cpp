#include "progression/ztpfjmkz.h"

#include "core/hooks.h"
#include "core/xt.h"
#include "engine/bind.h"

namespace game {

void ztpfjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "ztpfjm");
  b.on_click("gb", [this] { kg(); });
}

void ztpfjmkz::xs() {
  show_screen(*go);
  sjgx();
}

void ztpfjmkz::gb() {
  hide_screen(*go);
}

void ztpfjmkz::sjgx() {
  if (!go->active_in_hierarchy()) return;
}

void ztpfjmkz::kg() {
  gb();
  play_click();
}

}  // namespace game
