#include "board/fk.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

struct Ys {
  eng::Color fkys, zzys;
};

// Colours by rank, indexed by bh mod 10: block colour (opaque) and second colour (alpha 0.784).
// Ranks 1 and 5 share their block colour and differ only in the second one.
constexpr float kZzA = 0.784f;
constexpr std::array<Ys, 10> kYsb{{
    {{0, 0.608f, 0.098f, 1}, {0.608f, 1, 0, kZzA}},
    {{0, 0.608f, 1, 1}, {0, 0.881f, 1, kZzA}},
    {{1, 0.608f, 0, 1}, {1, 0.882f, 0, kZzA}},
    {{0.49f, 0, 1, 1}, {0.49f, 0.653f, 1, kZzA}},
    {{0.216f, 0, 1, 1}, {0, 0.694f, 1, kZzA}},
    {{0, 0.608f, 1, 1}, {0, 1, 0.683f, kZzA}},
    {{0.49f, 0.883f, 0, 1}, {1, 0.983f, 0, kZzA}},
    {{0.935f, 1, 0, 1}, {1, 0.456f, 0, kZzA}},
    {{1, 0.462f, 0, 1}, {1, 0, 0.433f, kZzA}},
    {{1, 0, 0.176f, 1}, {1, 0, 0.883f, kZzA}},
}};

}  // namespace

FK::FK(int b, int p, int f, int dj) : bh(std::clamp(b, 0, kMaxBh)), pfbh(p) {
  fs = f > kFsFromBh ? f : 1 << (bh + 1);
  switch (dj) {
    case 1:
      zs = true;
      break;
    case 2:
      jb = true;
      break;
    case 3:
      sd = true;
      break;
    case 4:
      bd = true;
      break;
    case 5:
      xl = true;
      break;
    case 6:
      zd = true;
      break;
    default:
      break;  // 0 and any unknown code: a plain block
  }
  csh();
}

void FK::csh() {
  const Ys& ys = kYsb[static_cast<std::size_t>(bh % 10)];
  fkys = ys.fkys;
  zzys = ys.zzys;
}

bool FK::fb() {
  if (bh >= kMaxBh || fs > kMaxFs / 2) return false;
  ++bh;
  fs *= 2;
  csh();
  return true;
}

}  // namespace game
