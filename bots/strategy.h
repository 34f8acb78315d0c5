// Strategy: how a bot player chooses. Given what it sees, it launches into a lane, uses a prop, or
// waits. A strategy keeps its own random source (seeded per game), never the game's, so choosing
// changes nothing in the game but the taps.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bots/seen.h"

namespace bots {

enum class Move { wait, launch, pushup, merge_prop };

struct Action {
  Move move = Move::wait;
  int lane = 0;  // for launch
};

class Strategy {
 public:
  virtual ~Strategy() = default;
  virtual Action decide(const Seen& seen) = 0;
};

// The strategies by name, in the order the help lists them.
const std::vector<std::string>& strategy_names();
// A strategy by name, its random source seeded with seed; null for an unknown name.
std::unique_ptr<Strategy> make_strategy(const std::string& name, std::uint64_t seed);

}  // namespace bots
