// qdgzkz — sign-in day cell: the day's reward label and its signed mark.
#pragma once
#include "engine/component.h"

namespace game {

class qdgzkz : public eng::Component {
 public:
  int bh = 0;  // bh — set in the scene: the day 0–6

  void configure(const eng::DataFields& f) override;
};

}  // namespace game
