// fkpfjmkz — block-skin screen: a scrolling grid of the ten block skins.
#pragma once
#include <vector>

#include "core/screen_panel.h"

namespace eng {
class ScrollView;
}

namespace game {

class fkpfgzkz;

class fkpfjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;    // go — the panel's own object
  eng::Transform* mtr = nullptr;    // mtr — the panel's own transform
  eng::ScrollView* gzsk = nullptr;  // gzsk — the list's window, scrolling gzbj
  eng::Transform* gzbj = nullptr;   // gzbj — the scrolling content holding the cells
  std::vector<fkpfgzkz*> gzlb;      // gzlb — the cells, in skin index order

  // uicsh — bind "gzsk", "gzbj" and the close button "gb".
  void uicsh() override;
  // xs — show on top with the list at its start, and refresh. gb — hide to the back.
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
