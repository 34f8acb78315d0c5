// qdjmkz — seven-day sign-in: the day cells, the normal sign-in, the doubled sign-in paid by a
// rewarded video, and the mark that today is signed in.
#pragma once
#include <vector>

#include "core/screen_panel.h"

namespace game {

class qdgzkz;

class qdjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;    // go — the panel's own object
  eng::Transform* mtr = nullptr;    // mtr — the panel's own transform
  eng::GameObject* ptqd = nullptr;  // ptqd — the normal sign-in button
  eng::GameObject* spqd = nullptr;  // spqd — the sign-in by rewarded video (rewards doubled)
  eng::GameObject* yjqd = nullptr;  // yjqd — indicator: today is signed in
  std::vector<qdgzkz*> gzsz;        // gzsz — the day cells under the panel, in hierarchy order
  int bs = 1;                       // bs — reward multiplier of the sign-in in progress (1 at rest)

  // uicsh — bind "gb", "ptqd", "spqd", "yjqd", and the day cells (each binds its own parts).
  void uicsh() override;
  // xs — show on top and refresh. gb — hide to the back.
  void xs() override;
  void gb() override;
  // sjgx — refresh while shown: the buttons or the indicator, and every day cell.
  void sjgx() override;
  // jbqdjl — sign in by rewarded video: the video's reward signs in with the rewards doubled.
  void jbqdjl();
  // qdjl — sign in today with the multiplier bs: the day of the streak is granted.
  void qdjl();
  // kg — the close button: no more pop-ups in this run, the coin bar, the tasks hint.
  void kg();
};

}  // namespace game
