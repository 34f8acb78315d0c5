// GreedyStrategy: looks ahead at the two blocks it can see coming. For every open lane it plays the
// next block out on a model of the board it sees (Lattice), then the block after it in every lane,
// and takes the first lane of the best pair: points toward the target, diamonds still needed,
// bombs cleared before they go off, equal pairs and near matches left for later, and a stack kept
// away from the loss line. It uses the props as a player would: the push-up when the stack nears
// the loss line, the merge prop when a merge shot is worth clearly more than any plain launch.
#pragma once
#include "bots/strategy.h"

namespace bots {

class GreedyStrategy : public Strategy {
 public:
  Action decide(const Seen& seen) override;

  // What one launch earned (points, diamonds, bombs cleared), as this strategy weighs it.
  static double gains(const Seen& seen, const LaunchOutcome& o);
  // How good a board is to go on from: room above the loss line, equal pairs, targets (needed
  // diamonds, bombs) with a neighbour close to their number.
  static double standing(const Seen& seen, const Lattice& board);
};

}  // namespace bots
