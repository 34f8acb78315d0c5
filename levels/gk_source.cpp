#include "levels/gk_source.h"

namespace game {

GkSource gk_source(int bh) {
  if (bh < 10) return {0, bh, bh, 0};
  if (bh < 50) return {0, bh % 10, bh % 10, bh / 10};
  if (bh < 150) return {1, bh - 50, bh, 0};
  // The block of 50 is found in single precision, as the level numbering always has been.
  const int c = static_cast<int>(static_cast<float>(bh - 100) / 50.0f);
  return {2, bh - 50 * c - 100, bh - 50 * c + 50, c};
}

std::string gk_pattern_path(int pattern_file) {
  return "gksj/gksj" + std::to_string(pattern_file);
}

std::string gk_grid_path(int bh, int grid) {
  return bh <= 4 ? "gksj/tsgk" + std::to_string(bh) : "gksj/metal" + std::to_string(grid);
}

}  // namespace game
