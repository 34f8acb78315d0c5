// ztpfjmkz — theme-skin screen: the chosen theme's picture over a scrolling strip of the 21 themes.
#pragma once
#include <vector>

#include "core/screen_panel.h"

namespace eng {
class Image;
class ScrollView;
}  // namespace eng

namespace game {

class ztpfgzkz;

class ztpfjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;    // go — the panel's own object
  eng::Transform* mtr = nullptr;    // mtr — the panel's own transform
  eng::ScrollView* gzsk = nullptr;  // gzsk — the list's window, scrolling gzbj
  eng::Transform* gzbj = nullptr;   // gzbj — the scrolling content holding the cells
  std::vector<ztpfgzkz*> gzlb;      // gzlb — the cells, in theme index order
  eng::Image* zttp = nullptr;       // zttp — the chosen theme's picture

  // uicsh — bind "zttp", "gzsk", "gzbj" and the close button "gb".
  void uicsh() override;
  // xs — show on top with the list at its start, and refresh. gb — hide to the back.
  void xs() override;
  void gb() override;
  // sjgx — refresh while shown: the chosen theme's picture, then build the cells if needed,
  // refresh each and place them in order.
  void sjgx() override;
  // gzsc — build the cells once.
  void gzsc();
  // kg — the close button.
  void kg();
};

}  // namespace game
