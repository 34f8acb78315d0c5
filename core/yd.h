// YD — one tutorial step and whether the player has finished it.
#pragma once

namespace game {

struct YD {
  int bh = 0;       // bh — step number 0–20
  bool wc = false;  // wc — done

  YD() = default;
  explicit YD(int number) : bh(number) {}
};

}  // namespace game
