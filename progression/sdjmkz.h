// sdjmkz — shop: the player's hearts, props and diamonds with their explanations, and the four
// shop cells.
#pragma once
#include <vector>

#include "core/screen_panel.h"

namespace eng {
class Text;
}

namespace game {

class sdgzkz;

class sdjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;  // go — the panel's own object
  eng::Transform* mtr = nullptr;  // mtr — the panel's own transform
  eng::Text* hpwz = nullptr;      // hpwz — hearts owned
  eng::Text* tlwz = nullptr;      // tlwz — push-up props owned
  eng::Text* hcwz = nullptr;      // hcwz — merge props owned
  eng::Text* zswz = nullptr;      // zswz — diamonds owned
  std::vector<sdgzkz*> gzsz;      // gzsz — the shop cells under the panel, by their bh

  // uicsh — bind the counters and buttons ("gb" closes, "hpkg", "tlkg", "hckg", "zskg" explain),
  // collect the cells and bind them.
  void uicsh() override;
  // xs — show on top and refresh. gb — hide to the back.
  void xs() override;
  void gb() override;
  // sjgx — refresh while shown: the four counters and every cell.
  void sjgx() override;
  // kg — the close button: hide, click, and the coin bar again.
  void kg();
  // hpsm, zssm, tlsm, hcsm — what hearts, diamonds, push-up and merge props are for.
  static void hpsm();
  static void zssm();
  static void tlsm();
  static void hcsm();
};

}  // namespace game
