// DriverReplay: plays a bot game's replay through the game's own driver — the game binary run as
// `quillaby --headless --drive` with the replay's seed, clock and save, its taps sent at their
// frames — and reads how the game ended there, so a bot game and a driver game can be compared.
#pragma once
#include <string>

#include "bots/game_run.h"

namespace bots {

struct DriverEnd {
  std::string result;  // "won", "lost", or "timeout" when the game was still going at the recorded end
  int score = 0;
  std::string error;  // a refused tap or a driver that did not answer
};

// Runs binary (the game) in a scratch folder of its own under scratch.
DriverEnd replay_through_driver(const std::string& binary, const GameResult& replay, const std::string& scratch);

}  // namespace bots
