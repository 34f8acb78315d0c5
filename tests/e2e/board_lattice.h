// The board of a driver state snapshot read cell by cell: each cell placed on the board lattice,
// keyed by (column, row), with its entry of the snapshot kept whole for the test to read.
#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace e2e {

// One board cell as the state snapshot lists it, placed on the board lattice.
struct Cell {
  int col = 0;  // 0-4, left to right
  int row = 0;  // lattice row on the board, 0 is the level's bottom row
  nlohmann::json raw;
  int fs() const { return raw.value("fs", 0); }
  bool marked(const std::string& mark) const;
};

// The board of a snapshot on the lattice, keyed by (column, row).
std::map<std::pair<int, int>, Cell> lattice(const nlohmann::json& snapshot);

}  // namespace e2e
