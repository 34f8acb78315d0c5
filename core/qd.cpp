#include "core/qd.h"

namespace game {

QD::QD(int day) : bh(day) {
  switch (day) {
    case 0: jl = {SP(kCoins, 500)}; break;
    case 1: jl = {SP(kBlockSkin, 0)}; break;
    case 2: jl = {SP(kThemeSkin, 0)}; break;
    case 3: jl = {SP(kPushUp, 1)}; break;
    case 4: jl = {SP(kCoins, 800)}; break;
    case 5: jl = {SP(kMerge, 1)}; break;
    case 6: jl = {SP(kPushUp, 2), SP(kMerge, 2), SP(kCoins, 1500)}; break;
    default: break;
  }
}

}  // namespace game
