// RandomStrategy: the floor — a lane drawn uniformly among those that are not blocked, no props.
#pragma once
#include <random>

#include "bots/strategy.h"

namespace bots {

class RandomStrategy : public Strategy {
 public:
  explicit RandomStrategy(std::uint64_t seed) : rng_(seed) {}
  Action decide(const Seen& seen) override;

 private:
  std::mt19937_64 rng_;
};

}  // namespace bots
