// GK — the current level: a 5 × 15 starting board, its special blocks and its two targets.
// GKLB / GKSJ / FKSJ — the records of a pattern file ("gksj/gksj" N, JSON): which cells of a
// family of levels carry special blocks. The level files themselves are read by yxsj::jzgksj
// (core/yxsj_levels.cpp).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace game {

constexpr int kGkColumns = 5;  // columns of a board, 0–4 from left to right
constexpr int kGkRows = 15;    // rows of a board, 0–14 from the bottom

// A board-sized grid of ints, indexed [column][row].
using GkGrid = std::array<std::array<int, kGkRows>, kGkColumns>;

// FKSJ — one special cell of a pattern.
struct FKSJ {
  int xh = 0;  // xh — cell number in reading order of the grid file: 5 · line (from the top) + column
  int lx = 0;  // lx — special kind, the mark codes 0–6 (1 diamond, 2 coin, 3 lock, 4 freeze, 5 speed-up, 6 bomb)
};

// GKSJ — one pattern: the special cells of one level family member.
struct GKSJ {
  std::vector<FKSJ> fklb;  // fklb — the special cells, applied in list order
};

// GKLB — a whole pattern file.
struct GKLB {
  std::vector<GKSJ> gklb;  // gklb — the patterns, chosen by position from 0
};

// GK — the current level.
class GK {
 public:
  int bh = 0;             // bh — level number, from 0
  int sjbh = 0;           // sjbh — number of the grid file used
  GkGrid fssz{};          // fssz — cell contents: ≤ 0 empty, 1 grey brick, ≥ 2 numbered block
  GkGrid tsfk{};          // tsfk — special kind of each cell (mark code, 0 none)
  int zstj = 0;           // zstj — diamond target: the cells given special kind 1
  std::int64_t fstj = 0;  // fstj — score target, 128 per level number, at most 3500
  // True only when jzgksj filled this record from intact level files. A default record, or the
  // record left by a rejected load (faulty level files), has it false: no board is built from it.
  bool loaded = false;

  // No level: level 0's targets over an all-grey board, not loaded.
  GK() : GK(0, 0) {}
  // A level with its targets and the default cells (every cell grey, no special blocks).
  GK(int b, int sj);

  // sljc — won: score fs reaches fstj and the diamonds collected zs reach zstj.
  bool sljc(std::int64_t fs, int zs) const { return fs >= fstj && zs >= zstj; }
};

}  // namespace game
