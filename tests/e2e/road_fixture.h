// RoadFixture: one driver game over its own data folder and its own resource folder. The resource
// folder mirrors the packaged one through symbolic links, except the level files a test replaces:
// a grid file of tests/e2e/fixtures/roads/ becomes the grid of a chosen level and its pattern (if
// any) becomes that level's entry of pattern file 0. The save file is written by the test with the
// agreement given and every tutorial step done; the ads settings make the splash and the videos short.
// (Reading a snapshot's board cell by cell: board_lattice.h.)
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "driver_process.h"

namespace e2e {

class RoadFixture {
 public:
  RoadFixture();
  ~RoadFixture();
  RoadFixture(const RoadFixture&) = delete;
  RoadFixture& operator=(const RoadFixture&) = delete;

  // Level n (0-4) plays the grid "fixtures/roads/<name>.txt" and, when "<name>.json" exists, its
  // special cells ({"fklb": [...]}) as pattern n of pattern file 0.
  void level(int n, const std::string& name);
  // The save file: write_save's record of a player past the first run, these fields on top.
  void save(const nlohmann::json& fields);
  // Starts the game with these extra flags and plays on until a game runs (state 1) or, with
  // to_menu, until the main menu shows.
  std::unique_ptr<DriverProcess> start(const std::vector<std::string>& flags, bool to_menu = false);

  std::string data_dir, resource_dir;

 private:
  std::string root_;
};

// Taps lane 0-4.
nlohmann::json launch(DriverProcess& g, int lane);
// Steps one frame at a time (at most max_frames) until done(snapshot); the last snapshot.
nlohmann::json step_until(DriverProcess& g, int max_frames, const std::function<bool(const nlohmann::json&)>& done);

}  // namespace e2e
