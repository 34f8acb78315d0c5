// QD — one day of the seven-day sign-in and its rewards.
#pragma once
#include <vector>

#include "core/sp.h"

namespace game {

struct QD {
  int bh = 0;          // bh — day 0–6 of the streak
  std::vector<SP> jl;  // jl — the rewards of that day
  bool qd = false;     // qd — signed in during the current streak

  QD() = default;
  // The day with its fixed rewards.
  explicit QD(int day);
};

}  // namespace game
