// The game screen itself: binding, show and hide, the heads-up display, pause, position getters.
#include "board/yxjmkz.h"

#include <string>

#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "core/hooks.h"
#include "core/screen_panel.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "core/yzwt.h"
#include "engine/animator.h"
#include "engine/bind.h"
#include "engine/particle_system.h"
#include "engine/widgets.h"

namespace game {

namespace {

// The three overloads let the position getters pass whichever kind of widget pointer they hold; an
// unbound widget gives a default Vec2 instead of a null dereference.
eng::Vec2 world_of(const eng::Transform* t) {
  return t ? t->position() : eng::Vec2{};
}
eng::Vec2 world_of(const eng::GameObject* o) {
  return o ? o->transform().position() : eng::Vec2{};
}
eng::Vec2 world_of(const eng::Component* c) {
  return c ? c->transform().position() : eng::Vec2{};
}
void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}
}  // namespace

// Without a player record every step counts as completed, so nothing gated on the tutorial stays
// locked.
bool yxjmkz::ydwc(YdStep n) {
  return !yxsj::jd || yxsj::jd->ydjc(n);
}

// Must run before xs or gb, which dereference go unchecked.
void yxjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "yxjm");
  fkbj = b.component_named<eng::Transform>("fkbj");
  txbj = b.component_named<eng::Transform>("txbj");
  wzbj = b.component_named<eng::Transform>("wzbj");
  zttp = b.component_named<eng::Image>("zttp");
  jncd0 = b.component_named<eng::Image>("jncd0");
  jncd1 = b.component_named<eng::Image>("jncd1");
  jbtb = b.object("jbtb");
  zstb = b.object("zstb");
  fkhctx = b.object("fkhctx");
  yxfs = b.component_named<eng::Transform>("yxfs");
  bdcjtx = b.component_named<eng::Animator>("bdcjtx");
  xlcjtx = b.component_named<eng::Animator>("xlcjtx");
  tlslwz = b.component_named<eng::Text>("tlslwz");
  hcslwz = b.component_named<eng::Text>("hcslwz");
  dqfswz = b.component_named<eng::Text>("dqfswz");
  gkfswz = b.component_named<eng::Text>("gkfswz");
  dqzswz = b.component_named<eng::Text>("dqzswz");
  jbwz = b.component_named<eng::Text>("jbwz");
  fhtx = b.component_named<eng::ParticleSystem>("fhtx");
  tlsytx = b.component_named<eng::ParticleSystem>("tlsytx");
  fk0 = b.component_named<fkkz>("fk0");
  fk1 = b.component_named<fkkz>("fk1");
  tlgq = b.object("tlgq");
  hcgq = b.object("hcgq");
  b.on_click("ztkg", [this] { yxzt(); });
  b.on_click("tlkg", [this] { sytl(); });
  b.on_click("hckg", [this] { syhc(); });
  show(fkhctx, false);
  // Read while the board is still at its starting place; binding again after it has moved would
  // make xs restore the moved position.
  if (fkbj) cswz = fkbj->local_position();
  // A null record still binds the preview's widgets and hides its badges, so a later sjgx on it is
  // harmless before the first deal.
  if (fk0) fk0->csh(nullptr);
  if (fk1) fk1->csh(nullptr);
}

void yxjmkz::xs() {
  // Shown first, because sjgx returns early while the screen is inactive in the hierarchy.
  show_screen(*go);
  if (fkbj) fkbj->set_local_position(cswz);
  sjgx();
}

void yxjmkz::gb() {
  hide_screen(*go);
}

void yxjmkz::sjgx() {
  if (!go || !go->active_in_hierarchy()) return;
  const JD* jd = yxsj::jd.get();
  if (jd) {
    // A theme number outside the loaded pictures keeps the current background.
    if (zttp && jd->ztpfbh >= 0 && jd->ztpfbh < static_cast<int>(yxsj::ztpf.size()))
      zttp->sprite = yxsj::ztpf[static_cast<std::size_t>(jd->ztpfbh)];
    if (tlslwz) tlslwz->text = std::to_string(jd->tl);
    if (hcslwz) hcslwz->text = std::to_string(jd->hc);
    // A ring needs both its tutorial step completed and stock left: with tl = 0 the push-up ring
    // stays off even after the step.
    show(tlgq, ydwc(YdStep::LaneBlocked) && jd->tl > 0);
    show(hcgq, ydwc(YdStep::NoMatch) && jd->hc > 0);
  }
  if (fk0) fk0->sjgx();
  if (fk1) fk1->sjgx();
  const bool wj = xt::yxms == 1;
  show(zstb, !wj);
  show(gkfswz ? &gkfswz->game_object() : nullptr, !wj);
  show(jbtb, wj);
  if (dqfswz) dqfswz->text = std::to_string(xt::dqfs);
  if (wj) {
    if (jbwz && jd) jbwz->text = std::to_string(jd->jb);
  } else {
    // Collected over target: 3 of 10 diamonds reads "3/10".
    if (dqzswz) dqzswz->text = std::to_string(xt::dqzs) + "/" + std::to_string(yxsj::dqgk.zstj);
    if (gkfswz) gkfswz->text = std::to_string(yxsj::dqgk.fstj);
  }
  // The win check is skipped once a win delay is running, so refreshes during that delay do not
  // run it again.
  if (xt::yxzt == 1 && sldjs <= 0) sljc();
}

// Leaves xt::yxzt untouched here; the pause itself is left to the hook.
void yxjmkz::yxzt() {
  call_hook(hooks().game_paused);
  play_click();
}

eng::Vec2 yxjmkz::zstbwz() const {
  return world_of(zstb);
}
eng::Vec2 yxjmkz::jbtbwz() const {
  return world_of(jbtb);
}
eng::Vec2 yxjmkz::tldjwz() const {
  return world_of(tlslwz);
}
eng::Vec2 yxjmkz::hcdjwz() const {
  return world_of(hcslwz);
}
eng::Vec2 yxjmkz::yxfswz() const {
  return world_of(yxfs);
}

// Looks at direct children of the board and skips those without a cell component. The result is a
// separate list, so callers can add or remove children while looping over it, but its pointers do
// not own the cells.
std::vector<fkgzkz*> yxjmkz::cells() const {
  std::vector<fkgzkz*> out;
  if (!fkbj) return out;
  const int n = fkbj->child_count();
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    if (auto* c = fkbj->child(i).game_object().get_component<fkgzkz>()) out.push_back(c);
  return out;
}

eng::GameObject* yxjmkz::place(const std::string& mc, eng::Transform* parent, eng::Vec2 p) {
  eng::GameObject* o = parent ? instantiate(mc, parent->game_object()) : nullptr;
  // Set after parenting and in world space, so p holds wherever the parent has moved to. The
  // result is null when there is no parent or no object was created.
  if (o) o->transform().set_position(p);
  return o;
}

}  // namespace game
