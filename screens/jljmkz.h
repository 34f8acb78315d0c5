// jljmkz — reward fly-in: a reward icon pops up with "+count", holds, then flies along a parabola
// to its counter on the game screen and calls back when it lands. Made from the template "jljm"
// by xt::jpxs; it destroys itself on landing. Rewards earned together (an endless milestone and a
// diamond, two milestones of one chain) would pop on top of each other and print their counts
// over each other ("++10"): a fly-in whose start is taken by another one still showing its count
// pops beside it instead, and flies from there to the same target.
#pragma once
#include <cstdint>
#include <string>

#include "core/wtq.h"
#include "engine/component.h"
#include "engine/math.h"

namespace eng {
class ParticleSystem;
class Text;
}  // namespace eng

namespace game {

class jljmkz : public eng::Component {
 public:
  wtq sj;                               // sj — run on landing; may be empty
  eng::Transform* mtr = nullptr;        // mtr — the fly-in's own transform
  eng::Transform* jpbj = nullptr;       // jpbj — anchor of the reward icon, "jpbj"
  eng::Text* slwz = nullptr;            // slwz — the count label "slwz" ("+" and the count)
  float djs = 0;                        // djs — scale and phase timer of the animation
  eng::Vec2 mbd{};                      // mbd — target point, world
  eng::Vec2 cswz{};                     // cswz — start point, world
  std::int32_t zt = 0;                  // zt — phase: 1 grow, 2 hold, 3 fly
  eng::ParticleSystem* jbtx = nullptr;  // jbtx — coin trail "jbtx"
  eng::ParticleSystem* zstx = nullptr;  // zstx — diamond trail "zstx"
  float dx = 0, dy = 0;                 // dx, dy — target minus start
  float a = 0;                          // a — parabola coefficient dy / dx²
  float xx = 0, xy = 0;                 // xx, xy — current offset from the start
  float fx = 1;                         // fx — horizontal direction of travel, +1 or -1

  static constexpr float kSpeed = 500;  // horizontal (or, straight up/down, vertical) units per second
  static constexpr float kLandDistance = 10;
  // Two counts closer than this overprint; a crowded fly-in moves sideways by kStaggerStep (the
  // width of an icon at its largest with room to spare), alternately right and left, staying on
  // the screen.
  static constexpr float kCrowdDistance = 150;
  static constexpr float kStaggerStep = 200;

  // uicsh — bind "jpbj", "slwz" (emptied), "jbtx" and "zstx".
  void uicsh();
  // jpxs — start at world position wz with count sl for reward kind p; ss runs on landing.
  void jpxs(eng::Vec2 wz, int sl, wtq ss, const std::string& p);
  // hdjl — landed: call back, then destroy the fly-in.
  void hdjl();

  void update() override;

 private:
  void fly(float dt);
  bool landed() const;
  // The first place from wz outwards where no other fly-in shows its count.
  eng::Vec2 free_start(eng::Vec2 wz) const;
  bool crowded(eng::Vec2 at) const;
};

}  // namespace game
