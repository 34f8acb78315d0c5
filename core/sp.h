// SP — an item: a shop good, a sign-in reward, a box reward or a grant line.
#pragma once
#include <string>

namespace game {

// Item kinds (SP::bh).
constexpr int kHearts = 0;     // hp — hearts
constexpr int kPushUp = 1;     // tl — push-up prop
constexpr int kMerge = 2;      // hc — merge prop
constexpr int kCoins = 3;      // jb — coins
constexpr int kBlockSkin = 4;  // fkpf — a block skin
constexpr int kThemeSkin = 5;  // ztpf — a theme skin

struct SP {
  std::string mc;    // mc — name shown to the player
  std::string wtmc;  // wtmc — picture name: the icon template shown with it
  int bh = 0;        // bh — item kind (kHearts … kThemeSkin)
  int sl = 0;        // sl — amount; after a skin grant, the number of the skin granted
  int cs = 0;        // cs — purchases left today (shop goods)
  int xhjb = 0;      // xhjb — price in coins; 0 = paid by watching a rewarded video

  SP() = default;
  // Names and picture from the kind; a kind outside 0–5 leaves both empty.
  explicit SP(int kind);
  // The kind with an amount: the usual reward line.
  SP(int kind, int amount);
};

}  // namespace game
