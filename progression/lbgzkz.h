// lbgzkz — activity box cell: one box, closed, ready (glowing) or opened.
#pragma once
#include "progression/numbered_cell.h"

namespace eng {
class Text;
}

namespace game {

struct LB;

// Its number bh: the box 0–4.
class lbgzkz : public NumberedCell {
 public:
  eng::GameObject* lbsd = nullptr;  // lbsd — the closed box (its button opens it)
  eng::GameObject* lbkq = nullptr;  // lbkq — the opened box
  eng::GameObject* zstx = nullptr;  // zstx — the glow behind a box ready to open
  eng::Text* hydwz = nullptr;       // hydwz — the box's threshold of activity points

  // uicsh — bind "lbsd" (its button opens the box), "lbkq", "zstx" and "hydwz"; scale 1.
  void uicsh();
  // gzlb — the box lblb[bh], looked up at every use (a day start rebuilds the list); null without
  // a record or when the list lacks it.
  LB* gzlb() const;
  // sjgx — test the box against today's activity points and show its state and threshold.
  void sjgx();
  // lqjl — open a ready box: one of its rewards drawn with equal chance and granted, the box
  // opened and saved, then the dialog naming the reward.
  void lqjl();
};

}  // namespace game
