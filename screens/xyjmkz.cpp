#include "screens/xyjmkz.h"

#include "core/screen_panel.h"
#include "ads/ggxt.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/widgets.h"
#include "core/hooks.h"
#include "screens/ysjmkz.h"

namespace game {

namespace {
// How strongly the agree button is drawn while it cannot be pressed yet.
constexpr float kLockedAlpha = 0.45f;

}  // namespace

void xyjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  auto button = [this](const char* name) -> eng::Button* {
    eng::GameObject* o = go->find_descendant(name);
    return o ? o->get_component<eng::Button>() : nullptr;
  };
  if (eng::GameObject* o = go->find_descendant("qykg")) qykg_ = o->get_component<eng::Toggle>();
  if (qykg_) qykg_->add_listener([this](bool on) { qdxy(on); });
  if (eng::Button* b = button("jjkg")) b->add_listener([] { xt::tcyx(); });
  tykg = button("tykg");
  if (tykg) tykg->add_listener([this] { tyxy(); });
  if (eng::Button* b = button("yszcxs"))
    b->add_listener([] {
      play_click();
      if (xt::ysjm) xt::ysjm->yszcxs();
    });
  if (eng::Button* b = button("yhxyxs"))
    b->add_listener([] {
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
  if (!yxsj::jd || !yxsj::jd->qdxy) return;
  play_click();
  gb();
  if (xt::gg) xt::gg->kpgg();
}

void xyjmkz::tykgky(bool ky) {
  if (!tykg) return;
  tykg->interactable = ky;
  tykg->game_object().set_alpha(ky ? 1.0f : kLockedAlpha);
}

}  // namespace game
