#include "screens/jbxxkz.h"

#include <string>

#include "core/hooks.h"
#include "core/screen_panel.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/widgets.h"

namespace game {

void jbxxkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "jbxxjm");
  jbwz = b.component_named<eng::Text>("jbwz");
  kggb = b.object("kggb");
  b.on_click("sdkg", [this] { sdxs(); });
}

void jbxxkz::xs() {
  show_screen(*go);
  sjgx();
}

void jbxxkz::gb() {
  hide_screen(*go);
}

void jbxxkz::sjgx() {
  if (!go->active_in_hierarchy()) return;
  if (kggb) kggb->set_active(false);
  if (jbwz && yxsj::jd) jbwz->text = std::to_string(yxsj::jd->jb);
}

void jbxxkz::sdxs() {
  // The shop first, then the bar again so that it lies above the shop.
  xt::show("sdjm");
  xs();
  if (kggb) kggb->set_active(true);
  play_click();
}

}  // namespace game
