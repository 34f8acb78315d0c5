#include "board/wzgzkz.h"

#include "board/fkgzkz.h"
#include "board/yxjmkz.h"
#include "core/hooks.h"
#include "core/xt.h"
#include "engine/bind.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace game {

namespace {
constexpr float kFadeSpeed = 3.0f;    // highlight opacity per second: a full fade takes 1/3 s
constexpr float kCheckLow = 760.0f;   // the check segment runs from this far below the lane …
constexpr float kCheckHigh = 560.0f;  // … up to this far below it
}  // namespace

void wzgzkz::csh() {
  mtr = &transform();
  const eng::Binder b(game_object(), "wzgz");
  jg = b.component_named<eng::Image>("jg");
  b.on_click("jg", [this] { fsfk(); });
  if (jg) jg->color = {1, 1, 1, 0};
  const eng::Vec2 p = mtr->local_position();
  pzqd = {p.x, p.y - kCheckLow};
  pzzd = {p.x, p.y - kCheckHigh};
  zt = 0;
}

void wzgzkz::fsfk() {
  if (zt == 1) return;
  if (xt::yxzt == 1 && xt::yxjm) xt::yxjm->fsfk(mtr ? mtr->local_position().x : transform().local_position().x);
}

bool wzgzkz::pzjc() const {
  const auto hit = game_object().scene().physics().linecast(pzqd, pzzd, ~0u);
  if (!hit) return false;
  const fkgzkz* c = hit->collider->game_object().get_component<fkgzkz>();
  return c && c->zt == 0;
}

void wzgzkz::update() {
  if (xt::yxzt != 1) return;
  const float dt = eng::Time::delta_time();
  // The three states in turn, so a fade-out that ends can turn into a blocking in the same frame.
  if (zt == 2) {
    a -= kFadeSpeed * dt;
    if (a <= 0) {
      a = 0;
      zt = 0;
    }
  }
  if (zt == 1) {
    a = a + kFadeSpeed * dt > 1 ? 1 : a + kFadeSpeed * dt;
    if (!pzjc()) zt = 2;
  } else if (zt == 0 && pzjc()) {
    // The first blocking is where the tutorial introduces the push-up (its step 11).
    zt = 1;
    raise_hint(YdStep::LaneBlocked);
  }
  if (jg) jg->color = {1, 1, 1, a};
}

}  // namespace game
