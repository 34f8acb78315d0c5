// qdjmkz — seven-day sign-in: the day cells and the two sign-in buttons.
#pragma once
#include "core/screen_panel.h"

namespace game {

class qdjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;  // go — the panel's own object
  eng::Transform* mtr = nullptr;  // mtr — the panel's own transform

  // uicsh — bind the widgets and buttons ("gb" closes).
  void uicsh() override;
  // xs — show on top and refresh. gb — hide to the back.
  void xs() override;
  void gb() override;
  // sjgx — refresh while shown.
  void sjgx() override;
  // kg — the close button.
  void kg();
};

}  // namespace game
