#include "progression/qdgzkz.h"

#include "engine/data_fields.h"

namespace game {

void qdgzkz::configure(const eng::DataFields& f) {
  bh = f.get_int("bh", 0);
}

}  // namespace game
