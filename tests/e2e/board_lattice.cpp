/*
 * Turns a snapshot's board entries into cells keyed by rounded column and row.
 */
#include "board_lattice.h"

#include <cmath>

namespace e2e {

using json = nlohmann::json;

bool Cell::marked(const std::string& mark) const {
  for (const json& m : raw.value("marks", json::array()))
    if (m == mark) return true;
  return false;
}

std::map<std::pair<int, int>, Cell> lattice(const json& snapshot) {
  std::map<std::pair<int, int>, Cell> cells;
  const double board_y = snapshot.value("board_y", 0.0);
  for (const json& c : snapshot["board"]) {
    Cell cell;
    // Columns lie 184 apart from x = -368, so x = 0 gives 368 / 184 = 2.
    cell.col = static_cast<int>(std::lround((c["x"].get<double>() + 368) / 184));
    // Taking board_y off keeps rows steady while the board moves.
    cell.row = static_cast<int>(std::lround((c["y"].get<double>() - board_y - 300) / 180));
    cell.raw = c;
    cells[{cell.col, cell.row}] = cell;
  }
  return cells;
}

}  // namespace e2e
