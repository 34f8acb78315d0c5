// fkpfgzkz — block-skin cell: a 2048 block shown in skin b, its select button, lock and price.
#pragma once
#include "board/fk.h"
#include "progression/skin_cell.h"

namespace game {

class fkkz;

class fkpfgzkz : public pfgzkz {
 public:
  FKp gzfk;            // gzfk — the preview's block record: rank b, skin b, number 2048, no mark
  fkkz* fk = nullptr;  // fk — the block view "fk" showing gzfk

  // csh — bind the parts ("xzkg" selects, "sdkg" buys), show skin b in the preview, refresh.
  void csh(int b);
};

}  // namespace game
