// GK — construction of a level record: targets from the level number, default cells.
#include "levels/gk.h"

#include <algorithm>

namespace game {

namespace {
constexpr std::int64_t kScorePerLevel = 128;  // score target per level number
constexpr std::int64_t kScoreCap = 3500;      // no level asks for more
}  // namespace

GK::GK(int b, int sj) : bh(b), sjbh(sj) {
  fstj = std::min(kScorePerLevel * (static_cast<std::int64_t>(b) + 1), kScoreCap);
  for (auto& column : fssz) column.fill(1);
  for (auto& column : tsfk) column.fill(0);
}

}  // namespace game
