// NumberedCell — a list cell laid out in the scene with its number `bh` (which shop item, sign-in
// day, task slot or activity box it shows), read from the scene data {"bh": N}.
#pragma once
#include "engine/component.h"
#include "engine/data_fields.h"

namespace game {

class NumberedCell : public eng::Component {
 public:
  int bh = 0;  // bh — the cell's number, set in the scene

  void configure(const eng::DataFields& f) override { bh = f.get_int("bh", 0); }
};

}  // namespace game
