/*
 * Maps strategy names to objects. A new strategy needs an entry in both functions, or it is listed
 * but yields null. The greedy one takes no seed.
 */
#include "bots/strategy.h"

#include "bots/greedy_strategy.h"
#include "bots/random_strategy.h"

namespace bots {

const std::vector<std::string>& strategy_names() {
  static const std::vector<std::string> names = {"greedy", "random"};
  return names;
}

std::unique_ptr<Strategy> make_strategy(const std::string& name, std::uint64_t seed) {
  if (name == "greedy") return std::make_unique<GreedyStrategy>();
  if (name == "random") return std::make_unique<RandomStrategy>(seed);
  return nullptr;
}

}  // namespace bots
