// GreedyStrategy: looks one launch ahead. For every open lane it plays the next block out on a
// model of the board it sees (Lattice) and takes the lane whose outcome is worth most: points
// toward the target, diamonds still needed, bombs cleared, equal pairs left for later, and a stack
// kept away from the loss line. It uses the props as a player would: the push-up when the stack
// nears the loss line, the merge prop when a merge shot is worth clearly more than any plain launch.
#pragma once
#include "bots/strategy.h"

namespace bots {

class GreedyStrategy : public Strategy {
 public:
  Action decide(const Seen& seen) override;

  // The worth of one launch's outcome on the board it leaves (after), as this strategy weighs it.
  static double worth(const Seen& seen, const LaunchOutcome& o, const Lattice& after);
};

}  // namespace bots
