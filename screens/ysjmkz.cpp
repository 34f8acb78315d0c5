/*
 * Shows one of two text pages on a shared panel: both openers call ymxs with the pages swapped,
 * and either close button hides the whole panel.
 */
#include "screens/ysjmkz.h"

#include "core/hooks.h"
#include "core/screen_panel.h"
#include "core/xt.h"
#include "engine/bind.h"
#include "engine/widgets.h"

namespace game {

void ysjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "ysjm");
  yszc = b.object("yszc");
  yhxy = b.object("yhxy");
  for (const char* name : {"yszcgb", "yhxygb"})
    b.on_click(name, [this] {
      play_click();
      gb();
    });
}

void ysjmkz::yszcxs() {
  ymxs(yszc, yhxy);
}

void ysjmkz::yhxyxs() {
  ymxs(yhxy, yszc);
}

void ysjmkz::ymxs(eng::GameObject* on, eng::GameObject* off) {
  xs();
  // The other page may still be active from an earlier opening, since gb hides only the panel.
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
