#include "progression/sdjmkz.h"

#include "core/hooks.h"
#include "core/xt.h"
#include "engine/bind.h"

namespace game {

void sdjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "sdjm");
  b.on_click("gb", [this] { kg(); });
}

void sdjmkz::xs() {
  show_screen(*go);
  sjgx();
}

void sdjmkz::gb() {
  hide_screen(*go);
}

void sdjmkz::sjgx() {
  if (!go->active_in_hierarchy()) return;
}

void sdjmkz::kg() {
  gb();
  play_click();
}

}  // namespace game
