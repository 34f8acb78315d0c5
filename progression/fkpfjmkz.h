// fkpfjmkz — block-skin screen: a scrolling grid of the ten block skins.
#pragma once
#include <vector>

#include "progression/skin_screen.h"

namespace game {

class fkpfgzkz;

class fkpfjmkz : public pfjmkz {
 public:
  std::vector<fkpfgzkz*> gzlb;  // gzlb — the cells, in skin index order

  // uicsh — bind the list and the close button.
  void uicsh() override;
  // sjgx — refresh while shown: build the cells if needed, refresh each, place them in order.
  void sjgx() override;
  // gzsc — build the cells once.
  void gzsc();
};

}  // namespace game
