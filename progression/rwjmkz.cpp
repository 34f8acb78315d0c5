#include "progression/rwjmkz.h"

#include "core/hooks.h"
#include "core/xt.h"
#include "engine/bind.h"

namespace game {

void rwjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "rwjm");
  b.on_click("gb", [this] { kg(); });
}

void rwjmkz::xs() {
  show_screen(*go);
  sjgx();
}

void rwjmkz::gb() {
  hide_screen(*go);
}

void rwjmkz::sjgx() {
  if (!go->active_in_hierarchy()) return;
}

void rwjmkz::kg() {
  gb();
  play_click();
}

}  // namespace game
