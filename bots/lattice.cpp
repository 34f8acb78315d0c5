// Lattice: the board model and what a launch does on it. The game resolves a launch frame by
// frame; the model plays it as a sequence of arrivals: every block that is on its way (launched,
// rising into a hole, unlocked, popping after a merge or a doubling) has the frame at which it
// comes to rest, and the earliest runs its merge check first, against the blocks at rest then.
// Arrivals in the same frame go in the engine's order, which is the order the cells were made in:
// the blocks on the board first as a level sets them up (row by row from the bottom, each from the
// left), then those the launch makes.
#include "bots/lattice.h"

#include <algorithm>
#include <stdexcept>

namespace bots {

namespace {

constexpr int kBigBlock = 4001;  // from this number up a block explodes instead of merging
constexpr int kMaxFs = 1 << 30;  // the largest number a block shows: doubling stops there
constexpr int kPopFrames = 3;    // a merge result or a doubled block pops this much longer than a
                                 // plain block waits before it moves (four frames in all)
constexpr int kResting = -1;     // arrival frame of a block at rest

// Frames from setting off to coming to rest `rows` rows higher: the block rises 120 units a frame
// and rests in the frame in which its probe, 180 above its centre, first reaches the 180-high block
// above. Zero rows still take a frame: the block probes again on the next one.
int rise_frames(int rows) {
  return rows <= 0 ? 1 : (180 * rows - 90 + 119) / 120 + 1;
}

struct Step {
  int dc, dr;
};
struct Place {
  int col, row;
};
// Probe order of a merge check and of clearing around: above, below, left, right.
constexpr std::array<Step, 4> kCross{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
// Probe order of the big-block explosion: the four sides, then upper left, upper right, lower
// left, lower right.
constexpr std::array<Step, 8> kAround{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

bool inside(int col, int row) {
  return col >= 0 && col < kLanes && row >= kLowRow && row <= kHighRow;
}

// One launch played out on a lattice: the arrival frames of the blocks on their way and the
// outcome being summed.
class Play {
 public:
  Play(Lattice& l, LaunchOutcome& o) : l_(l), o_(o) {
    for (auto& col : due_) col.fill(kResting);
    for (int c = 0; c < kLanes; ++c)
      for (int r = kLowRow; r <= kHighRow; ++r) age(c, r) = (r - kLowRow) * kLanes + c;
  }

  // The launched block (at rest now) and everything it sets off.
  void run(int col, int row, bool merge_shot) {
    age(col, row) = made_++;
    check(col, row, merge_shot);
    settle();
    while (next()) {
    }
  }

 private:
  int& due(int col, int row) { return due_[col][row - kLowRow]; }
  int& age(int col, int row) { return age_[col][row - kLowRow]; }
  bool resting(int col, int row) { return due(col, row) == kResting; }
  Spot* get(int col, int row) { return inside(col, row) ? &l_.at(col, row) : nullptr; }

  // The earliest arrival (of those in the same frame, the oldest cell) comes to rest and checks;
  // false when nothing is on its way.
  bool next() {
    int best = kResting, bc = 0, br = 0;
    for (int c = 0; c < kLanes; ++c)
      for (int r = kLowRow; r <= kHighRow; ++r) {
        const int t = due(c, r);
        if (t == kResting) continue;
        if (best == kResting || t < best || (t == best && age(c, r) < age(bc, br))) best = t, bc = c, br = r;
      }
    if (best == kResting) return false;
    now_ = best;
    due(bc, br) = kResting;
    check(bc, br, false);
    settle();
    return true;
  }

  // The merge check of the block at (col, row) that has just come to rest.
  void check(int col, int row, bool merge_shot) {
    Spot& s = l_.at(col, row);
    if (!s.numbered() || s.lock) {
      s.fresh = false;
      return;
    }
    std::array<Place, 4> kept{};
    int n = 0;
    for (const Step& d : kCross) {
      const Spot* p = get(col + d.dc, row + d.dr);
      if (p && p->numbered() && !p->lock && resting(col + d.dc, row + d.dr)) kept[n++] = {col + d.dc, row + d.dr};
    }
    if (merge_shot) {
      s = Spot{};  // the shot vanishes with its blast: no removal, no pickups
      for (int i = 0; i < n; ++i) double_up(kept[i].col, kept[i].row);
      return;
    }
    if (s.fs >= kBigBlock) {
      explode(col, row);
      return;
    }
    int absorbed = 0;
    for (int i = 0; i < n; ++i) {
      const Spot& p = l_.at(kept[i].col, kept[i].row);
      if (!p.numbered() || p.fs != s.fs) continue;
      clear_around(kept[i].col, kept[i].row);
      remove(kept[i].col, kept[i].row);
      ++absorbed;
    }
    if (absorbed == 0) {
      s.fresh = false;
      return;
    }
    clear_around(col, row);
    Spot made;
    made.fs = std::min(2 * s.fs, kMaxFs);
    made.coin = o_.removed > 2;  // a long chain: more than two blocks removed since the launch
    made.fresh = true;
    remove(col, row);
    l_.put(col, row, made);
    due(col, row) = now_ + kPopFrames + rise_frames(0);
    age(col, row) = made_++;
    o_.score += made.fs;
    ++o_.merges;
    o_.largest = std::max(o_.largest, made.fs);
  }

  // A neighbour of a merge-prop shot doubles and pops; a block at the largest number stays.
  void double_up(int col, int row) {
    Spot& p = l_.at(col, row);
    if (p.fs >= kMaxFs) return;
    p.fs *= 2;
    p.fresh = true;
    due(col, row) = now_ + kPopFrames + rise_frames(0);
    o_.largest = std::max(o_.largest, p.fs);
  }

  // Big-block explosion: the numbered blocks in all eight directions, locked or moving, go (each
  // cleared around first), then the block itself; the points are its own number.
  void explode(int col, int row) {
    for (const Step& d : kAround) {
      const Spot* p = get(col + d.dc, row + d.dr);
      if (!p || !p->numbered()) continue;
      clear_around(col + d.dc, row + d.dr);
      remove(col + d.dc, row + d.dr);
    }
    o_.score += l_.at(col, row).fs;
    remove(col, row);
  }

  // Grey bricks beside the block are removed; locked blocks beside it are freed and set rising.
  void clear_around(int col, int row) {
    for (const Step& d : kCross) {
      Spot* p = get(col + d.dc, row + d.dr);
      if (!p) continue;
      if (p->fs == 1) {
        *p = Spot{};
        ++o_.greys_removed;
      } else if (p->numbered() && p->lock) {
        p->lock = false;
        ++o_.unlocked;
        int& t = due(col + d.dc, row + d.dr);
        if (t == kResting) t = now_ + rise_frames(0);
      }
    }
  }

  // Removal of a numbered block, with its pickups.
  void remove(int col, int row) {
    Spot& p = l_.at(col, row);
    ++o_.removed;
    o_.diamonds += p.diamond;
    if (p.coin && p.fresh) o_.coins += p.fs;
    o_.freezes += p.freeze;
    o_.speedups += p.speed;
    o_.bombs += p.bomb;
    p = Spot{};
    due(col, row) = kResting;
  }

  // Numbered blocks rise into the holes above them, up to the next block of their column; one with
  // nothing above leaves the model. Each that moves is on its way until it comes to rest.
  void settle() {
    for (int c = 0; c < kLanes; ++c) {
      int ceiling = kHighRow + 1;  // the row of the nearest block above, or past the top
      for (int r = kHighRow; r >= kLowRow; --r) {
        Spot& s = l_.at(c, r);
        if (s.fs == 0) continue;
        if (!s.numbered() || r == ceiling - 1) {
          ceiling = r;
          continue;
        }
        const int t = due(c, r), a = age(c, r);
        const Spot moving = s;
        s = Spot{};
        due(c, r) = kResting;
        if (ceiling > kHighRow) continue;  // rises out of the board
        const int to = ceiling - 1, rows = to - r;
        l_.put(c, to, moving);
        due(c, to) = t == kResting ? now_ + rise_frames(rows) : t + rise_frames(rows) - rise_frames(0);
        age(c, to) = a;
        ceiling = to;
      }
    }
  }

  Lattice& l_;
  LaunchOutcome& o_;
  std::array<std::array<int, kRowCount>, kLanes> due_{};
  std::array<std::array<int, kRowCount>, kLanes> age_{};  // the engine's order of the cells
  int made_ = kLanes * kRowCount;                         // the age of the next cell made (younger than the board's)
  int now_ = 0;  // the frame of the arrival being played, counted from the launched block's
};

}  // namespace

Spot& Lattice::at(int col, int row) {
  if (!inside(col, row)) throw std::out_of_range("lattice place outside the model");
  return spots_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row - kLowRow)];
}

const Spot& Lattice::at(int col, int row) const {
  if (!inside(col, row)) throw std::out_of_range("lattice place outside the model");
  return spots_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row - kLowRow)];
}

Spot Lattice::spot(int col, int row) const {
  return inside(col, row) ? at(col, row) : Spot{};
}

std::optional<int> Lattice::bottom(int col) const {
  if (col < 0 || col >= kLanes) return std::nullopt;
  for (int r = kLowRow; r <= kHighRow; ++r)
    if (at(col, r).fs != 0) return r;
  return std::nullopt;
}

int Lattice::lowest() const {
  int low = kHighRow + 1;
  for (int c = 0; c < kLanes; ++c)
    if (const auto b = bottom(c)) low = std::min(low, *b);
  return low;
}

int Lattice::numbered() const {
  int n = 0;
  for (int c = 0; c < kLanes; ++c)
    for (int r = kLowRow; r <= kHighRow; ++r) n += at(c, r).numbered();
  return n;
}

int Lattice::equal_pairs() const {
  // Straight through the arrays: the greedy strategy asks this of every board it weighs.
  const auto pairs = [](const Spot& a, const Spot& b) { return a.numbered() && !a.lock && !b.lock && a.fs == b.fs; };
  int n = 0;
  for (std::size_t c = 0; c < kLanes; ++c)
    for (std::size_t r = 0; r < kRowCount; ++r) {
      const Spot& s = spots_[c][r];
      if (!s.numbered()) continue;
      if (r + 1 < kRowCount) n += pairs(s, spots_[c][r + 1]);
      if (c + 1 < kLanes) n += pairs(s, spots_[c + 1][r]);
    }
  return n;
}

LaunchOutcome Lattice::launch(int col, int fs, bool merge_shot) {
  LaunchOutcome o;
  const std::optional<int> b = bottom(col);
  if (!b || *b - 1 < kLowRow) return o;
  o.landed = true;
  o.row = *b - 1;
  Spot s;
  s.fs = fs;
  put(col, o.row, s);
  Play(*this, o).run(col, o.row, merge_shot);
  return o;
}

}  // namespace bots
