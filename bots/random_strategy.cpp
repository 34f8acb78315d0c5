/*
 * Packs the open lanes to the front of an array and draws an index into it; with none open, the
 * default Action waits.
 */
#include "bots/random_strategy.h"

namespace bots {

Action RandomStrategy::decide(const Seen& seen) {
  int open[kLanes];
  int n = 0;
  for (int lane = 0; lane < kLanes; ++lane)
    if (!seen.blocked[lane]) open[n++] = lane;
  if (n == 0) return {};
  return {Move::launch, open[std::uniform_int_distribution<int>(0, n - 1)(rng_)]};
}

}  // namespace bots
