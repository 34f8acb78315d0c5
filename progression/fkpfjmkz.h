// fkpfjmkz — block-skin screen: a scrolling grid of the ten block skins.
#pragma once
#include <vector>

#include "core/screen_panel.h"

namespace game {

class fkpfgzkz;

class fkpfjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;   // go — the panel's own object
  eng::Transform* mtr = nullptr;   // mtr — the panel's own transform
  eng::Transform* gzbj = nullptr;  // gzbj — the scrolling content holding the cells
  std::vector<fkpfgzkz*> gzlb;     // gzlb — the cells, in skin index order

  // uicsh — bind "gzbj" and the close button "gb".
  void uicsh() override;
  // xs — show on top and refresh. gb — hide to the back.
  void xs() override;
  void gb() override;
  // sjgx — refresh while shown: build the cells if needed, refresh each, place them in order.
  void sjgx() override;
  // gzsc — build the cells once.
  void gzsc();
  // kg — the close button.
  void kg();
};

}  // namespace game
