// xyjmkz — agreement screen: shown at start-up until the player has accepted the privacy policy
// and the user agreement. The tick "qykg" is saved the moment it changes; agree "tykg" can be
// pressed only while it is ticked; refuse "jjkg" quits the game.
#pragma once
#include "core/screen_panel.h"

namespace eng {
class Button;
class Toggle;
}  // namespace eng

namespace game {

class xyjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;  // go — the panel's own object
  eng::Transform* mtr = nullptr;  // mtr — the panel's own transform
  eng::Button* tykg = nullptr;    // tykg — agree button: start the game

  // uicsh — bind the tick "qykg", the buttons "jjkg", "tykg", "yszcxs", "yhxyxs"; agree starts
  // unclickable.
  void uicsh() override;
  // xs / gb — show on top / hide to the back.
  void xs() override;
  void gb() override;
  // qdxy — the tick changed: store it in the record's qdxy, agree clickable exactly when xy,
  // and save at once.
  void qdxy(bool xy);
  // tyxy — agree: with the agreement ticked, close this screen and start the splash advertisement.
  void tyxy();

 private:
  // Agree is clickable (and drawn at full strength) exactly when ky.
  void tykgky(bool ky);
  eng::Toggle* qykg_ = nullptr;  // qykg — the "I have read and agree" tick
};

}  // namespace game
