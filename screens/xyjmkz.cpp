/*
 * Gates the start of the game on a stored consent tick. A tick change goes through qdxy into the
 * record, the agree button and the save; tyxy later reads that record before it closes the screen
 * and moves on. The two text links open pages on xt::ysjm.
 */
#include "screens/xyjmkz.h"

#include "ads/ggxt.h"
#include "core/hooks.h"
#include "core/screen_panel.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/widgets.h"
#include "screens/ysjmkz.h"

namespace game {

void xyjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "xyjm");
  qykg_ = b.on_toggle("qykg", [this](bool on) { qdxy(on); });
  b.on_click("jjkg", [] { xt::tcyx(); });
  tykg = b.on_click("tykg", [this] { tyxy(); });
  b.on_click("yszcxs", [] {
    play_click();
    if (xt::ysjm) xt::ysjm->yszcxs();
  });
  b.on_click("yhxyxs", [] {
    play_click();
    if (xt::ysjm) xt::ysjm->yhxyxs();
  });
  tykgky(false);
}

void xyjmkz::xs() {
  show_screen(*go);
}

void xyjmkz::gb() {
  hide_screen(*go);
}

void xyjmkz::qdxy(bool xy) {
  if (!yxsj::jd) return;
  yxsj::jd->qdxy = xy;
  tykgky(xy);
  yxsj::bcjd();
}

void xyjmkz::tyxy() {
  // The record decides here, not the button's state, so nothing starts without a stored tick.
  if (!yxsj::jd || !yxsj::jd->qdxy) return;
  play_click();
  gb();
  if (xt::gg) xt::gg->kpgg();
}

void xyjmkz::tykgky(bool ky) {
  if (!tykg) return;
  tykg->interactable = ky;  // the renderer draws a button that cannot be pressed grey
}

}  // namespace game
