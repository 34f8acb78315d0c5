#include "screens/ysjmkz.h"

#include "core/screen_panel.h"
#include "core/xt.h"
#include "engine/widgets.h"
#include "core/hooks.h"

namespace game {

void ysjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  yszc = go->find_descendant("yszc");
  yhxy = go->find_descendant("yhxy");
  for (const char* name : {"yszcgb", "yhxygb"}) {
    eng::GameObject* o = go->find_descendant(name);
    eng::Button* b = o ? o->get_component<eng::Button>() : nullptr;
    if (!b) continue;
    b->add_listener([this] {
      play_click();
      gb();
    });
  }
}

void ysjmkz::yszcxs() { ymxs(yszc, yhxy); }

void ysjmkz::yhxyxs() { ymxs(yhxy, yszc); }

void ysjmkz::ymxs(eng::GameObject* on, eng::GameObject* off) {
  xs();
  if (off) off->set_active(false);
  if (!on) return;
  show_screen(*on);
}

void ysjmkz::xs() {
  show_screen(*go);
}

void ysjmkz::gb() {
  hide_screen(*go);
}

}  // namespace game
