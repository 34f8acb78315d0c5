// ztpfjmkz — theme-skin screen: the chosen theme's picture over a scrolling strip of the 21 themes.
#pragma once
#include <vector>

#include "progression/skin_screen.h"

namespace eng {
class Image;
}

namespace game {

class ztpfgzkz;

class ztpfjmkz : public pfjmkz {
 public:
  std::vector<ztpfgzkz*> gzlb;  // gzlb — the cells, in theme index order
  eng::Image* zttp = nullptr;   // zttp — the chosen theme's picture

  // uicsh — bind "zttp", the list and the close button.
  void uicsh() override;
  // sjgx — refresh while shown: the chosen theme's picture, then build the cells if needed,
  // refresh each and place them in order.
  void sjgx() override;
  // gzsc — build the cells once.
  void gzsc();
};

}  // namespace game
