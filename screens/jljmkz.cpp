/*
 * Carries one reward icon from its start to a counter in three timed phases. uicsh must run first,
 * since jpxs uses the bound transform unchecked; jpxs then picks a free start, the target and the
 * curve. From there update advances zt by the value of djs, moves the icon and ends in hdjl once
 * landed reports arrival. Fly-ins under the same parent read each other's zt and cswz, which is
 * how simultaneous counts spread out.
 */
#include "screens/jljmkz.h"

#include <cmath>

#include "board/yxjmkz.h"
#include "core/xt.h"
#include "core/yzwt.h"
#include "engine/bind.h"
#include "engine/clock.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace game {

void jljmkz::uicsh() {
  mtr = &transform();
  const eng::Binder b(game_object(), "jljm");
  jpbj = b.component_named<eng::Transform>("jpbj");
  slwz = b.component_named<eng::Text>("slwz");
  if (slwz) slwz->text.clear();
  jbtx = b.component_named<eng::ParticleSystem>("jbtx");
  zstx = b.component_named<eng::ParticleSystem>("zstx");
}

void jljmkz::jpxs(eng::Vec2 wz, int sl, wtq ss, const std::string& p) {
  sj = std::move(ss);
  zt = 1;
  djs = 0;
  mtr->set_as_last_sibling();
  cswz = free_start(wz);
  mtr->set_position(cswz);
  mtr->set_local_scale(0.0f);
  // Both trails go off first, so that only the one matching the reward kind is switched on below.
  for (eng::ParticleSystem* tx : {jbtx, zstx})
    if (tx) tx->game_object().set_active(false);

  if (!p.empty()) {
    if (eng::GameObject* icon = jpbj ? instantiate(p, jpbj->game_object()) : nullptr) {
      icon->transform().set_local_position({0, 0});
      icon->transform().set_local_scale(1.0f);
    }
    if (slwz) slwz->text = "+" + std::to_string(sl);
    auto trail = [](eng::ParticleSystem* tx) {
      if (!tx) return;
      tx->game_object().set_active(true);
      tx->play();
    };
    if (const yxjmkz* g = xt::yxjm) {
      if (p == "jb") {
        mbd = g->jbtbwz();
        trail(jbtx);
      } else if (p == "zs") {
        mbd = g->zstbwz();
        trail(zstx);
      } else if (p == "tl") {
        mbd = g->tldjwz();
        // A negative fx makes xx fall in fly and makes landed wait for the height to drop to the
        // target instead of rise to it.
        fx = -1;
      } else if (p == "hc") {
        mbd = g->hcdjwz();
        fx = -1;
      }
    }
  }
  const eng::Vec2 at = mtr->position();
  dx = mbd.x - at.x;
  dy = mbd.y - at.y;
  xx = xy = 0;
  // Straight above or below the target there is no parabola (dx = 0); the flight goes straight.
  a = dx != 0 ? dy / (dx * dx) : 0;
}

eng::Vec2 jljmkz::free_start(eng::Vec2 wz) const {
  if (!crowded(wz)) return wz;
  constexpr float kEdge = eng::kReferenceWidth / 2 - kStaggerStep / 2;
  constexpr int kPlaces = static_cast<int>(eng::kReferenceWidth / kStaggerStep);
  for (int k = 1; k <= kPlaces; ++k)
    for (float side : {1.0f, -1.0f}) {
      // Tries x offsets of +200, -200, +400, -400 and so on at the same height, skipping places
      // too near the screen edge.
      const eng::Vec2 at{wz.x + side * static_cast<float>(k) * kStaggerStep, wz.y};
      if (std::fabs(at.x) <= kEdge && !crowded(at)) return at;
    }
  return wz;  // a screen's width of counts at once: nothing left but to share the place
}

bool jljmkz::crowded(eng::Vec2 at) const {
  const eng::Transform* parent = mtr->parent();
  if (!parent) return false;
  for (const auto& o : parent->game_object().children()) {
    // This fly-in is already in phase 1 when jpxs asks, so without the skip it could find itself
    // in its own way.
    if (o.get() == &game_object() || o->destroyed()) continue;
    const jljmkz* other = o->get_component<jljmkz>();
    // Only a count still on screen (growing or holding) is in the way; a flying icon has left.
    if (other && (other->zt == 1 || other->zt == 2) && eng::Vec2::distance(other->cswz, at) < kCrowdDistance)
      return true;
  }
  return false;
}

void jljmkz::update() {
  const float dt = eng::Time::delta_time();
  switch (zt) {
    case 1:  // grow
      // Reaches 1.3 after about 0.26 seconds.
      djs += 5 * dt;
      mtr->set_local_scale(djs);
      if (djs >= 1.3f) zt = 2;
      break;
    case 2:  // hold, with the count label
      // Only a timer here, about 0.6 seconds from 1.3 down to 1.0; the drawn scale is not touched
      // until the flight.
      djs -= 0.5f * dt;
      if (djs <= 1.0f) {
        if (slwz) slwz->text.clear();
        // Leaving phase 2 also frees the start place for later fly-ins.
        zt = 3;
      }
      break;
    case 3:  // fly
      if (djs > 0.2f) {
        djs -= 0.05f * dt;
        mtr->set_local_scale(djs);
      }
      fly(dt);
      if (landed()) hdjl();
      break;
    default:
      break;
  }
}

void jljmkz::fly(float dt) {
  if (dx == 0) {
    const float step = kSpeed * dt;
    // The last step is cut to end exactly on dy, so a straight flight cannot overshoot and miss
    // its target.
    xy = std::fabs(dy - xy) <= step ? dy : xy + std::copysign(step, dy);
  } else {
    xx += dt * fx * kSpeed;
    // With dx 200 and dy 400, a is 0.01: the rise is 100 at xx 100 and 400 at xx 200.
    xy = a * xx * xx;
  }
  mtr->set_position(cswz + eng::Vec2{xx, xy});
}

bool jljmkz::landed() const {
  const eng::Vec2 at = mtr->position();
  if (eng::Vec2::distance(at, mbd) <= kLandDistance) return true;
  // A straight flight ends on the target itself; a parabola also at the target's height.
  if (dx == 0) return false;
  // Catches a long frame: 0.1 seconds moves xx by 50, which can jump right over the landing radius
  // of 10.
  return (fx > 0 && at.y >= mbd.y) || (fx < 0 && at.y <= mbd.y);
}

void jljmkz::hdjl() {
  if (game_object().destroyed()) return;
  // The callback runs while the fly-in still exists; the check above keeps it from running again
  // after destruction.
  if (sj) sj();
  game_object().scene().destroy(game_object());
}

}  // namespace game
