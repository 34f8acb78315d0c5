/*
 * Runs once at start, comparing two pixel heights to pick between two fixed offsets.
 */
#include "board/qpkz.h"

#include "engine/input.h"

namespace game {

void qpkz::qpsp() {
  mrtr = &transform();
  aqgd = eng::Screen::safe_area().h;
  pmgd = static_cast<float>(eng::Screen::height());
  mrtr->set_local_position({0, aqgd < pmgd ? kNotchedY : kFullY});
}

}  // namespace game
