// The board model against the real game: each board of the table is laid out in a running level
// and in a Lattice, the same block is launched into the same column of both, the game runs until
// nothing moves, and its cells snapped to the lattice, its score gain and its pickups must be what
// the model foresaw. Boards are drawn as in lattice_test.cpp, from row 7 down.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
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
      {"a result pops while a block rises beside it",
       {"G G G G G", "G G G G G", ". 64 32 . .", ". 8 . . .", ". 16 . . ."},
       2,
       8},
      {"two blocks doubled in the same frame", {"G G G G G", "G G G G G", ". . . 32 16", ". . . 16 ."}, 4, 2, true},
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
  // Lays the picture out in the game, as a level sets its board up (row by row from the bottom,
  // each from the left: the engine's order of the cells), and returns it as the model's lattice.
  Lattice lay_out(const Picture& rows) {
    Lattice l;
    for (std::size_t i = rows.size(); i-- > 0;) {
      std::istringstream in(rows[i]);
      std::string t;
      const int r = kTop - static_cast<int>(i);
      for (int c = 0; c < kLanes && in >> t; ++c) {
        const Place p = parse(t);
        if (p.fs == 1)
          rest(lattice(c, r), nullptr);
        else if (p.fs >= 2)
          block(c, r, p.fs, p.dj);
        if (p.fs) l.put(c, r, spot_of(p.fs, p.dj));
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

  // One board played in the game and in the model: what each shows when nothing moves any more,
  // and what each gained.
  struct Sides {
    bool still = false;
    Picture game, model;
    std::int64_t game_score = 0, model_score = 0, game_coins = 0, model_coins = 0;
    int game_diamonds = 0, model_diamonds = 0, merges = 0;
  };
  Sides play(const Picture& before, int col, int fs, bool shot) {
    start_still();
    Lattice model = lay_out(before);
    const LaunchOutcome o = model.launch(col, fs, shot);
    const int score0 = xt::dqfs, diamonds0 = xt::dqzs;
    const std::int64_t coins0 = xt::dqjb;
    launch(col, fs, shot);
    // Still: everything rests on its place, and so it did ten frames before (a block under a hole
    // made late in a frame starts rising only in the next).
    Sides out;
    Picture before_now;
    for (int i = 0; i < 240 && !out.still; i += 10) {
      frames(10);
      Lattice l;
      const bool resting = snapped(l);
      before_now = out.game;
      out.game = resting ? draw(l) : Picture{};
      out.still = resting && out.game == before_now;
    }
    frames(60);  // diamonds fly to their counter
    out.model = draw(model);
    out.game_score = xt::dqfs - score0;
    out.model_score = o.score;
    out.game_coins = xt::dqjb - coins0;
    out.model_coins = o.coins;
    out.game_diamonds = xt::dqzs - diamonds0;
    out.model_diamonds = o.diamonds;
    out.merges = o.merges;
    scene_.reset();
    reset_run_state();
    return out;
  }
};

// A settled board a level might show: two grey rows on top, and under them in each column a stack
// of up to six blocks (2 … 128, some locked, some with a diamond, a few 2048s) and grey bricks; no
// two equal blocks touch (the game would merge them by itself before any launch).
struct Board {
  Picture picture;
  Lattice lattice;
};
Board random_board(std::mt19937& rng) {
  for (;;) {
    std::vector<std::vector<std::string>> g(9, std::vector<std::string>(kLanes, "."));
    for (int c = 0; c < kLanes; ++c) {
      g[0][static_cast<std::size_t>(c)] = g[1][static_cast<std::size_t>(c)] = "G";
      const unsigned h = rng() % 6;
      for (unsigned i = 0; i < h; ++i) {
        const unsigned k = rng() % 10;
        std::string t = k == 0 ? "G" : k == 2 ? "2048" : std::to_string(2 << (rng() % 7));
        if (k == 1) t += "L";
        if (k == 3) t += "d";
        g[2 + i][static_cast<std::size_t>(c)] = t;
      }
    }
    Picture pic;
    for (const auto& row : g) {
      std::string line;
      for (const std::string& t : row) line += t + " ";
      pic.push_back(line);
    }
    Lattice l;
    for (std::size_t i = 0; i < pic.size(); ++i) {
      std::istringstream in(pic[i]);
      std::string t;
      for (int c = 0; c < kLanes && in >> t; ++c)
        if (const Place p = parse(t); p.fs) l.put(c, kTop - static_cast<int>(i), spot_of(p.fs, p.dj));
    }
    if (l.equal_pairs() == 0) return {pic, l};
  }
}

TEST_F(LatticeGame, TheModelForeseesWhatTheGameDoes) {
  for (const Case& k : cases()) {
    SCOPED_TRACE(k.name);
    const Sides s = play(k.before, k.col, k.fs, k.shot);
    EXPECT_TRUE(s.still);
    EXPECT_EQ(s.game, s.model);
    EXPECT_EQ(s.game_score, s.model_score);
    EXPECT_EQ(s.game_coins, s.model_coins);
    EXPECT_EQ(s.game_diamonds, s.model_diamonds);
  }
}

// Seeded boards with launches that mostly meet an equal block, one in six a merge-prop shot. The
// model moves a rising block to its place at once, so a chain whose steps meet blocks still in
// flight in the game (a 4096 exploding beside a result that is still rising, say) may end
// otherwise: two of 1500 such boards did. Here one in fifty may; the message shows those.
TEST_F(LatticeGame, SeededBoardsEndAsTheModelForesees) {
  std::mt19937 rng(7);
  constexpr int kBoards = 200;
  int same = 0, same_score = 0, merged = 0;
  std::string differing;
  for (int n = 0; n < kBoards; ++n) {
    const Board b = random_board(rng);
    const int col = static_cast<int>(rng() % kLanes);
    int fs = 2 << (rng() % 7);
    // Most launches meet an equal block: the one they rest under or one beside their place.
    if (const std::optional<int> low = b.lattice.bottom(col); low && rng() % 3 != 0) {
      const int nc = col + static_cast<int>(rng() % 3) - 1;
      if (const Spot near = b.lattice.spot(nc, nc == col ? *low : *low - 1); near.numbered()) fs = near.fs;
    }
    const bool shot = rng() % 6 == 0;
    const Sides s = play(b.picture, col, fs, shot);
    EXPECT_TRUE(s.still);
    same += s.game == s.model;
    if (s.game != s.model || s.game_score != s.model_score) {
      differing += "\nlaunch " + std::to_string(fs) + (shot ? " shot" : "") + " into " + std::to_string(col) +
                   ", scores " + std::to_string(s.game_score) + " / " + std::to_string(s.model_score) +
                   "; before, game, model:";
      for (std::size_t i = 0; i < b.picture.size(); ++i)
        differing += "\n  " + b.picture[i] + " | " + (i < s.game.size() ? s.game[i] : "") + " | " + s.model[i];
    }
    same_score += s.game_score == s.model_score;
    merged += s.merges > 0;
  }
  EXPECT_GE(merged, kBoards / 5) << "launches that merged";  // the boards do set merges off
  EXPECT_GE(same, kBoards - kBoards / 50) << "boards that ended alike" << differing;
  EXPECT_GE(same_score, kBoards - kBoards / 50) << "launches that scored alike" << differing;
}

}  // namespace
}  // namespace game::test
