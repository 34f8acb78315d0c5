// The one show/hide convention of every screen: shown is active and drawn above its siblings;
// hidden is inactive and moved to the back.
#pragma once
#include "engine/game_object.h"

namespace game {

inline void show_screen(eng::GameObject& panel) {
  panel.set_active(true);
  panel.transform().set_as_last_sibling();
}

inline void hide_screen(eng::GameObject& panel) {
  panel.set_active(false);
  panel.transform().set_as_first_sibling();
}

}  // namespace game
