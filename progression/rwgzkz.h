// rwgzkz — task row: one daily task's text, progress and jump button.
#pragma once
#include "engine/component.h"

namespace game {

class rwgzkz : public eng::Component {
 public:
  int bh = 0;  // bh — set in the scene: the task slot 0–4

  void configure(const eng::DataFields& f) override;
};

}  // namespace game
