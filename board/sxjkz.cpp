/*
 * Runs a camera shake from shared static state: kszd arms it without needing an instance, and
 * update on the camera's object spends it frame by frame. While no shake is armed, update leaves
 * the viewport alone.
 */
#include "board/sxjkz.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/widgets.h"

namespace game {

float sxjkz::shakeLevel = 0;
bool sxjkz::zd = false;
float sxjkz::fps = 0;
float sxjkz::shakeTime = 0;
float sxjkz::frameTime = 0;
float sxjkz::shakeDelta = 0.005f;

void sxjkz::kszd() {
  zd = true;
  fps = 30;
  shakeTime = 0.15f;
  shakeLevel = 2.7f;
  // A head start: at 30 changes per second the first jump comes after about 0.013 s, not 0.033 s.
  frameTime = 0.02f;
  shakeDelta = 0.01f;
}

void sxjkz::reset() {
  shakeLevel = 0;
  zd = false;
  fps = 0;
  shakeTime = 0;
  frameTime = 0;
  shakeDelta = 0.005f;
}

void sxjkz::start() {
  sxj = game_object().get_component<eng::Camera>();
}

void sxjkz::update() {
  if (!zd || shakeTime <= 0) return;
  const float dt = eng::Time::delta_time();
  shakeTime -= dt;
  if (shakeTime <= 0) {
    zd = false;
    if (sxj) sxj->viewport = {0, 0, 1, 1};
    return;
  }
  frameTime += dt;
  if (frameTime <= 1 / fps) return;
  frameTime = 0;
  const float r1 = eng::Random::value(), r2 = eng::Random::value();
  // With kszd's values each offset lies between 0.01 * (0 - 1) = -0.01 and 0.01 * (2.7 - 1) =
  // 0.017.
  if (sxj) sxj->viewport = {shakeDelta * (shakeLevel * r1 - 1), shakeDelta * (shakeLevel * r2 - 1), 1, 1};
}

}  // namespace game
