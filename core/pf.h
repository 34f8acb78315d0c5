// PF — a skin (block skin or theme skin) and whether the player owns it.
#pragma once
#include <cstdint>

namespace game {

constexpr std::int64_t kSkinPrice = 8192;  // price of every skin, and the coins paid for a duplicate grant

struct PF {
  int lx = 0;                    // lx — kind: 0 block skin, 1 theme skin
  int bh = 0;                    // bh — skin number, equal to its position in its list
  int zt = 0;                    // zt — 0 locked, 1 owned
  std::int64_t jg = kSkinPrice;  // jg — price in coins

  PF() = default;
  // Skin 0 of each kind is owned from the start.
  PF(int kind, int number) : lx(kind), bh(number), zt(number == 0 ? 1 : 0) {}
};

}  // namespace game
