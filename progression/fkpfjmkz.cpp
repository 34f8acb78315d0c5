#include "progression/fkpfjmkz.h"

#include "core/hooks.h"
#include "core/xt.h"
#include "engine/bind.h"

namespace game {

void fkpfjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "fkpfjm");
  b.on_click("gb", [this] { kg(); });
}

void fkpfjmkz::xs() {
  show_screen(*go);
  sjgx();
}

void fkpfjmkz::gb() {
  hide_screen(*go);
}

void fkpfjmkz::sjgx() {
  if (!go->active_in_hierarchy()) return;
}

void fkpfjmkz::kg() {
  gb();
  play_click();
}

}  // namespace game
