// RW — a daily task, and CZ — the task template that counts today's events for it.
#pragma once
#include <string>

namespace game {

// The six task templates of the record's czlb by index: which event each one counts today.
enum class Cz : int {
  Videos = 0,          // a rewarded video watched (sign-in, shop, revive)
  LevelsWon = 1,       // a classic level won
  BlocksAbsorbed = 2,  // blocks merged since the last launch (back to 0 at every launch)
  BigMerges = 3,       // a merge whose result reaches the template's threshold fjtj
  PushUpsUsed = 4,     // a push-up prop used
  MergePropsUsed = 5,  // a merge prop used
};
inline constexpr int kCzTemplates = 6;

struct RW {
  std::string mc;  // mc — task text
  int czbh = 0;    // czbh — index of its template in the record's czlb
  int cs = 0;      // cs — progress
  int tj = 0;      // tj — target
  int hyd = 20;    // hyd — activity points it pays
  int zt = 0;      // zt — 0 open, 1 done

  RW() = default;
  // The daily task of that number; task 4 draws its template (push-up or merge prop) afresh.
  explicit RW(int number);

  // ztjc — state check with the current counter s: an open task takes s as its progress, and on
  // reaching its target becomes done and adds its points to the day's activity points hyd_total.
  // True when this call completed the task (the moment the completion is reported).
  bool ztjc(int s, int& hyd_total);
};

struct CZ {
  std::string mc;   // mc — text before the number
  std::string mc1;  // mc1 — text after the number
  int bh = 0;       // bh — template number
  int cs = 0;       // cs — today's count of the counted event
  int fjtj = 0;     // fjtj — extra threshold: the merged value that counts (0 = none)

  CZ() = default;
  explicit CZ(int number);
};

}  // namespace game
