// Pattern design: which cells of a level start as special blocks, and the pattern file text.
#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/levelgen/design.h"

namespace levelgen {

namespace {

// Mark codes of the special kinds.
constexpr int kDiamond = 1, kCoin = 2, kLock = 3, kFreeze = 4, kSpeedUp = 5, kBomb = 6;

struct Spot {
  int xh;      // cell number in reading order of the grid file
  int height;  // rows above the launch side of its column in the first grid
  int number;  // the largest number the cell holds in those grids (before a level's multiplier)
};

// A diamond must be collectable: a block the launched 2-16 can be merged up to in a few steps, a
// few rows up. The bot's sweeps found levels with five diamonds, several of 256-1024 five rows up,
// and a 64 bomb on the launch side behind a lock, that no strategy won in hundreds of games; these
// bounds keep every diamond and bomb within reach.
constexpr int kMostDiamonds = 4;
constexpr int kDiamondLargest = 64;
constexpr int kBombLargest = 16;

// Cells numbered in every grid (the same cell number can be a different row in grids of
// different line counts), with their height in the first grid.
std::vector<Spot> common_spots(const std::vector<const Grid*>& grids) {
  std::vector<Spot> out;
  const Grid& first = *grids.front();
  for (int i = 0; i < first.lines; ++i) {
    for (int j = 0; j < game::kGkColumns; ++j) {
      const int xh = game::kGkColumns * i + j;
      const bool everywhere = std::all_of(grids.begin(), grids.end(), [&](const Grid* g) {
        return i < g->lines && g->cells[j][g->lines - 1 - i] >= 2;
      });
      if (!everywhere) continue;
      const auto& col = first.cells[j];
      int bottom = 0;
      while (col[bottom] <= 0) ++bottom;
      int number = 0;
      for (const Grid* g : grids) number = std::max(number, g->cells[j][g->lines - 1 - i]);
      out.push_back({xh, first.lines - 1 - i - bottom, number});
    }
  }
  return out;
}

}  // namespace

game::GKSJ design_pattern(int level, const std::vector<const Grid*>& grids, Rng& rng) {
  const double d = difficulty_of_level(level);
  std::vector<Spot> spots = common_spots(grids);
  game::GKSJ pattern;
  // Take a free spot at most `max_height` above the launch side holding at most `max_number`;
  // false when none is left.
  auto place = [&](int kind, int max_height, int max_number = std::numeric_limits<int>::max()) {
    std::vector<std::size_t> fits;
    for (std::size_t s = 0; s < spots.size(); ++s)
      if (spots[s].height <= max_height && spots[s].number <= max_number) fits.push_back(s);
    if (fits.empty()) return false;
    const std::size_t pick = fits[static_cast<std::size_t>(rng.range(0, static_cast<int>(fits.size()) - 1))];
    pattern.fklb.push_back({spots[pick].xh, kind});
    spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(pick));
    return true;
  };

  // Diamonds are the second target: none on the first level, then more of them, reachable by
  // digging a few rows.
  const int diamonds =
      level == 0 ? 0 : std::min(kMostDiamonds, 1 + static_cast<int>(std::lround(3 * d)) + rng.range(0, 1));
  for (int i = 0; i < diamonds; ++i) place(kDiamond, 2 + static_cast<int>(std::lround(2 * d)), kDiamondLargest);
  const int coins = static_cast<int>(std::lround(2 - d)) + rng.range(0, 1);
  for (int i = 0; i < coins; ++i) place(kCoin, 6);
  if (level >= 2 && rng.chance(0.6)) place(kFreeze, 5);
  if (level >= 5)
    for (int i = 0, n = static_cast<int>(std::lround(1 + 3 * d)); i < n; ++i) place(kLock, 8);
  if (level >= 15)
    for (int i = 0, n = static_cast<int>(std::lround(2 * d)) + rng.range(0, 1); i < n; ++i) place(kSpeedUp, 8);
  // A bomb ends the game 30 seconds after the start unless cleared: only on the launch side, and on
  // a block that one launch can match (the launched blocks show 2-16).
  if (level >= 80 && rng.chance(0.35 * d)) place(kBomb, 0, kBombLargest);

  std::sort(pattern.fklb.begin(), pattern.fklb.end(),
            [](const game::FKSJ& a, const game::FKSJ& b) { return a.xh < b.xh; });
  return pattern;
}

std::string pattern_file_text(const std::vector<game::GKSJ>& patterns) {
  std::string out = "{\n  \"gklb\": [\n";
  for (std::size_t k = 0; k < patterns.size(); ++k) {
    out += "    {\"fklb\": [";
    const auto& cells = patterns[k].fklb;
    for (std::size_t e = 0; e < cells.size(); ++e) {
      if (e) out += ", ";
      out += "{\"xh\": " + std::to_string(cells[e].xh) + ", \"lx\": " + std::to_string(cells[e].lx) + "}";
    }
    out += k + 1 < patterns.size() ? "]},\n" : "]}\n";
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace levelgen
