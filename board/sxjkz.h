// sxjkz — camera shake: on every merge the main camera's viewport jumps about for a moment and
// then returns to the full screen. The shake's parameters are static: one shake at a time.
#pragma once
#include "engine/component.h"

namespace eng {
class Camera;
}

namespace game {

class sxjkz : public eng::Component {
 public:
  static float shakeLevel;  // shakeLevel — spread factor of the random offset
  static bool zd;           // zd — a shake is running
  static float fps;         // fps — offset changes per second
  static float shakeTime;   // shakeTime — time left of the shake, seconds
  static float frameTime;   // frameTime — time since the last offset change, seconds
  static float shakeDelta;  // shakeDelta — offset scale, as a fraction of the screen

  eng::Camera* sxj = nullptr;  // sxj — the camera on the same object

  // kszd — start (or restart) a shake.
  static void kszd();
  // The statics back to their program-start values (a fresh scene, tests).
  static void reset();

  void start() override;
  // The shake step: a new viewport offset about fps times a second, the full screen at the end.
  void update() override;
};

}  // namespace game
