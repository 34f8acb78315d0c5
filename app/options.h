// AppOptions: what the command line asks of this run, parsed from argv.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clock.h"

namespace app {

struct AppOptions {
  bool headless = false;  // no window, no audio device, fixed 1/60 s frames
  bool drive = false;     // read driver commands from stdin, answer on stdout
  bool help = false;
  std::optional<std::string> data_dir;  // the persistent data folder
  std::optional<std::uint64_t> seed;    // seed of the single random source
  std::optional<eng::LocalTime> clock;  // local time at start-up, then advancing with game time
  std::optional<std::string> settings_file;
  std::optional<int> window_width, window_height;
  std::optional<int> play_level;             // once loading ends, set up and start a classic game of this level
  bool play_endless = false;                 // once loading ends, set up and start an endless game
  std::optional<std::string> resources_dir;  // packaged resource root, over $QUILLABY_RESOURCES and the settings
  std::string scene = "scene/main";          // resource path of the scene to load
};

// A flag the program cannot make sense of; what() is one line naming the flag.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name; accepts "--flag value" and "--flag=value".
AppOptions parse_options(const std::vector<std::string>& args);

// The --help text.
const char* usage_text();

// The options of this run, for game code that acts on them (--play-level, --play-endless).
inline AppOptions& options() {
  static AppOptions o;
  return o;
}

}  // namespace app
