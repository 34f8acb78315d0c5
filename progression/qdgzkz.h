// qdgzkz — sign-in day cell: the day's reward label, the mark shown once the day is signed, and
// signing the day in.
#pragma once
#include "progression/numbered_cell.h"

namespace eng {
class Text;
}

namespace game {

struct QD;

// Its number bh: the day 0–6 of the streak.
class qdgzkz : public NumberedCell {
 public:
  eng::GameObject* qd = nullptr;  // qd — the signed mark
  eng::GameObject* jr = nullptr;  // jr — highlight of the day that signing in today grants
  eng::Text* jlwz = nullptr;      // jlwz — the text naming the day's rewards

  // uicsh — bind "qd", "jr" and "jlwz", hide the marks, scale 1. The screen calls it when it
  // binds, so a cell under a panel that starts hidden is ready for the first refresh.
  void uicsh();
  // gzqd — the day in the progress record, looked up each time (a day start or a reset builds
  // the list anew); null without a record or when the list lacks the day.
  QD* gzqd() const;
  // sjgx — show the signed mark exactly when the day is signed, the highlight when it is next.
  void sjgx();
  // qrqd — sign this day in with multiplier bs: grant its rewards, one dialog each, then save.
  void qrqd(int bs);
};

}  // namespace game
