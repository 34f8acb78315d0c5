#include "bots/greedy_strategy.h"

#include <algorithm>
#include <limits>

#include "board/yxjmkz.h"

namespace bots {
namespace {

using game::yxjmkz;

constexpr float kDangerRows = 2.0f;         // the push-up goes off when the stack is this near the loss line
constexpr double kLostLaunch = -400;        // a launch into an empty column rises out of sight
constexpr double kDiamondWorth = 600;       // a diamond still needed
constexpr double kBombWorth = 500;          // a bomb cleared before it goes off
constexpr double kPairWorth = 12;           // an equal pair left on the board
constexpr double kFollowWorth = 0.25;       // share of the next block's number when it finds its match
constexpr double kRowWorth = 40;            // each row of room between the stack and the loss line
constexpr double kShotMargin = 150;         // a merge shot must beat the best plain launch by this

// World y of a lattice row's centre with the board where it stands.
float row_y(const Seen& seen, int row) {
  return seen.board_y + yxjmkz::kRowY0 + yxjmkz::kRowPitch * static_cast<float>(row);
}

// Rows of room between the lowest block and the loss line (the block touches it at half a row).
double room(const Seen& seen, const Lattice& l) {
  const int low = l.lowest();
  if (low > kHighRow) return 10;
  return (row_y(seen, low) - yxjmkz::kLossY) / yxjmkz::kRowPitch - 0.5;
}

struct Choice {
  int lane = -1;
  double worth = -std::numeric_limits<double>::infinity();
};

Choice best_lane(const Seen& seen, const Lattice& board, bool shot) {
  Choice best;
  for (int lane = 0; lane < kLanes; ++lane) {
    if (seen.blocked[lane]) continue;
    Lattice after = board;
    const LaunchOutcome o = after.launch(lane, seen.next, shot);
    const double w = GreedyStrategy::worth(seen, o, after);
    if (w > best.worth) best = {lane, w};
  }
  return best;
}

}  // namespace

double GreedyStrategy::worth(const Seen& seen, const LaunchOutcome& o, const Lattice& after) {
  if (!o.landed) return kLostLaunch;
  double w = static_cast<double>(o.score);
  if (!seen.endless && seen.score < seen.target) w *= 2;  // points count double while the target is short
  const int diamonds_needed = std::max(0, seen.diamond_target - seen.diamonds);
  w += kDiamondWorth * std::min(o.diamonds, diamonds_needed);
  w += kBombWorth * o.bombs;
  w += kPairWorth * after.equal_pairs();
  // The block after this one: worth something where a column's lowest block matches it.
  for (int lane = 0; lane < kLanes; ++lane)
    if (auto b = after.bottom(lane); b && after.spot(lane, *b).fs == seen.after && !after.spot(lane, *b).lock) {
      w += kFollowWorth * seen.after;
      break;
    }
  // Room above the loss line: each row counts, the last two most.
  const double r = room(seen, after);
  w += kRowWorth * std::min(r, 6.0);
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
