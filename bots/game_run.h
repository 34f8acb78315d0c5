// One bot game, played in this process over a GameHost that has not run a frame yet: the game
// starts as `--play-level` / `--play-endless` starts it, then the strategy plays it to its end
// (won, lost, or out of time) with taps on the same objects a player or the driver taps.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bots/game_host.h"

namespace bots {

struct GamePlan {
  int level = 0;           // the classic level, or -1 for an endless game
  std::uint64_t seed = 1;  // the game's random source (and the strategy's)
  std::string strategy = "greedy";
  Stock stock;            // props at the start
  int max_seconds = 600;  // game time after which a game that goes on is called a time-out
};

// A tap of the game and the frame it came before (frames counted from the program's start, as the
// driver's "frame" counts them).
using Tap = std::pair<std::int64_t, std::string>;

struct GameResult {
  GamePlan plan;
  std::string result;  // "won", "lost" or "timeout"; "" when the game could not be played (error)
  std::string cause;   // of a loss: "loss_line" or "bomb"; "timeout"; "" for a win
  std::string error;   // why the game could not be played
  int score = 0;
  int target = 0;  // the level's score target (0 in endless)
  int diamonds = 0;
  int diamond_target = 0;
  int launches = 0;  // blocks launched
  int pushups = 0;   // props used
  int merge_props = 0;
  std::int64_t frames = 0;       // frame at which the game ended, counted from the program's start
  std::int64_t start_frame = 0;  // frame at which play began
  std::vector<Tap> taps;
};

// Plays plan's game in this process (a child forked from host for each game).
GameResult play_game(GameHost& host, const GamePlan& plan, const std::string& data_dir);

// Plays recorded taps at their frames instead of a strategy, up to end_frame at most.
GameResult replay_game(GameHost& host, const GamePlan& plan, const std::string& data_dir, const std::vector<Tap>& taps,
                       std::int64_t end_frame);

// The driver path a player taps for lane 0–4, the push-up and the merge prop.
std::string lane_path(int lane);
inline constexpr const char* kPushupPath = "yxjm/tlkg";
inline constexpr const char* kMergePropPath = "yxjm/hckg";

}  // namespace bots
