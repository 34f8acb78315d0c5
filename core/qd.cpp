#include "core/qd.h"

namespace game {

QD::QD(int day) : bh(day) {
  // The rewards of days 0–6 of the streak.
  static const std::vector<std::vector<SP>> kRewards = {
      {SP(kCoins, 500)},
      {SP(kBlockSkin, 0)},
      {SP(kThemeSkin, 0)},
      {SP(kPushUp, 1)},
      {SP(kCoins, 800)},
      {SP(kMerge, 1)},
      {SP(kPushUp, 2), SP(kMerge, 2), SP(kCoins, 1500)},
  };
  if (day >= 0 && day < static_cast<int>(kRewards.size())) jl = kRewards[day];
}

}  // namespace game
