#include "progression/lbgzkz.h"

#include "engine/data_fields.h"

namespace game {

void lbgzkz::configure(const eng::DataFields& f) {
  bh = f.get_int("bh", 0);
}

}  // namespace game
