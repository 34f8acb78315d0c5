// qpkz — safe-area fitter: on one element anchored to the top of the screen, moves it further
// down when the device's safe area is shorter than the screen (a notch, rounded corners).
#pragma once
#include "engine/component.h"

namespace game {

class qpkz : public eng::Component {
 public:
  eng::Transform* mrtr = nullptr;  // mrtr — the element's own rectangle transform
  float aqgd = 0;                  // aqgd — safe-area height, pixels
  float pmgd = 0;                  // pmgd — screen height, pixels

  static constexpr float kFullY = -180;     // local y when the safe area is the whole height
  static constexpr float kNotchedY = -230;  // local y when it is shorter

  // qpsp — fit the element to the device's safe area.
  void qpsp();
  void start() override { qpsp(); }
};

}  // namespace game
