// szjmkz — settings: sound switch, save reset, leaderboard, agreements and quit.
#pragma once
#include "core/screen_panel.h"

namespace game {

class szjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;    // go — the panel's own object
  eng::Transform* mtr = nullptr;    // mtr — the panel's own transform
  eng::GameObject* sykq = nullptr;  // sykq — shown while sound is on; pressing it switches sound off
  eng::GameObject* sygb = nullptr;  // sygb — shown while sound is off; pressing it switches sound on

  // uicsh — bind the sound switch and the buttons "gb", "cshkg", "tckg", "yszcxs", "yhxyxs".
  void uicsh() override;
  // xs — show on top and refresh. gb — hide to the back.
  void xs() override;
  void gb() override;
  // sjgx — refresh while shown: exactly one of "sykq" / "sygb", after the record's sykg.
  void sjgx() override;
  // kg — the close button: hide, with a click.
  void kg();
  // bjsykq — sound on: the click starts first, so it is heard as the volume rises.
  void bjsykq();
  // bjsygb — sound off, silently.
  void bjsygb();
  // cshkg — the reset button: ask for confirmation, cshsj on confirm.
  void cshkg();
  // cshsj — the confirmed reset: a fresh record keeping the player id, saved, then the app quits.
  void cshsj();
};

}  // namespace game
