// YD — one tutorial step and whether the player has finished it; YdStep names the 21 steps.
#pragma once

namespace game {

// The tutorial's steps by number (the number is what the save file's ydlb index means).
enum class YdStep : int {
  Welcome = 0,           // zbyd — welcome over the prepared first level
  None = 1,              // never shown
  MergeShot = 2,         // sjyd — launch the armed merge-prop shot
  NextBlocks = 3,        // fkyd — the next blocks and the loss line
  Diamonds = 4,          // zsyd — diamonds and the diamond target
  Score = 5,             // fsyd — score and the score target
  CoinBlock = 6,         // jbyd — first coin block
  LockBlock = 7,         // sdyd — first locked block
  FreezeBlock = 8,       // bdyd — first freeze block
  SpeedBlock = 9,        // xlyd — first speed-up block
  BombBlock = 10,        // zdyd — first bomb block
  LaneBlocked = 11,      // tlyd1 — a lane is blocked
  UsePushUp = 12,        // tlyd2 — use the push-up
  NoMatch = 13,          // hcyd1 — nothing to merge with
  UseMerge = 14,         // hcyd2 — use the merge prop
  EndlessUnlocked = 15,  // wjmsyd — endless mode unlocked
  EndlessRules = 16,     // wjwfyd — how endless plays (shown at every endless start)
  DailyTasks = 17,       // rwyd — daily tasks
  BigBlock = 18,         // bjyd — the big-block explosion
  FirstLaunch = 19,      // sjyd1 — the first launch
  SecondLaunch = 20,     // sjyd2 — the second launch after the first merge
};
inline constexpr int kYdSteps = 21;  // steps 0..20

// The hint of a special block kind (marks 2 to 6: coin … bomb) is that kind's step: kind + 4.
constexpr YdStep special_block_step(int kind) {
  return static_cast<YdStep>(kind + 4);
}

struct YD {
  int bh = 0;       // bh — step number 0–20
  bool wc = false;  // wc — done

  YD() = default;
  explicit YD(int number) : bh(number) {}
};

}  // namespace game
