// Seen: what a player sees of a running game, and only that — the blocks on screen with their
// numbers and badges, the two next blocks, which lanes glow blocked, the score and targets, the
// props' counts and cooldown. Strategies decide from a Seen alone.
#pragma once
#include <array>
#include <vector>

#include "bots/lattice.h"

namespace bots {

// One block on screen, placed on the board's lattice.
struct SeenBlock {
  int col = 0;
  int row = 0;  // lattice row on the board: 0 is the level's bottom row
  float y = 0;  // world y of its centre (the loss line lies at −770)
  Spot spot;    // number (1 for a grey brick) and badges; a bomb's number is read off its colours
  bool resting = false;
  float bomb_seconds = 0;  // a bomb's countdown as its badge shows it
};

struct Seen {
  std::vector<SeenBlock> blocks;       // blocks on screen
  int next = 0;                        // number of the block the next launch sends (first preview)
  int after = 0;                       // the one after it (second preview)
  bool shot_armed = false;             // the merge prop is armed: the next launch is a merge shot
  std::array<bool, kLanes> blocked{};  // lanes glowing blocked: a tap there launches nothing
  bool settled = true;                 // no block on screen is moving or popping
  float board_y = 0;                   // where the board stands (world y of its row 0 minus 300)
  bool endless = false;
  int score = 0, target = 0;  // score, and the level's score target (0 in endless)
  int diamonds = 0, diamond_target = 0;
  int pushups = 0, merges = 0;        // props in stock, as the buttons show them
  bool props_ready = false;           // the props' shared cooldown has run out
  bool frozen = false, fast = false;  // the freeze or the speed-up overlay is showing
  float bomb_seconds = 0;             // the shortest countdown of the bombs on screen; 0 when none

  // The lowest world y among resting blocks on screen (how close the stack is to the loss line);
  // a large number when none rests on screen.
  float lowest_resting_y() const;
  // The resting blocks on screen as a lattice.
  Lattice lattice() const;
};

// Reads the running game's screen.
Seen look();

}  // namespace bots
