#include "screens/syjmkz.h"

#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/widgets.h"

namespace game {

namespace {

// The clip of that name in the store's dictionary, or null.
const eng::AudioClip* clip_named(const std::string& mc) {
  const auto it = yxsj::uiyx.find(mc);
  return it == yxsj::uiyx.end() ? nullptr : it->second;
}

}  // namespace

bool syjmkz::can_play(const eng::AudioSource* p) {
  return p && p->is_active_and_enabled();
}

void syjmkz::uicsh() {
  go = &game_object();
  const eng::Binder b(*go, "syjm");
  bjyy = b.component_named<eng::AudioSource>("bjyy");
  uiyx = b.component_named<eng::AudioSource>("uiyx");
  txsy = b.component_named<eng::AudioSource>("txsy");
  // Silent until the loading screen applies the saved setting through yxkg.
  for (eng::AudioSource* p : players())
    if (p) p->set_volume(0);
}

void syjmkz::yxkg(bool y) {
  for (eng::AudioSource* p : players())
    if (p) p->set_volume(y ? 1.0f : 0.0f);
  if (yxsj::jd) yxsj::jd->sykg = y;
}

void syjmkz::uiyxbf(const std::string& mc) {
  if (!uiyx) return;
  const eng::AudioClip* c = clip_named(mc);
  if (!c) return;
  uiyx->clip = c;
  if (can_play(uiyx)) uiyx->play();
}

void syjmkz::txsybf(const std::string& mc, bool xh) {
  if (!txsy) return;
  // Looping is fixed when a clip starts, so it is set first; it changes even when no clip starts.
  txsy->loop = xh;
  const eng::AudioClip* c = mc.empty() ? nullptr : clip_named(mc);
  if (!c) return;
  txsy->clip = c;
  if (can_play(txsy)) txsy->play();
}

void syjmkz::sy(bool y) {
  if (!go) return;
  const auto ps = players();
  if (!y) {
    for (std::size_t i = 0; i < ps.size(); ++i) {
      hushed_[i] = ps[i] && ps[i]->is_playing();
      if (hushed_[i]) ps[i]->pause();
    }
    go->set_active(false);
    return;
  }
  go->set_active(true);
  for (std::size_t i = 0; i < ps.size(); ++i) {
    if (hushed_[i] && ps[i]) ps[i]->unpause();
    hushed_[i] = false;
  }
}

void syjmkz::bjsykz(bool bf) {
  if (!bjyy) return;
  if (!bf) {
    if (bjyy->is_playing()) bjyy->pause();
    hushed_[0] = false;  // paused on purpose: coming back from a splash must not resume it
    return;
  }
  if (bjyy->is_playing() || !can_play(bjyy)) return;
  if (bjyy->is_paused())
    bjyy->unpause();
  else
    bjyy->play();
}

}  // namespace game
