// Lattice: the bot's model of the board it can see, one spot per lattice place, and what one launch
// into a column does there by the game's merge rules — the look-ahead of the greedy strategy. It
// knows only what the player sees: it draws no random number (a grey row that may drop and a grey
// brick that may turn into a block are not foreseen).
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace bots {

constexpr int kLanes = 5;     // board columns, 0–4 from left to right
constexpr int kLowRow = -16;  // lowest lattice row the model holds (launched blocks rest below row 0)
constexpr int kHighRow = 47;  // highest (grey rows pile up above the level's 15 rows)
constexpr int kRowCount = kHighRow - kLowRow + 1;

// One lattice place.
struct Spot {
  int fs = 0;  // 0 empty, 1 grey brick, 2 or more a numbered block showing that number
  bool lock = false, diamond = false, coin = false, freeze = false, speed = false, bomb = false;
  bool fresh = false;  // a merge result that has not come to rest yet (a coin pays only then)
  bool numbered() const { return fs >= 2; }
};

// What one launch did, summed over the whole chain it set off.
struct LaunchOutcome {
  bool landed = false;     // false: nothing in the column stops it; it rises out of the model
  int row = 0;             // the row where the launched block first came to rest
  std::int64_t score = 0;  // points: each merge its new number, each explosion the exploding number
  int merges = 0;          // merge results made (a three-way merge is one)
  int removed = 0;         // numbered blocks removed (absorbed, exploded around, the checkers)
  int greys_removed = 0;   // grey bricks cleared around merges
  int diamonds = 0;        // diamond blocks removed
  int coins = 0;           // numbers of coin blocks removed while fresh (what a level pays)
  int freezes = 0;         // freeze blocks removed
  int speedups = 0;        // speed-up blocks removed
  int bombs = 0;           // bomb blocks removed (their countdown ends)
  int unlocked = 0;        // locked blocks set free
  int largest = 0;         // largest number made
};

class Lattice {
 public:
  // The spot at (col, row); a row outside kLowRow..kHighRow is out of the model: at() throws
  // std::out_of_range, and reads through spot() give an empty spot.
  Spot& at(int col, int row);
  const Spot& at(int col, int row) const;
  Spot spot(int col, int row) const;
  void put(int col, int row, Spot s) { at(col, row) = s; }

  // Lowest occupied row of a column (grey or numbered), nothing when the column is empty.
  std::optional<int> bottom(int col) const;
  // Lowest occupied row over all columns; kHighRow + 1 when the board is empty.
  int lowest() const;
  // Numbered blocks on the board.
  int numbered() const;
  // Pairs of equal numbered blocks side by side or one over the other, neither locked: merges
  // that one more contact may set off.
  int equal_pairs() const;

  // Launches a block showing fs (or a merge-prop shot carrying fs when merge_shot) into column
  // col from below and plays its whole chain out on this lattice: the block rises to the spot
  // under the column's lowest block, merges, blocks rising into the holes, their own merges …
  // until nothing moves. Pickups are counted in the outcome; the board state they change (the
  // descent, the diamonds count) is not modelled.
  LaunchOutcome launch(int col, int fs, bool merge_shot = false);

 private:
  std::array<std::array<Spot, kRowCount>, kLanes> spots_{};
};

}  // namespace bots
