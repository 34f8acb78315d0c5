// ScreenPanel — what the system controller knows of every controller it registers: bind once,
// show, hide and refresh. A screen overrides the steps it has; the others do nothing.
// Also the one show/hide convention of every screen: shown is active and drawn above its
// siblings; hidden is inactive and moved to the back.
#pragma once
#include "engine/component.h"
#include "engine/game_object.h"

namespace game {

class ScreenPanel : public eng::Component {
 public:
  // uicsh — bind the widgets, once, in the registry's binding order.
  virtual void uicsh() {}
  // xs — show (and usually refresh).
  virtual void xs() {}
  // gb — close.
  virtual void gb() {}
  // sjgx — refresh from the progress record; does nothing while hidden.
  virtual void sjgx() {}
};

inline void show_screen(eng::GameObject& panel) {
  panel.set_active(true);
  panel.transform().set_as_last_sibling();
}

inline void hide_screen(eng::GameObject& panel) {
  panel.set_active(false);
  panel.transform().set_as_first_sibling();
}

}  // namespace game
