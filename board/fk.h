// FK — block record: the rank, number, skin, colours and mark of one numbered block, and its
// bomb countdown. Holders share a record through std::shared_ptr: the launch hands the first
// preview's record to the new cell and the second preview's to the first.
#pragma once
#include <memory>

#include "engine/math.h"

namespace game {

class FK {
 public:
  // The largest rank a record holds: 2^30 is the largest power of two a 32-bit number keeps.
  // A higher rank given to the constructor, or a doubling past it, stops here.
  static constexpr int kMaxBh = 29;
  static constexpr int kMaxFs = 1 << (kMaxBh + 1);  // the number shown at kMaxBh
  // The switch of the constructor: a number of this or less follows from the rank.
  static constexpr int kFsFromBh = 100;

  int bh = 0;           // bh — rank: 0 for the number 2, 1 for 4, …; never negative
  int pfbh = 0;         // pfbh — block-skin number, index into yxsj::fkpf
  int fs = 0;           // fs — the number shown; merging compares it, scoring adds it
  eng::Color fkys;      // fkys — block colour, painted on "fktp"
  eng::Color zzys;      // zzys — second colour, painted on "zztp"
  bool hc = false;      // hc — merge-prop shot
  bool zs = false;      // zs — diamond mark
  bool jb = false;      // jb — coin mark
  bool sd = false;      // sd — lock mark
  bool bd = false;      // bd — freeze mark
  bool xl = false;      // xl — speed-up mark
  bool zd = false;      // zd — bomb mark
  float zddjs = 30.0f;  // zddjs — bomb countdown in seconds

  // Rank b (clamped to 0..kMaxBh), skin p, number f (above 100: shown as is; otherwise from the
  // rank), mark code dj: 0 none, 1 diamond, 2 coin, 3 lock, 4 freeze, 5 speed-up, 6 bomb; any
  // other code carries no mark.
  FK(int b, int p, int f, int dj);

  // csh — colours from the colour table for bh mod 10.
  void csh();
  // fb — 翻倍 double: rank up by one, number doubled, colours recomputed. False (and the record
  // unchanged) when the rank or the number is already at its cap.
  bool fb();
};

using FKp = std::shared_ptr<FK>;  // a shared block record

}  // namespace game
