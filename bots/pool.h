// Pool: plays many games at once, each in a child process forked from the prepared GameHost, so
// every game starts from the same fresh state (as a new run of the game would) and all cores play.
// Results come back in the order of the plans, whatever order the games finish in.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bots/game_host.h"
#include "bots/game_run.h"

namespace bots {

struct PoolOptions {
  int jobs = 1;            // games played at once
  std::string scratch;     // a folder for the games' data folders (each removed when its game ends)
  std::string replay_dir;  // when not empty, each game's replay file goes here
};

// Called after each finished game with the games done so far.
using Progress = std::function<void(std::size_t done)>;

std::vector<GameResult> run_pool(GameHost& host, const std::vector<GamePlan>& plans, const PoolOptions& o,
                                 const Progress& progress);

}  // namespace bots
