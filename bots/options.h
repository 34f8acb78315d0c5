// BotOptions: the bot's command line — `bot levels`, `bot endless`, `bot replay` and their flags.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bots/game_host.h"

namespace bots {

struct BotOptions {
  std::string command;                // "levels", "endless", "replay" or "help"
  int from = 0, to = 199, every = 1;  // levels from..to, every Nth
  std::vector<int> levels;            // or exactly these levels (--levels)
  int games = 20;                     // games per level (levels) or in all (endless)
  std::vector<std::string> strategies{"greedy"};
  std::string out = "bot-out";  // the output folder
  int jobs = 0;                 // games at once; 0: one per core
  std::uint64_t seed = 1;       // base of every game's seed
  bool keep_replays = false;
  Stock stock;
  int max_seconds = 0;                   // 0: 300 for a level, 1800 for endless
  std::string replay_file;               // replay: the file
  std::string driver;                    // replay: play it through this game binary's driver instead
  std::optional<std::string> resources;  // the packaged resources (else beside the program)
};

class BotUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws BotUsageError naming the flag at fault.
BotOptions parse_bot_options(const std::vector<std::string>& args);
const char* bot_usage();

// The seed of game g of level (or of endless game g, level -1) under base seed b.
std::uint64_t game_seed(std::uint64_t base, int level, int game);

}  // namespace bots
