// sdgzkz — shop cell: one item's video good and coin good.
#pragma once
#include "engine/component.h"

namespace game {

class sdgzkz : public eng::Component {
 public:
  int bh = 0;  // bh — set in the scene: 0 hearts, 1 push-up, 2 merge, 3 coins

  void configure(const eng::DataFields& f) override;
};

}  // namespace game
