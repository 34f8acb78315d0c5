// jbxxkz — coin information bar: the player's coins, shown above the other screens, with the
// button that opens the shop.
#pragma once
#include "core/screen_panel.h"

namespace eng {
class Text;
}

namespace game {

class jbxxkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;    // go — the panel's own object
  eng::Transform* mtr = nullptr;    // mtr — the panel's own transform
  eng::Text* jbwz = nullptr;        // jbwz — coin count
  eng::GameObject* kggb = nullptr;  // kggb — shown while the shop is open from the bar

  // uicsh — bind "jbwz", "kggb" and the shop button "sdkg".
  void uicsh() override;
  // xs — show on top and refresh; gb — hide to the back.
  void xs() override;
  void gb() override;
  // sjgx — refresh while shown: hide "kggb", show the coins.
  void sjgx() override;
  // sdxs — open the shop with the bar above it and "kggb" shown.
  void sdxs();
};

}  // namespace game
