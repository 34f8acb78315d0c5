// lbgzkz — activity box cell: one box, closed, ready (glowing) or opened.
#pragma once
#include "engine/component.h"

namespace game {

class lbgzkz : public eng::Component {
 public:
  int bh = 0;  // bh — set in the scene: the box 0–4

  void configure(const eng::DataFields& f) override;
};

}  // namespace game
