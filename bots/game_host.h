// GameHost: the game set up in this process the way `quillaby --headless --drive` sets it up —
// engine prepared, scene loaded, no frame run yet — so that each game can be played in a child
// forked from it. A child then starts one game exactly as `--seed S --play-level N` does (same save,
// same clock, same frames from frame 0), which is what lets the driver replay a bot's game to the
// same end. No window, no sound, no score server, no analytics.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Scene;
}

namespace bots {

// The clock every bot game starts at (the driver's --clock of a replay).
inline constexpr const char* kBotClock = "2026-12-23T10:00:00";

// The props in the bot player's stock at the start of each game.
struct Stock {
  int pushups = 2;  // a new player's stock
  int merges = 2;
};

// The save file of the bot's player: past the agreement and the tutorial, the day already seen
// (no sign-in, no new tasks at start-up), wins counted up to the cap, and this stock of props.
std::string bot_save_text(const Stock& stock);

// A folder for the games' data folders, named name. Every merge saves the progress record durably
// (written, flushed to the disk); the bot's records are thrown away, so they live in memory
// (/dev/shm) where there is one, else in the temporary folder.
std::string scratch_folder(const std::string& name);

class GameHost {
 public:
  // Prepares the engine and loads the shipped scene from resources_dir. Throws on a scene or
  // resource folder that cannot be used.
  explicit GameHost(const std::string& resources_dir);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // In a fresh child: the data folder (created, the save written there), the seed, and the game to
  // start once loading ends (level >= 0, or endless). Then frames may run.
  void begin(const std::string& data_dir, const std::string& save_text, std::uint64_t seed, int level);

  eng::Scene& scene() { return *scene_; }

 private:
  std::unique_ptr<eng::Scene> scene_;
};

}  // namespace bots
