// Level content design: grids and special-cell patterns shaped by a difficulty from 0 (the
// first levels) to 1 (level 190 and later).
#pragma once
#include <string>
#include <vector>

#include "levels/gk.h"
#include "tools/levelgen/rng.h"

namespace levelgen {

// A grid file as designed: `lines` rows counted from the bottom (rows 0 … lines − 1); the rows
// above them are grey bricks by the file rules. cells[column][row]: 0 empty, 1 grey, ≥ 2 number.
struct Grid {
  int lines = 0;
  game::GkGrid cells{};
};

struct GridStyle {
  double difficulty = 0;  // 0 friendly … 1 hardest
  int max_rank = 6;       // largest rank (2 → 0, 4 → 1, …) the grid may hold
  int min_rank = 0;       // smallest rank, raised where a first launch must find no partner
};

// Difficulty of the level that first uses a grid or pattern.
double difficulty_of_level(int level);

// A generated grid: every column a contiguous stack hanging from the grey rows above (no empty
// cell above a filled one), small numbers near the launch side and larger ones higher up, no two
// equal numbers side by side or on top of each other (they would merge before the first launch),
// more grey bricks and fuller columns as the difficulty rises.
Grid design_grid(const GridStyle& style, Rng& rng);

// The hand-made first level: two ladders 2-4-8-16-… above the first two launch columns, so the
// first launches of 2 and 4 run merge chains up the stack.
Grid first_level_grid();

// A pattern for the grids it is applied to (all of them share their cell numbers): special cells
// only on cells that are numbered in every one of those grids; diamonds low enough and small enough
// to reach (at most four, on blocks of at most 64 before the multiplier, at most 2 + 2d rows up); no
// diamond on the first level; bombs only on the launch side of the hardest levels, on blocks of 16
// at most (one launch can match them).
game::GKSJ design_pattern(int level, const std::vector<const Grid*>& grids, Rng& rng);

// Grid file text: one line per row from the top, values joined by commas, a line feed after each.
std::string grid_text(const Grid& grid);
// Pattern file text (JSON of GKLB), one pattern per line.
std::string pattern_file_text(const std::vector<game::GKSJ>& patterns);

}  // namespace levelgen
