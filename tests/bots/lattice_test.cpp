// Lattice: what one launch does on the board model. Boards are drawn row by row from the top, five
// places a row: "." empty, "G" grey brick, a number with its marks (d diamond, c coin, L lock,
// f freeze, s speed-up, b bomb).
#include "bots/lattice.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bots {
namespace {

using Picture = std::vector<std::string>;

// Reads one place of a picture. The two signs that are not numbers are settled first, because stoi
// throws on text that does not start with a number. After that the digits give fs and the letters
// behind them the marks: "16c" stops stoi at end = 1 + 1 = 2, so fs is 16 and the rest, "c", sets
// the coin. A letter outside the six known ones is passed over without an error, so a typing slip
// in a picture shows up only as a missing mark.
Spot parse_spot(const std::string& t) {
  Spot s;
  if (t == ".") return s;
  if (t == "G") {
    s.fs = 1;
    return s;
  }
  std::size_t end = 0;
  s.fs = std::stoi(t, &end);
  for (const char m : t.substr(end)) {
    // Each letter is tested against all six flags, so |= is needed: a plain assignment would let
    // the second letter of "4dc" clear the diamond set by the first.
    s.diamond |= m == 'd';
    s.coin |= m == 'c';
    s.lock |= m == 'L';
    s.freeze |= m == 'f';
    s.speed |= m == 's';
    s.bomb |= m == 'b';
  }
  return s;
}

// The reverse of parse_spot, with the marks in one fixed order: d, c, L, f, s, b. Boards are
// compared as text, so an expected picture must list its marks in this order; "8Lc" would be read
// correctly but drawn as "8cL" and fail the comparison. Marks on an empty place or a grey brick
// are not drawn.
std::string draw_spot(const Spot& s) {
  if (s.fs == 0) return ".";
  if (s.fs == 1) return "G";
  std::string t = std::to_string(s.fs);
  if (s.diamond) t += 'd';
  if (s.coin) t += 'c';
  if (s.lock) t += 'L';
  if (s.freeze) t += 'f';
  if (s.speed) t += 's';
  if (s.bomb) t += 'b';
  return t;
}

// The rows of a picture, top row first, each with its places one space apart.
Picture tidy(const Picture& rows) {
  // Pictures may be padded to line up their columns, while draw puts exactly one space between
  // places. Both sides of a comparison need the same spacing.
  Picture out;
  for (const std::string& row : rows) {
    std::istringstream in(row);
    std::string t, line;
    while (in >> t) line += (line.empty() ? "" : " ") + t;
    out.push_back(line);
  }
  return out;
}

// Row numbers fall as the picture is read downwards: with top = 7 the third line, i = 2, fills row
// 5. Blocks are launched from below and rise towards the higher rows.
Lattice board(int top, const Picture& rows) {
  Lattice l;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::istringstream in(rows[i]);
    std::string t;
    // A line with fewer than kLanes places leaves the remaining columns as they were, empty here,
    // and places past kLanes are not read.
    for (int c = 0; c < kLanes && in >> t; ++c) l.put(c, top - static_cast<int>(i), parse_spot(t));
  }
  return l;
}

// The rows top … top - count + 1 of the lattice, and whether anything lies outside them.
Picture draw(const Lattice& l, int top, std::size_t count) {
  Picture out;
  for (std::size_t i = 0; i < count; ++i) {
    std::string line;
    // Reads through spot, which answers an empty place for a row outside the model, where at would
    // throw.
    for (int c = 0; c < kLanes; ++c) line += (c ? " " : "") + draw_spot(l.spot(c, top - static_cast<int>(i)));
    out.push_back(line);
  }
  return out;
}
// Completes draw, which sees only the pictured rows: a block left above or below them would
// otherwise go unnoticed. With top = 7 and count = 3 the picture covers rows 7, 6 and 5, so rows
// from 8 up and from 4 down must be empty. The cast keeps the subtraction signed; an unsigned one
// would turn a negative row into a huge number.
bool empty_outside(const Lattice& l, int top, std::size_t count) {
  for (int c = 0; c < kLanes; ++c)
    for (int r = kLowRow; r <= kHighRow; ++r)
      if ((r > top || r <= top - static_cast<int>(count)) && l.spot(c, r).fs != 0) return false;
  return true;
}

// One launch and all that is expected of it. The table names only the fields that matter, in the
// order they are declared here as designated initializers require. A count left out is therefore
// still checked, against its default of 0.
struct Case {
  const char* name;
  Picture before;
  int col = 2, fs = 2;
  bool shot = false;
  Picture after;
  bool landed = true;
  // The row where the launched block first comes to rest, not where its merge result ends up. In
  // the chain up a stack the 2 rests in row 2, while the final 16 stands in row 6.
  int row = 0;
  std::int64_t score = 0;
  // Numbered blocks and grey bricks are counted apart. removed includes the launched block when it
  // merges or explodes: the 4096 takes five numbered neighbours with it, which gives 6, and its
  // three grey ones go to greys. A merge-prop shot that vanishes is not counted in removed.
  int merges = 0, removed = 0, greys = 0, unlocked = 0;
  // largest is the highest value made by merging or doubling, not the highest on the board. The
  // exploding 4096 makes nothing and leaves it at 0, while a shot that doubles an 8 sets it to 16
  // without any merge. coins is an amount, not a number of blocks: in the chain up a stack the
  // absorbed 8 that carries a coin pays 8.
  int diamonds = 0, coins = 0, freezes = 0, speedups = 0, bombs = 0, largest = 0;
};

constexpr int kTop = 7;  // every picture starts at row 7

// A merge makes one block of double the value however many equals join. With three 4s around a
// launched 4 the result is a single 8, scored once as 8, with merges = 1 and removed = 4. In a
// chain each result is scored in turn: 2 and 2 make 4, then 8, then 16, for 28 points in three
// merges.
const std::vector<Case>& cases() {
  // Built once, on the first call, and handed out as a constant reference, so a test can loop over
  // the table without copying it.
  static const std::vector<Case> all{
      {.name = "an empty column: the block rises out, nothing changes",
       .before = {"G G . G G", "4 . . . .", ". . . . ."},
       .col = 2,
       .fs = 4,
       .after = {"G G . G G", "4 . . . .", ". . . . ."},
       .landed = false},
      {.name = "under a grey brick it rests; a diagonal equal does not merge",
       .before = {"G G G G G", "4 2 G . .", ". . . . ."},
       .after = {"G G G G G", "4 2 G . .", ". . 2 . ."},
       .row = 5},
      {.name = "two equal blocks side by side: the result rises where the checker's brick was",
       .before = {"G G G G G", "G G G G G", ". 8 . . ."},
       .fs = 8,
       .after = {"G G G G G", "G . 16 G G", ". . . . ."},
       .row = 5,
       .score = 16,
       .merges = 1,
       .removed = 2,
       .greys = 2,
       .largest = 16},
      {.name = "three equal neighbours: one result, scored once, the coin of a long chain, pickups",
       .before = {"G G G G G", "G G G G G", "G G 4d G G", ". 4f . 4s ."},
       .fs = 4,
       .after = {"G G G G G", "G G 8c G G", "G . . . G", ". . . . ."},
       .row = 4,
       .score = 8,
       .merges = 1,
       .removed = 4,
       .greys = 3,
       .diamonds = 1,
       .freezes = 1,
       .speedups = 1,
       .largest = 8},
      {.name = "a chain up a stack: each result rises and merges again; a fresh coin block pays",
       .before = {"G G G G G", "G G G G G", ". . 8 . .", ". . 4 . .", ". . 2 . .", ". . . . ."},
       .after = {"G G G G G", "G G 16c G G", ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
       .row = 2,
       .score = 4 + 8 + 16,
       .merges = 3,
       .removed = 6,
       .greys = 1,
       .coins = 8,
       .largest = 16},
      {.name = "a locked equal neighbour does not merge",
       .before = {"G G G G G", "G G G G G", ". 4L . . ."},
       .fs = 4,
       .after = {"G G G G G", "G G G G G", ". 4L 4 . ."},
       .row = 5},
      {.name = "a merge beside a locked block frees it: it rises and merges on arrival",
       .before = {"G G G G G", "G G G G G", "8 G 2 . .", ". 8L . . ."},
       .after = {"G G G G G", ". 16c 4 G G", ". . . . .", ". . . . ."},
       .row = 4,
       .score = 4 + 16,
       .merges = 2,
       .removed = 4,
       .greys = 4,
       .unlocked = 1,
       .largest = 16},
      {.name = "a merge-prop shot doubles its resting unlocked neighbours and vanishes, no points",
       .before = {"G G G G G", "G G G G G", "G G 8 G G", "G 4 . 16L ."},
       .shot = true,
       .after = {"G G G G G", "G G G G G", "G G 16 G G", "G 8 . 16L ."},
       .row = 4,
       .largest = 16},
      {.name = "4096 explodes: its eight neighbours go, locked ones too, cleared around first",
       .before = {"G G G G G", "G G G G G", "G G G G G", "32 8d 64 16L .", ". 2b . 4 .", ". . . . ."},
       .fs = 4096,
       .after = {"G G G G G", "G G G G G", "G . . . G", "32 . . . .", ". . . . .", ". . . . ."},
       .row = 3,
       .score = 4096,
       .removed = 6,
       .greys = 3,
       .unlocked = 1,
       .diamonds = 1,
       .bombs = 1},
      {.name = "grey bricks on every side of the absorbed block and of the checker are cleared",
       .before = {"G G G G G", "G G G G G", ". . . . .", ". G G . .", "G 8 . G .", ". G . . ."},
       .fs = 8,
       .after = {"G G G G G", "G G G G G", ". . 16 . .", ". . . . .", ". . . . .", ". . . . ."},
       .row = 3,
       .score = 16,
       .merges = 1,
       .removed = 2,
       .greys = 5,
       .largest = 16},
      {.name = "a hole is filled by the block below it, which merges where it arrives",
       .before = {"G G G G G", "G G G G G", "2 G G G G", ". 8 . . .", ". 2 . . ."},
       .fs = 8,
       .after = {"G G G G G", ". 4c G G G", ". . 16 G G", ". . . . .", ". . . . ."},
       .row = 4,
       .score = 16 + 4,
       .merges = 2,
       .removed = 4,
       .greys = 4,
       .largest = 16},
      {.name = "a merge result pops before it checks: a block rising beside it meanwhile is absorbed by it",
       .before = {"G G G G G", "G G G G G", ". 64 32 . .", ". 8 . . .", ". 16 . . ."},
       .fs = 8,
       .after = {"G G G G G", "G G 64c G G", ". 64 . . .", ". . . . .", ". . . . ."},
       .row = 4,
       .score = 16 + 32 + 64,
       .merges = 3,
       .removed = 6,
       .greys = 1,
       .coins = 32,
       .largest = 64},
      {.name = "two blocks doubled in the same frame check in the order they were made: the lower row first",
       .before = {"G G G G G", "G G G G G", ". . . 32 16", ". . . 16 ."},
       .col = 4,
       .shot = true,
       .after = {"G G G G G", "G G G 64 G", ". . . . 32", ". . . . ."},
       .row = 4,
       .score = 64,
       .merges = 1,
       .removed = 2,
       .greys = 1,
       .largest = 64},
  };
  return all;
}

TEST(LatticeLaunch, PlaysTheBoardsOfTheTable) {
  for (const Case& c : cases()) {
    // The checks below are shared by the whole table, so without the name in the trace a failure
    // would not tell which board it came from.
    SCOPED_TRACE(c.name);
    Lattice l = board(kTop, c.before);
    // launch changes the lattice in place and returns the tallies, so the board is drawn only
    // afterwards.
    const LaunchOutcome o = l.launch(c.col, c.fs, c.shot);
    EXPECT_EQ(draw(l, kTop, c.after.size()), tidy(c.after));
    EXPECT_TRUE(empty_outside(l, kTop, c.after.size()));
    EXPECT_EQ(o.landed, c.landed);
    // A block that rose out of the board has no resting row to compare. The tallies below are
    // still checked for it and must all be 0.
    if (c.landed) {
      EXPECT_EQ(o.row, c.row);
    }
    EXPECT_EQ(o.score, c.score);
    EXPECT_EQ(o.merges, c.merges);
    EXPECT_EQ(o.removed, c.removed);
    EXPECT_EQ(o.greys_removed, c.greys);
    EXPECT_EQ(o.unlocked, c.unlocked);
    EXPECT_EQ(o.diamonds, c.diamonds);
    EXPECT_EQ(o.coins, c.coins);
    EXPECT_EQ(o.freezes, c.freezes);
    EXPECT_EQ(o.speedups, c.speedups);
    EXPECT_EQ(o.bombs, c.bombs);
    EXPECT_EQ(o.largest, c.largest);
  }
}

TEST(LatticeLaunch, ACopyIsPlayedAloneAndTheSameLaunchGivesTheSameOutcome) {
  const Lattice seen = board(kTop, {"G G G G G", "G G G G G", ". 8 . . ."});
  // The two copies must not share any state with seen or with each other. If they did, the first
  // launch would alter the board the second one starts from.
  Lattice a = seen, b = seen;
  const LaunchOutcome first = a.launch(2, 8), second = b.launch(2, 8);
  // The board the copies were taken from still shows its 8 alone and its grey bricks whole, though
  // both launches merged on their own copies.
  EXPECT_EQ(draw(seen, kTop, 3), tidy({"G G G G G", "G G G G G", ". 8 . . ."}));
  EXPECT_EQ(draw(a, kTop, 3), draw(b, kTop, 3));
  EXPECT_EQ(first.score, second.score);
}

TEST(LatticeLaunch, AColumnFullDownToTheLowestRowTakesNoBlock) {
  Lattice l;
  // The grey brick fills the lowest row of the model, which leaves no place under it for a
  // launched block to rest.
  l.put(0, kLowRow, Spot{.fs = 1});
  const LaunchOutcome o = l.launch(0, 2);
  EXPECT_FALSE(o.landed);
  // The refused 2 must not be left anywhere on the board. The grey brick does not count as
  // numbered, hence 0.
  EXPECT_EQ(l.numbered(), 0);
}

TEST(LatticeQueries, PlacesOutsideTheModel) {
  Lattice l;
  // at and spot differ outside the model: at throws, while spot answers an empty place, so a
  // caller can look past an edge without testing for it first.
  EXPECT_THROW(l.at(0, kLowRow - 1), std::out_of_range);
  EXPECT_THROW(l.at(0, kHighRow + 1), std::out_of_range);
  EXPECT_THROW(l.at(kLanes, 0), std::out_of_range);
  EXPECT_THROW(l.at(-1, 0), std::out_of_range);
  EXPECT_EQ(l.spot(0, kHighRow + 1).fs, 0);
  EXPECT_EQ(l.spot(-1, 0).fs, 0);
  // A column that does not exist is answered like a launch that found no rest, without an
  // exception.
  EXPECT_FALSE(l.launch(kLanes, 2).landed);
}

TEST(LatticeQueries, BottomLowestNumberedAndEqualPairs) {
  Lattice l;
  // An empty board has no lowest row, so the answer is one row above the model, which is higher
  // than any real row. bottom tells the same for one column by holding no value.
  EXPECT_EQ(l.lowest(), kHighRow + 1);
  EXPECT_FALSE(l.bottom(1).has_value());
  // Pairs: the two 4s side by side, the two 8s one over the other; not the diagonal 2s, not the
  // locked 16 beside a 16, not two grey bricks.
  l = board(kTop, {"G G 2 . .", "8 . . 2 .", "8 4 4 16 16L", "G . . . ."});
  // Grey bricks count here: column 0 ends in the G of row 4, below its two 8s. lowest gives 4 for
  // the same reason.
  EXPECT_EQ(l.bottom(0), 4);
  EXPECT_EQ(l.bottom(1), 5);
  EXPECT_EQ(l.bottom(4), 5);
  EXPECT_EQ(l.lowest(), 4);
  // Every block with a number counts, the locked 16 included: one in row 7, two in row 6 and five
  // in row 5. The three grey bricks do not.
  EXPECT_EQ(l.numbered(), 8);
  EXPECT_EQ(l.equal_pairs(), 2);
}

}  // namespace
}  // namespace bots
