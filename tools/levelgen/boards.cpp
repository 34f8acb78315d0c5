// Grid design: the stacks of numbered blocks and grey bricks that a level starts with.
#include <algorithm>
#include <cmath>

#include "tools/levelgen/design.h"

namespace levelgen {

namespace {

int value_of_rank(int rank) {
  return 2 << rank;
}

bool numbered(int v) {
  return v >= 2;
}

// A rank near `want` within [lo, hi] that differs from the numbers `a` and `b` (the already
// designed neighbours to the left and below). Three neighbouring ranks always hold one that fits.
int fitting_rank(int want, int lo, int hi, int a, int b) {
  for (int step = 0; step <= hi - lo + 1; ++step) {
    for (int r : {want + step, want - step}) {
      if (r < lo || r > hi) continue;
      const int v = value_of_rank(r);
      if (v != a && v != b) return r;
    }
  }
  return lo;
}

}  // namespace

double difficulty_of_level(int level) {
  return std::clamp(level / 190.0, 0.0, 1.0);
}

Grid design_grid(const GridStyle& style, Rng& rng) {
  const double d = style.difficulty;
  Grid g;
  // Fuller boards later: more lines of content (the rows above stay grey bricks), shallower gaps
  // at the bottom.
  g.lines = std::clamp(8 + static_cast<int>(std::lround(5 * d)) + rng.range(-1, 1), 7, game::kGkRows - 1);
  const int base_gap = d < 0.5 ? 1 : 0;
  std::array<int, game::kGkColumns> bottom{};  // lowest filled row of each column
  for (int& b : bottom) b = std::min(base_gap + rng.range(0, 2), g.lines - 3);

  // Whole grey rows across the board in the upper half of the content, more of them later.
  const int top_of_gaps = *std::max_element(bottom.begin(), bottom.end());
  std::vector<int> grey_rows;
  const int grey_row_count = static_cast<int>(std::lround(3 * d * rng.unit()));
  for (int i = 0; i < grey_row_count; ++i) {
    const int row = rng.range(std::max(top_of_gaps + 2, g.lines / 2), g.lines - 1);
    grey_rows.push_back(row);
  }
  const double grey_cell = 0.03 + 0.25 * d;  // chance of a single brick among the numbers
  const double ladder = 0.7 - 0.5 * d;       // chance that a block doubles the one under it
  const int max_rank = style.max_rank;

  for (int c = 0; c < game::kGkColumns; ++c) {
    auto& col = g.cells[c];
    for (int r = 0; r < g.lines; ++r) {
      const int h = r - bottom[c];  // height above the column's launch side
      if (h < 0) {
        col[r] = 0;
        continue;
      }
      const bool exposed = h == 0;
      if (std::find(grey_rows.begin(), grey_rows.end(), r) != grey_rows.end() || (!exposed && rng.chance(grey_cell)) ||
          (exposed && d > 0.5 && rng.chance(0.15 * d))) {
        col[r] = 1;
        continue;
      }
      const int left = c > 0 ? g.cells[c - 1][r] : 0;
      const int below = h > 0 ? col[r - 1] : 0;
      // Launch-side blocks match what the player is dealt (2 to 8, 16 later); higher up the
      // numbers grow with the height and the difficulty.
      const int lo = std::max(style.min_rank, std::min(h - 2, max_rank - 3));
      const int spread =
          exposed ? (d > 0.05 ? 1 : 0) + static_cast<int>(std::lround(d)) : h + static_cast<int>(std::lround(2 * d));
      const int hi = std::max(lo, std::min(max_rank, 2 + spread));
      int want = rng.range(lo, hi);
      if (numbered(below) && rng.chance(ladder)) {
        const int below_rank = static_cast<int>(std::log2(below)) - 1;
        if (below_rank + 1 <= hi) want = below_rank + 1;
      }
      col[r] = value_of_rank(fitting_rank(want, lo, hi, left, below));
    }
  }
  return g;
}

Grid first_level_grid() {
  // Rows from the bottom; the rows above row 6 are grey bricks.
  static constexpr int rows[][game::kGkColumns] = {
      {0, 0, 0, 0, 0},      // row 0
      {0, 4, 0, 2, 0},      // row 1: the 4 waits for the second launch
      {2, 8, 0, 4, 8},      // row 2: the 2 waits for the first launch
      {4, 16, 8, 16, 4},    // row 3
      {8, 32, 2, 8, 2},     // row 4
      {16, 64, 4, 32, 16},  // row 5
      {32, 1, 16, 1, 64},   // row 6
  };
  Grid g;
  g.lines = static_cast<int>(std::size(rows));
  for (int r = 0; r < g.lines; ++r)
    for (int c = 0; c < game::kGkColumns; ++c) g.cells[c][r] = rows[r][c];
  return g;
}

std::string grid_text(const Grid& grid) {
  std::string out;
  for (int i = 0; i < grid.lines; ++i) {
    const int row = grid.lines - 1 - i;
    for (int c = 0; c < game::kGkColumns; ++c) {
      if (c) out += ',';
      out += std::to_string(grid.cells[c][row]);
    }
    out += '\n';
  }
  return out;
}

}  // namespace levelgen
