// sdgzkz — shop cell: one item's good paid by a rewarded video and, except in the coin cell, its
// good paid with coins; both are the record's shop goods, looked up afresh at every use.
#pragma once
#include "progression/numbered_cell.h"

namespace eng {
class Button;
class ParticleSystem;
class Text;
}  // namespace eng

namespace game {

struct SP;

// Its number bh: 0 hearts, 1 push-up, 2 merge, 3 coins.
class sdgzkz : public NumberedCell {
 public:
  eng::Text* slwz = nullptr;      // slwz — amount of the video good ("+5")
  eng::Text* ggztwz = nullptr;    // ggztwz — state of the video good (purchases left, or sold out)
  eng::Text* jbztwz = nullptr;    // jbztwz — state of the coin good (price and purchases left); none in the coin cell
  eng::Button* gglqkg = nullptr;  // gglqkg — claim by watching a video
  eng::Button* jblqkg = nullptr;  // jblqkg — buy with coins; none in the coin cell
  eng::ParticleSystem* uitx = nullptr;  // uitx — burst played on the button pressed

  // uicsh — bind the texts, the effect and the two buttons; the shop calls it while binding, so
  // a cell is ready before the first refresh even though the panel starts hidden.
  void uicsh();
  // sjgx — show the amount and the state of both goods; a sold-out good's button is switched off.
  void sjgx();
  // gglqsp — claim the video good: ask the ad scheduler for a rewarded video paying it.
  void gglqsp();
  // jblqsp — buy the coin good: check the count, the coins and the heart cap, pay, grant.
  void jblqsp();
  // hdsp — complete the purchase of good gmsp (its index in the record's splb): one purchase less,
  // the grant, the video task counted, refresh and save, the dialog. Pays nothing when the list no
  // longer holds that good.
  void hdsp(int gmsp);

  // ggsp / jbsp — the video good (splb[2·bh]) and the coin good (splb[2·bh + 1]) as the record
  // holds them now; null when the list has no such good (the coin cell has no coin good).
  SP* ggsp() const;
  SP* jbsp() const;

 private:
  // The burst of uitx over the button pressed, and the click.
  void djtx(const eng::Button* kg);
};

}  // namespace game
