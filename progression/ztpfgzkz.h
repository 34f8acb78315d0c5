// ztpfgzkz — theme-skin cell: theme picture b (the picture selects it), its lock and price.
#pragma once
#include "progression/skin_cell.h"

namespace game {

class ztpfgzkz : public pfgzkz {
 public:
  eng::Image* pftp = nullptr;  // pftp — the theme's picture

  // csh — bind the parts ("zttp" selects, "sdkg" buys), show theme picture b, refresh.
  void csh(int b);
};

}  // namespace game
