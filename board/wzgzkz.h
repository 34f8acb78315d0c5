// wzgzkz — launch lane controller: one of the five tap areas under the board's columns. It turns a
// tap into a launch at its column and watches the space just above the launcher: while a resting
// block has come down into it the lane is blocked, refuses taps and fades in a warning highlight.
#pragma once
#include "engine/component.h"
#include "engine/math.h"

namespace eng {
class Image;
}

namespace game {

class wzgzkz : public eng::Component {
 public:
  eng::Transform* mtr = nullptr;  // mtr — the lane's own transform
  eng::Image* jg = nullptr;       // jg — tap area and warning highlight, child "jg"
  int zt = -1;                    // zt — lane state: -1 new, 0 free, 1 blocked (fading in), 2 freed (fading out)
  float a = 0;                    // a — current opacity of the highlight, 0..1
  eng::Vec2 pzqd{};               // pzqd — lower end of the blocking check segment (local = world, see wzbj)
  eng::Vec2 pzzd{};               // pzzd — upper end of the blocking check segment

  // csh — bind "jg", hook its tap to fsfk, clear the highlight, place the check segment, state 0.
  void csh();
  // fsfk — tap: launch at this lane's x through the game screen unless blocked or not playing.
  void fsfk();
  // pzjc — blocking check: the first collider on the segment belongs to a resting cell.
  bool pzjc() const;

  // Highlight step (only while playing).
  void update() override;
};

}  // namespace game
