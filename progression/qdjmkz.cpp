#include "progression/qdjmkz.h"

#include "core/hooks.h"
#include "core/xt.h"
#include "engine/bind.h"

namespace game {

void qdjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "qdjm");
  b.on_click("gb", [this] { kg(); });
}

void qdjmkz::xs() {
  show_screen(*go);
  sjgx();
}

void qdjmkz::gb() {
  hide_screen(*go);
}

void qdjmkz::sjgx() {
  if (!go->active_in_hierarchy()) return;
}

void qdjmkz::kg() {
  gb();
  play_click();
}

}  // namespace game
