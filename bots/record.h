// A game's record as JSON: what a child sends its parent when its game ends, and the replay file
// (--keep-replays) — the seed, the level, the player's save and every tap with its frame, which
// `bot replay` plays back through the bot or through the game's driver to the same end.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "bots/game_run.h"

namespace bots {

nlohmann::json to_json(const GameResult& r);
// Throws std::runtime_error naming what is missing or malformed.
GameResult result_from_json(const nlohmann::json& j);

// The replay file of a played game; reading throws std::runtime_error naming the file and fault.
void write_replay(const std::string& file, const GameResult& r);
GameResult read_replay(const std::string& file);

// A game's file name stem: level-37-seed-3700001 or endless-seed-12.
std::string game_stem(const GamePlan& plan);

}  // namespace bots
