/*
 * Holds the opening, closing and list binding common to the skin screens. A derived screen calls
 * bind_list while binding, since the other methods use go without a check.
 */
#include "progression/skin_screen.h"

#include "core/hooks.h"
#include "engine/scroll_view.h"

namespace game {

eng::Binder pfjmkz::bind_list(std::string_view panel) {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, panel);
  gzsk = b.component_named<eng::ScrollView>("gzsk");
  gzbj = b.component_named<eng::Transform>("gzsk/gzbj");
  b.on_click("gb", [this] { kg(); });
  return b;
}

void pfjmkz::xs() {
  show_screen(*go);
  if (gzsk) gzsk->scroll_to(0);
  sjgx();
}

void pfjmkz::gb() {
  hide_screen(*go);
}

void pfjmkz::kg() {
  gb();
  play_click();
}

bool pfjmkz::shown_with_list() const {
  // gzbj is tested too, because a refresh dereferences it to build and place the cells.
  return go->active_in_hierarchy() && gzbj;
}

}  // namespace game
