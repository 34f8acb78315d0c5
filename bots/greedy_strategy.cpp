#include "bots/greedy_strategy.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#include "board/yxjmkz.h"

namespace bots {
namespace {

using game::yxjmkz;

constexpr double kDangerRows = 2.0;         // the push-up goes off when the stack is this near the loss line
constexpr double kOutOfSight = -30;         // a launch into a column empty on screen rises to the stack
                                            // above it, out of sight: safe, but nothing seen is gained
constexpr double kDiamondWorth = 1500;      // a diamond still needed
constexpr double kBombWorth = 800;          // a bomb cleared before it goes off (more as its time runs out)
constexpr double kNearWorth = 0.5;          // share of a target's worth for a neighbour at its number's rank
constexpr double kPairWorth = 12;           // an equal pair left on the board
constexpr double kRowWorth = 40;            // each row of room between the stack and the loss line
constexpr double kFullRoom = 6;             // rows of room beyond which more does not count
constexpr double kShotMargin = 150;         // a merge shot must beat the best plain launch by this
constexpr double kSecondShare = 0.8;        // the second launch is less sure: grey rows may drop first
constexpr double kPointsAfterTarget = 0.2;  // weight of points once the score target is reached
constexpr double kDigWorth = 60;            // each block cleared while the needed diamonds are out of sight

// World y of a lattice row's centre with the board where it stands.
double row_y(const Seen& seen, int row) {
  return seen.board_y + yxjmkz::kRowY0 + yxjmkz::kRowPitch * row;
}

// Rows of room between a column's lowest block and the loss line (a block touches it at half a
// row); an empty column has all the room there is.
double room(const Seen& seen, const Lattice& l, int col) {
  const std::optional<int> low = l.bottom(col);
  if (!low) return kFullRoom;
  return std::min(kFullRoom, (row_y(seen, *low) - yxjmkz::kLossY) / yxjmkz::kRowPitch - 0.5);
}

// The least room over all columns: how near the game is to being lost.
double room(const Seen& seen, const Lattice& l) {
  double r = kFullRoom;
  for (int col = 0; col < kLanes; ++col) r = std::min(r, room(seen, l, col));
  return r;
}

// A bomb's worth grows as its countdown runs out (30 s at the start).
double bomb_worth(const Seen& seen) {
  return kBombWorth * (1 + std::max(0.0, 30.0 - seen.bomb_seconds) / 10);
}

int rank(int fs) {
  return std::bit_width(static_cast<unsigned>(fs)) - 1;
}

// How near a target block at (col, row) is to being cleared: 1 with an equal unlocked numbered
// neighbour (the next contact merges them), 0.5 with one of half its number (one merge away), else 0.
double nearness(const Lattice& l, int col, int row) {
  const Spot t = l.spot(col, row);
  const int steps[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  double best = 0;
  for (const auto& d : steps) {
    const Spot n = l.spot(col + d[0], row + d[1]);
    if (!n.numbered() || n.lock) continue;
    if (n.fs > t.fs) continue;
    const double r = static_cast<double>(rank(n.fs)) / rank(t.fs);
    best = std::max(best, r * r);
  }
  return best;
}

// Whether a diamond block is on screen (else the needed ones lie higher up the stack).
bool diamond_in_sight(const Seen& seen) {
  for (const SeenBlock& b : seen.blocks)
    if (b.spot.diamond) return true;
  return false;
}

struct Choice {
  int lane = -1;
  double worth = -std::numeric_limits<double>::infinity();
};

// The best worth of launching fs into any open lane of board, from the standing it leaves.
double best_follow(const Seen& seen, const Lattice& board, int fs) {
  double best = -std::numeric_limits<double>::infinity();
  for (int lane = 0; lane < kLanes; ++lane) {
    if (seen.blocked[lane]) continue;
    Lattice after = board;
    const LaunchOutcome o = after.launch(lane, fs, false);
    best = std::max(
        best, GreedyStrategy::gains(seen, o) + GreedyStrategy::standing(seen, after) + (o.landed ? 0 : kOutOfSight));
  }
  return best;
}

Choice best_lane(const Seen& seen, const Lattice& board, bool shot) {
  Choice best;
  for (int lane = 0; lane < kLanes; ++lane) {
    if (seen.blocked[lane]) continue;
    Lattice after = board;
    const LaunchOutcome o = after.launch(lane, seen.next, shot);
    const double later = seen.after >= 2 ? best_follow(seen, after, seen.after) : GreedyStrategy::standing(seen, after);
    const double w = GreedyStrategy::gains(seen, o) +
                     std::max(GreedyStrategy::standing(seen, after), kSecondShare * later) +
                     (o.landed ? 0 : kOutOfSight);
    if (w > best.worth) best = {lane, w};
  }
  return best;
}

}  // namespace

double GreedyStrategy::gains(const Seen& seen, const LaunchOutcome& o) {
  // Points matter until the target is reached; after that only as a tie-break.
  double w = static_cast<double>(o.score) * (seen.endless ? 1 : seen.score < seen.target ? 2 : kPointsAfterTarget);
  const int diamonds_needed = std::max(0, seen.diamond_target - seen.diamonds);
  w += kDiamondWorth * std::min(o.diamonds, diamonds_needed);
  // Needed diamonds out of sight: clearing blocks brings the stack down to show them.
  if (diamonds_needed > 0 && !diamond_in_sight(seen)) w += kDigWorth * (o.removed + o.greys_removed);
  w += bomb_worth(seen) * o.bombs;
  return w;
}

double GreedyStrategy::standing(const Seen& seen, const Lattice& board) {
  double w = kPairWorth * board.equal_pairs();
  const bool diamonds_needed = seen.diamonds < seen.diamond_target;
  // A seen column runs unbroken from its lowest block up out of sight.
  for (int col = 0; col < kLanes; ++col)
    for (int row = board.bottom(col).value_or(kHighRow + 1); row <= kHighRow && board.at(col, row).fs; ++row) {
      const Spot& s = board.at(col, row);
      if (!s.numbered() || s.lock) continue;
      if (s.bomb) w += kNearWorth * bomb_worth(seen) * nearness(board, col, row);
      if (s.diamond && diamonds_needed) w += kNearWorth * kDiamondWorth * nearness(board, col, row);
    }
  const double r = room(seen, board);
  w += kRowWorth * r;  // up to kFullRoom rows
  if (r < kDangerRows) w -= 4 * kRowWorth * (kDangerRows - r);
  return w;
}

Action GreedyStrategy::decide(const Seen& seen) {
  const Lattice board = seen.lattice();
  if (seen.props_ready && seen.pushups > 0 && room(seen, board) < kDangerRows) return {Move::pushup};
  const Choice plain = best_lane(seen, board, seen.shot_armed);
  if (!seen.shot_armed && seen.props_ready && seen.merges > 0) {
    const Choice shot = best_lane(seen, board, true);
    if (shot.lane >= 0 && shot.worth > plain.worth + kShotMargin) return {Move::merge_prop};
  }
  if (plain.lane < 0) return {};
  return {Move::launch, plain.lane};
}

}  // namespace bots
