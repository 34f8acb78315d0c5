// LB — an activity box: opens when the day's activity points reach its threshold.
#pragma once
#include <vector>

#include "core/sp.h"

namespace game {

struct LB {
  std::vector<SP> jl;  // jl — possible rewards; one is drawn when the box is opened
  int tj = 0;          // tj — activity points needed
  int zt = 0;          // zt — 0 locked, 1 ready to open, 2 opened

  // ztjc — state check: a locked box becomes ready once the activity points cs reach tj.
  void ztjc(int cs) {
    if (zt == 0 && cs >= tj) zt = 1;
  }
};

}  // namespace game
