// The board model against the real game: each board of the table is laid out in a running level
// and in a Lattice, the same block is launched into the same column of both, the game runs until
// nothing moves, and its cells snapped to the lattice, its score gain and its pickups must be what
// the model foresaw. Boards are drawn as in lattice_test.cpp, from row 7 down.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "bots/lattice.h"
#include "tests/board/play_fixture.h"

namespace game::test {
namespace {

using bots::kLanes;
using bots::Lattice;
using bots::LaunchOutcome;
using bots::Spot;
using Picture = std::vector<std::string>;

constexpr int kTop = 7;

// A place of a picture: "." empty, "G" grey brick, a number with at most one mark (d diamond,
// c coin, L lock, f freeze, s speed-up, b bomb).
struct Place {
  int fs = 0, dj = 0;
};
Place parse(const std::string& t) {
  if (t == ".") return {};
  if (t == "G") return {1, 0};
  std::size_t end = 0;
  const int fs = std::stoi(t, &end);
  const std::string marks = "dcLfsb";  // mark codes 1 … 6
  const std::size_t m = end < t.size() ? marks.find(t[end]) : std::string::npos;
  return {fs, m == std::string::npos ? 0 : static_cast<int>(m) + 1};
}

Spot spot_of(int fs, int dj) {
  Spot s;
  s.fs = fs;
  s.diamond = dj == 1;
  s.coin = dj == 2;
  s.lock = dj == 3;
  s.freeze = dj == 4;
  s.speed = dj == 5;
  s.bomb = dj == 6;
  return s;
}

// The board as the game shows it and as the model holds it, one line a row from kTop down:
// numbers with their lock and coin marks, "G" for grey bricks.
std::string line(const Spot& s) {
  if (s.fs == 0) return ".";
  if (s.fs == 1) return "G";
  return std::to_string(s.fs) + (s.lock ? "L" : "") + (s.coin ? "c" : "");
}
Picture draw(const Lattice& l) {
  Picture out;
  for (int r = kTop; r >= kTop - 8; --r) {
    std::string row;
    for (int c = 0; c < kLanes; ++c) row += (c ? " " : "") + line(l.spot(c, r));
    out.push_back(row);
  }
  return out;
}

struct Case {
  const char* name;
  Picture before;
  int col = 2, fs = 2;
  bool shot = false;
};

// The boards of lattice_test.cpp, and a few whose chains run longer.
const std::vector<Case>& cases() {
  static const std::vector<Case> all{
      {"an empty column", {"G G . G G", "4 . . . .", ". . . . ."}, 2, 4},
      {"under a grey brick, a diagonal equal", {"G G G G G", "4 2 G . .", ". . . . ."}},
      {"two equal blocks side by side", {"G G G G G", "G G G G G", ". 8 . . ."}, 2, 8},
      {"two equal blocks one over the other", {"G G G G G", "G G G G G", ". . 8 . ."}, 2, 8},
      {"three equal neighbours with marks", {"G G G G G", "G G G G G", "G G 4d G G", ". 4f . 4s ."}, 2, 4},
      {"a chain up a stack", {"G G G G G", "G G G G G", ". . 8 . .", ". . 4 . .", ". . 2 . ."}},
      {"a locked equal neighbour", {"G G G G G", "G G G G G", ". 4L . . ."}, 2, 4},
      {"a freed block rises and merges", {"G G G G G", "G G G G G", "8 G 2 . .", ". 8L . . ."}},
      {"a merge-prop shot", {"G G G G G", "G G G G G", "G G 8 G G", "G 4 . 16L ."}, 2, 2, true},
      {"a doubled block merges, its result merges again",
       {"G G G G G", "G G G G G", "G G 8 G G", "8 4 . . ."},
       2,
       2,
       true},
      {"4096 explodes", {"G G G G G", "G G G G G", "G G G G G", "32 8d 64 16L .", ". 2b . 4 ."}, 2, 4096},
      {"2048 and 2048 make 4096, which explodes where it rests",
       {"G G G G G", "G G G G G", "G G G G G", "16 8 2048 32 ."},
       2,
       2048},
      {"grey bricks around both blocks",
       {"G G G G G", "G G G G G", ". . . . .", ". G G . .", "G 8 . G .", ". G . . ."},
       2,
       8},
      {"a hole filled from below", {"G G G G G", "G G G G G", "2 G G G G", ". 8 . . .", ". 2 . . ."}, 2, 8},
  };
  return all;
}

class LatticeGame : public PlayTest {
 protected:
  // A level over an empty board that stands still (no descent, no approach) and cannot be won.
  void start_still() {
    start_empty(1);
    xt::xlsd = 0;
    yx().fkbj->set_local_position({0, 0});
    yxsj::dqgk.fstj = 1'000'000'000;
  }
  // Lays the picture out in the game and returns it as the model's lattice.
  Lattice lay_out(const Picture& rows) {
    Lattice l;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::istringstream in(rows[i]);
      std::string t;
      const int r = kTop - static_cast<int>(i);
      for (int c = 0; c < kLanes && in >> t; ++c) {
        const Place p = parse(t);
        if (p.fs == 1)
          rest(lattice(c, r), nullptr);
        else if (p.fs >= 2)
          block(c, r, p.fs, p.dj);
        if (p.fs) l.put(c, r, p.fs == 1 ? Spot{.fs = 1} : spot_of(p.fs, p.dj));
      }
    }
    return l;
  }
  void launch(int col, int fs, bool shot) {
    FKp f = rec(fs);
    f->hc = shot;
    yx().fk0->gzfk = f;
    yx().fsfk(lattice(col, 0).x);
  }
  // The game's cells on the lattice, once everything in the model's rows rests: false when
  // something still moves there, or a cell is off its lattice place.
  bool snapped(Lattice& out) {
    for (fkgzkz* c : cells()) {
      const eng::Vec2 p = c->mtr->local_position();
      const float col = (p.x - lattice(0, 0).x) / 184.0f, row = (p.y - lattice(0, 0).y) / 180.0f;
      const int ci = static_cast<int>(std::lround(col)), ri = static_cast<int>(std::lround(row));
      if (ri > bots::kHighRow) continue;  // rose off the top of the board
      if (c->zt != 0 || std::fabs(col - ci) > 0.01f || std::fabs(row - ri) > 0.01f) return false;
      const FK* f = c->fk ? c->fk->gzfk.get() : nullptr;
      Spot s;
      if (c->lx == 1 && f) {
        s.fs = f->fs;
        s.lock = f->sd;
        s.coin = f->jb;
      } else {
        s.fs = 1;
      }
      out.put(ci, ri, s);
    }
    return true;
  }
};

TEST_F(LatticeGame, TheModelForeseesWhatTheGameDoes) {
  for (const Case& k : cases()) {
    SCOPED_TRACE(k.name);
    start_still();
    Lattice model = lay_out(k.before);
    const LaunchOutcome o = model.launch(k.col, k.fs, k.shot);
    const int score0 = xt::dqfs;
    const std::int64_t coins0 = xt::dqjb;
    const int diamonds0 = xt::dqzs;
    launch(k.col, k.fs, k.shot);
    // Still: everything rests on its place, and so it did ten frames before (a block under a hole
    // made late in a frame starts rising only in the next).
    Picture seen, before;
    bool still = false;
    for (int i = 0; i < 240 && !still; i += 10) {
      frames(10);
      Lattice l;
      const bool resting = snapped(l);
      before = seen;
      seen = resting ? draw(l) : Picture{};
      still = resting && seen == before;
    }
    frames(60);  // diamonds fly to their counter
    EXPECT_TRUE(still);
    EXPECT_EQ(seen, draw(model));
    EXPECT_EQ(xt::dqfs - score0, o.score);
    EXPECT_EQ(xt::dqjb - coins0, o.coins);
    EXPECT_EQ(xt::dqzs - diamonds0, o.diamonds);
    scene_.reset();
    reset_run_state();
  }
}

}  // namespace
}  // namespace game::test
